// Whole-row plates, the wipe, the game-over curtain, and the image canvas itself.
#include "tests/render/renderfixture.h"
#include "widgets/fonts.h"

#include <QFontInfo>

namespace sumstack {
namespace {

    using CurtainParam = std::tuple<SizeCase, int>;

    class Curtain : public ::testing::TestWithParam<CurtainParam> { };

    // Each curtain step covers the top 2 x step rows and step 9 the whole well; a curtain
    // that stops short leaves part of the last well showing.
    TEST_P(Curtain, stepCoversTopTwiceStepRows)
    {
        const auto& [size, step] = GetParam();
        RenderSetup s(size, ColourScheme::Sophisticated);
        s.state.operation = Operation::Multiplying;
        s.render->PaintCurtain(step);
        const CellGeometry g = s.Geometry();
        const Rgb light = Rgb::Hex(0x9E0000), mid = Rgb::Hex(0x8A0000);
        const int y1 = step == 9 ? g.wellHeight : step * 2 * g.height;
        const int last = std::min(y1, g.wellHeight - 1);
        EXPECT_EQ(s.At(0, 0), light);
        EXPECT_EQ(s.At(0, y1 - 3), light);
        EXPECT_EQ(s.At(1, last), Rgb {}); // the foot of the shadow
        EXPECT_EQ(s.At(g.wellWidth - 1, 0), Rgb {}); // the black shadow's top end
        EXPECT_EQ(s.At(g.wellWidth - 3, 5), Rgb {});
        EXPECT_EQ(s.At(g.wellWidth - 4, 5), mid);
        EXPECT_EQ(s.At(g.wellWidth / 2, y1 - 3), mid);
        EXPECT_EQ(s.At(g.wellWidth / 2, y1 - 2), Rgb {});
        if (step < 9) {
            // Below the curtain the well is untouched; paint a marker to tell it from shadow.
            s.surface->FillRect(
                Canvas::Well, 0, y1 + 1, g.wellWidth - 1, g.wellHeight - 1, Rgb::Hex(0x00FF00));
            s.render->PaintCurtain(step);
            EXPECT_EQ(s.At(g.wellWidth / 2, y1 + 1), Rgb::Hex(0x00FF00));
            EXPECT_EQ(s.At(g.wellWidth / 2, y1), Rgb {});
        }
    }

    INSTANTIATE_TEST_SUITE_P(All, Curtain,
        ::testing::Combine(
            ::testing::Values(Small480, Medium600, Large768), ::testing::Values(1, 4, 8, 9)),
        [](const auto& info) {
            return std::string(std::get<0>(info.param).name) + "step"
                + std::to_string(std::get<1>(info.param));
        });

    // The level-end show paints whole rows in the operation's colours; the wipe clears them.
    TEST(RowPlates, rowPlateSpansWidthAndWipeClearsIt)
    {
        RenderSetup s(Medium600, ColourScheme::Simple);
        s.state.operation = Operation::Adding;
        s.render->PaintRowPlate(3);
        const int y0 = 2 * 27, y1 = y0 + 26;
        EXPECT_EQ(s.At(0, y0), Rgb::Hex(0x0000C1));
        EXPECT_EQ(s.At(37, y0 + 10), Rgb::Hex(0x000080)); // no cell edges inside
        EXPECT_EQ(s.At(38, y0 + 10), Rgb::Hex(0x000080));
        EXPECT_EQ(s.At(341, y0), Rgb {}); // black shadow
        EXPECT_EQ(s.At(100, y1), Rgb {});
        EXPECT_EQ(s.At(100, y1 - 3), Rgb::Hex(0x000080));
        EXPECT_EQ(s.At(100, y0 - 1), Rgb {});
        EXPECT_EQ(s.At(0, y1 + 1), Rgb {});

        s.render->PaintRowPlate(4);
        s.render->PaintRowBlack(3);
        EXPECT_EQ(s.At(0, y0), Rgb {});
        EXPECT_EQ(s.At(100, y0 + 10), Rgb {});
        EXPECT_EQ(s.At(0, y1 + 1), Rgb::Hex(0x0000C1)); // row 4 is left alone

        s.render->PaintRowPlate(19);
        s.render->PaintWellBlack();
        for (int y = 0; y < 513; y += 7)
            for (int x = 0; x < 342; x += 5)
                ASSERT_EQ(s.At(x, y), Rgb {}) << x << "," << y;
    }

    // On a high-density screen every logical pixel is a sharp 2 x 2 block in the same
    // place; a canvas that scaled wrongly would shift or blur the cubes.
    TEST(DevicePixelRatio, ratio2KeepsLogicalPlaces)
    {
        RenderSetup s(Large768, ColourScheme::Simple, 2.0);
        EXPECT_EQ(s.surface->WellImage().width(), 738);
        EXPECT_EQ(s.surface->WellImage().height(), 1102);
        s.render->DrawCube(5, CellKind::MultipleOf5, 9, 10);
        const int y0 = 9 * 29;
        const auto device
            = [&](int x, int y) { return s.surface->DevicePixel(Canvas::Well, x, y); };
        for (int dy = 0; dy < 2; ++dy) {
            for (int dx = 0; dx < 2; ++dx) {
                EXPECT_EQ(device(2 * 327 + dx, 2 * (y0 + 5) + dy), Rgb {});
                EXPECT_EQ(device(2 * 328 + dx, 2 * (y0 + 5) + dy), Rgb::Hex(0xFFFFFF));
                EXPECT_EQ(device(2 * 330 + dx, 2 * (y0 + 20) + dy), Rgb::Hex(0xFF00FF));
                EXPECT_EQ(device(2 * 368 + dx, 2 * y0 + dy), Rgb::Hex(0x800080));
                EXPECT_EQ(device(2 * 367 + dx, 2 * (y0 + 1) + dy), Rgb::Hex(0x800080));
                EXPECT_EQ(device(2 * 366 + dx, 2 * (y0 + 1) + dy), Rgb::Hex(0xFFFFFF));
            }
        }
    }

    // Every pixel of a plate, at ratios 1 and 2, against the plate's definition.
    TEST(DevicePixelRatio, plateIsExactAtEveryPixel)
    {
        for (qreal ratio : { 1.0, 2.0 }) {
            ImageCanvas canvas;
            canvas.Resize(40, 30, ratio);
            const int x0 = 3, y0 = 2, x1 = 33, y1 = 24;
            const Rgb rim = Rgb::Hex(0xFFFFFF), face = Rgb::Hex(0x00FF00),
                      shadow = Rgb::Hex(0x008040);
            canvas.FillRect(x0, y0, x1, y1, rim);
            canvas.FillRect(x0 + 2, y0 + 2, x1 - 2, y1 - 2, face);
            const std::array<Point, 7> polygon { { { x0, y1 }, { x1, y1 }, { x1, y0 },
                { x1 - 2, y0 + 2 }, { x1 - 2, y1 - 2 }, { x0 + 2, y1 - 2 }, { x0, y1 } } };
            canvas.FillPolygon(polygon, shadow);
            const QImage& image = canvas.Image();
            ASSERT_EQ(image.width(), int(40 * ratio));
            for (int dy = 0; dy < image.height(); ++dy) {
                for (int dx = 0; dx < image.width(); ++dx) {
                    const int x = int(dx / ratio), y = int(dy / ratio);
                    Rgb expected {};
                    if (x >= x0 && x <= x1 && y >= y0 && y <= y1) {
                        const bool inShadow = (y >= y1 - 2 && x >= x0 + (y1 - y))
                            || (x >= x1 - 2 && y >= y0 + (x1 - x));
                        const bool inFace
                            = x >= x0 + 2 && x <= x1 - 2 && y >= y0 + 2 && y <= y1 - 2;
                        expected = inShadow ? shadow : inFace ? face : rim;
                    }
                    const QRgb p = image.pixel(dx, dy);
                    ASSERT_EQ(
                        (Rgb { uint8_t(qRed(p)), uint8_t(qGreen(p)), uint8_t(qBlue(p)) }), expected)
                        << "ratio " << ratio << " logical " << x << "," << y;
                }
            }
        }
    }

    // The game's font families must resolve to installed fonts, or texts change size.
    TEST(Fonts, familiesAreSubstitutedByDejaVu)
    {
        InstallFontSubstitutions();
        for (const char* family : { "Verdana", "Tahoma", "MS Sans Serif", "Small Fonts" })
            EXPECT_EQ(QFontInfo(QFont(family)).family(), "DejaVu Sans") << family;
        EXPECT_EQ(QFontInfo(QFont("MS Serif")).family(), "DejaVu Serif");
    }

    // Point sizes are taken at 96 dpi whatever the screen says.
    TEST(Fonts, pixelSizeIsPointsAt96Dpi)
    {
        EXPECT_EQ(PixelSizeForPoints(7), 9);
        EXPECT_EQ(PixelSizeForPoints(9), 12);
        EXPECT_EQ(PixelSizeForPoints(11), 15);
        EXPECT_EQ(PixelSizeForPoints(12), 16);
        EXPECT_EQ(PixelSizeForPoints(13), 17);
    }

    // A resized canvas starts black, with the new logical size.
    TEST(Canvas, resizeClearsToBlack)
    {
        ImageCanvas canvas;
        canvas.Resize(10, 8);
        canvas.FillRect(0, 0, 9, 7, Rgb::Hex(0xFF0000));
        canvas.Resize(12, 9, 2.0);
        EXPECT_EQ(canvas.Width(), 12);
        EXPECT_EQ(canvas.Height(), 9);
        EXPECT_EQ(canvas.Image().width(), 24);
        EXPECT_EQ(canvas.Image().pixel(5, 5) & 0xFFFFFF, 0u);
    }

} // namespace
} // namespace sumstack
