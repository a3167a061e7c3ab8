// Pixel checks of cubes, bricks, obstacles and floor rows on the well image.
#include "tests/render/renderfixture.h"

#include <tuple>

namespace sumstack {
namespace {

    struct KindCase {
        const char* name;
        CellKind kind;
        int value; // 0: drawn without a number
        uint32_t simple[3]; // rim, face, shadow
        uint32_t sophisticated[3];
    };

    const KindCase Kinds[] = {
        { "multipleOf3", CellKind::MultipleOf3, 9, { 0xFFFFFF, 0x00FF00, 0x008040 },
            { 0xC1F8BF, 0x33E729, 0x0C4A09 } },
        { "multipleOf2", CellKind::MultipleOf2, 14, { 0xFFFFFF, 0x00FFFF, 0x808080 },
            { 0xDCDCFF, 0x23D0EF, 0x474768 } },
        { "multipleOf5", CellKind::MultipleOf5, 25, { 0xFFFFFF, 0xFF00FF, 0x800080 },
            { 0xFBD7FA, 0xF38BF1, 0x840D81 } },
        { "multipleOf4", CellKind::MultipleOf4, 8, { 0xFFFFFF, 0xFFFF00, 0x808080 },
            { 0xF8E6C5, 0xD2921A, 0x65460C } },
        { "otherNumber", CellKind::OtherNumber, 7, { 0xFFFFFF, 0xC0C0C0, 0x808080 },
            { 0xE6E4EB, 0xB3B8CA, 0x312D3E } },
        { "brick", CellKind::Brick, 0, { 0xC0C0C0, 0x0000FF, 0x000080 },
            { 0xCDCBED, 0x1712F3, 0x110574 } },
        { "obstacle", CellKind::Obstacle, 0, { 0xC0C0C0, 0x808080, 0x400040 },
            { 0xD5DADB, 0x888D91, 0x313745 } },
    };

    using CubeParam = std::tuple<KindCase, ColourScheme, SizeCase>;

    class CubePlates : public ::testing::TestWithParam<CubeParam> { };

    // Each plate is a rim, a face inset by 2 and a 3-pixel shadow along the bottom and
    // right with 45-degree ends; a wrong colour or a shifted edge shows on every cube.
    TEST_P(CubePlates, plateHasRimFaceAndShadowInPlace)
    {
        const auto& [kind, scheme, size] = GetParam();
        RenderSetup s(size, scheme);
        const int column = 4, row = 7;
        if (kind.kind == CellKind::Brick)
            s.render->DrawBrick(column, row);
        else if (kind.kind == CellKind::Obstacle)
            s.render->DrawObstacle(column, row);
        else
            s.render->DrawCube(kind.value, kind.kind, column, row);

        const uint32_t* expected
            = scheme == ColourScheme::Simple ? kind.simple : kind.sophisticated;
        const Rgb rim = Rgb::Hex(expected[0]), face = Rgb::Hex(expected[1]),
                  shadow = Rgb::Hex(expected[2]);
        const CellGeometry g = s.Geometry();
        const int x0 = (column - 1) * g.width, y0 = (row - 1) * g.height;
        const int x1 = x0 + g.width - 1, y1 = y0 + g.height - 1;

        EXPECT_EQ(s.At(x0, y0), rim);
        EXPECT_EQ(s.At(x0 + 1, y0 + 1), rim);
        EXPECT_EQ(s.At(x1 - 1, y0), rim);
        EXPECT_EQ(s.At(x0, y1 - 1), rim);
        EXPECT_EQ(s.At(x0 + 2, y0 + 2), face);
        EXPECT_EQ(s.At(x0 + 2, y1 - 3), face);
        EXPECT_EQ(s.At(x1 - 3, y0 + 2), face);
        EXPECT_EQ(s.At(x1, y0), shadow); // the top-right end of the shadow
        EXPECT_EQ(s.At(x1 - 1, y0 + 1), shadow);
        EXPECT_EQ(s.At(x1 - 2, y0 + 2), shadow);
        EXPECT_EQ(s.At(x1 - 2, y0 + 1), rim);
        EXPECT_EQ(s.At(x0, y1), shadow); // the bottom-left end
        EXPECT_EQ(s.At(x0 + 1, y1 - 1), shadow);
        EXPECT_EQ(s.At(x0 + 2, y1 - 2), shadow);
        EXPECT_EQ(s.At(x1 - 1, y1 - 1), shadow);
        EXPECT_EQ(s.At(x1, y1), shadow);
        // Nothing outside the cell.
        EXPECT_EQ(s.At(x0 - 1, y0), Rgb {});
        EXPECT_EQ(s.At(x1 + 1, y0 + 5), Rgb {});
        EXPECT_EQ(s.At(x0 + 5, y0 - 1), Rgb {});
        EXPECT_EQ(s.At(x0 + 5, y1 + 1), Rgb {});
    }

    INSTANTIATE_TEST_SUITE_P(All, CubePlates,
        ::testing::Combine(::testing::ValuesIn(Kinds),
            ::testing::Values(ColourScheme::Simple, ColourScheme::Sophisticated),
            ::testing::Values(Small480, Medium600, Large768)),
        [](const auto& info) {
            const bool simple = std::get<1>(info.param) == ColourScheme::Simple;
            return std::string(std::get<0>(info.param).name) + (simple ? "Simple" : "Sophisticated")
                + std::get<2>(info.param).name;
        });

    int CountBlack(const RenderSetup& s, int x0, int y0, int x1, int y1)
    {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                n += s.At(x, y) == Rgb {};
        return n;
    }

    // Without the number a player cannot build a stack.
    TEST(Cube, numberIsWrittenInVerdanaBoldBlack)
    {
        RenderSetup s(Small480);
        s.render->DrawCube(7, CellKind::OtherNumber, 2, 3);
        ASSERT_EQ(s.surface->Texts().size(), 1u);
        const testing::DrawnText& t = s.surface->Texts()[0];
        EXPECT_EQ(t.canvas, Canvas::Well);
        EXPECT_EQ(t.text, "  7");
        EXPECT_EQ(t.family, "Verdana");
        EXPECT_TRUE(t.bold);
        EXPECT_EQ(t.pointSize, 9);
        EXPECT_EQ(t.colour, Rgb {});
        EXPECT_EQ(t.x, 30 + 2);
        EXPECT_EQ(t.y, 42 + 3);
        // The glyph really is painted inside the face.
        EXPECT_GT(CountBlack(s, 32, 44, 57, 59), 5);
    }

    // A cube of 1000 or more cannot show its digits and shows a star instead.
    TEST(Cube, thousandAndMoreShowsStar)
    {
        RenderSetup s(Large768);
        s.render->DrawCube(1200, CellKind::MultipleOf5, 5, 10);
        ASSERT_EQ(s.surface->Texts().size(), 1u);
        const testing::DrawnText& t = s.surface->Texts()[0];
        EXPECT_EQ(t.text, "*");
        EXPECT_EQ(t.pointSize, 13);
        EXPECT_EQ(t.x, 164 + 13);
        EXPECT_EQ(t.y, 261 + 6);
        EXPECT_GT(CountBlack(s, 166, 263, 201, 286), 3);
    }

    // Bricks, obstacles and value-0 cubes carry no number.
    TEST(Cube, platesWithoutNumberWriteNoText)
    {
        RenderSetup s(Medium600);
        s.render->DrawBrick(1, 1);
        s.render->DrawObstacle(2, 1);
        s.render->DrawCube(0, CellKind::MultipleOf5, 3, 1);
        EXPECT_TRUE(s.surface->Texts().empty());
        EXPECT_EQ(CountBlack(s, 2, 2, 36, 24), 0);
    }

    // The rightmost column of the largest well ends on the well's last pixel.
    TEST(Cube, column9Of768ClassSpans328To368)
    {
        RenderSetup s(Large768);
        s.render->DrawCube(5, CellKind::MultipleOf5, 9, 10);
        const int y0 = 9 * 29;
        EXPECT_EQ(s.At(327, y0 + 5), Rgb {});
        EXPECT_EQ(s.At(328, y0 + 5), Rgb::Hex(0xFFFFFF));
        EXPECT_EQ(s.At(330, y0 + 5), Rgb::Hex(0xFF00FF));
        EXPECT_EQ(s.At(368, y0), Rgb::Hex(0x800080));
        EXPECT_EQ(s.At(366, y0 + 5), Rgb::Hex(0x800080));
        EXPECT_EQ(s.At(365, y0 + 5), Rgb::Hex(0xFF00FF));
    }

    // Row 19 reaches down to the foot of the well, so no black line is left above the floor.
    TEST(Cube, row19ReachesFootOfWell)
    {
        RenderSetup s(Large768);
        s.render->DrawBrick(1, 19);
        const int y0 = 18 * 29; // 522; the plate ends at 551, one past the image
        EXPECT_EQ(s.At(5, y0), Rgb::Hex(0xC0C0C0));
        EXPECT_EQ(s.At(5, 548), Rgb::Hex(0x0000FF)); // would be shadow were the plate 29 high
        EXPECT_EQ(s.At(5, 549), Rgb::Hex(0x000080));
        EXPECT_EQ(s.At(5, 550), Rgb::Hex(0x000080));
    }

    // Row 20 is the base floor and is never painted.
    TEST(Cube, baseRowIsNeverDrawn)
    {
        RenderSetup s(Small480);
        s.render->DrawBrick(1, 20);
        s.render->DrawCube(5, CellKind::MultipleOf5, 1, 20);
        EXPECT_EQ(s.surface->FillRectCount(), 0);
        EXPECT_TRUE(s.surface->Texts().empty());
    }

    struct EraseCase {
        SizeCase size;
        int column, row;
    };

    class EraseCells : public ::testing::TestWithParam<EraseCase> { };

    // A moving cube must leave nothing behind, and its neighbours keep their rims.
    TEST_P(EraseCells, eraseBlanksExactlyTheCell)
    {
        const EraseCase& c = GetParam();
        RenderSetup s(c.size);
        const CellGeometry g = s.Geometry();
        for (int column = 1; column <= WellColumns; ++column)
            s.render->DrawCube(42, CellKind::MultipleOf3, column, c.row);
        s.render->EraseCell(c.column, c.row);
        const int x0 = g.ColumnX(c.column), y0 = g.RowY(c.row);
        const int y1 = c.row == 19 ? g.wellHeight - 1 : y0 + g.height - 1;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x0 + g.width - 1; ++x)
                ASSERT_EQ(s.At(x, y), Rgb {}) << x << "," << y;
        if (c.column > 1) {
            EXPECT_NE(s.At(x0 - 1, y0 + 5), Rgb {}); // the left neighbour stays
        }
        if (c.column < WellColumns) {
            EXPECT_NE(s.At(x0 + g.width, y0 + 5), Rgb {}); // the right neighbour's rim
        }
    }

    INSTANTIATE_TEST_SUITE_P(All, EraseCells,
        ::testing::Values(EraseCase { Small480, 5, 1 }, EraseCase { Medium600, 1, 12 },
            EraseCase { Large768, 8, 19 }, EraseCase { Large768, 9, 4 }));

    // After a floor rise every cube moves up a row and the floor rows are whole plates
    // across the well; a per-cell floor or a stale row would show the wrong well.
    TEST(RaiseFloor, raisedRowsSpanWholeWidthAndCubesMoveUp)
    {
        RenderSetup s(Large768, ColourScheme::Sophisticated);
        Well well;
        InitWell(well);
        well.at(3, 19) = { 6, CellKind::MultipleOf3 };
        well.at(3, 18) = { 4, CellKind::MultipleOf4 };
        well.at(4, 19) = { 10, CellKind::Brick };
        RaiseFloor(well, 1);
        RaiseFloor(well, 2);
        s.render->RedrawAfterRaise(well, 2);

        const Rgb rim = Rgb::Hex(0xEFC3BE), face = Rgb::Hex(0xFE1B01), shadow = Rgb::Hex(0x811101);
        const int y18 = 17 * 29, y19 = 18 * 29;
        EXPECT_EQ(s.At(0, y18), rim);
        EXPECT_EQ(s.At(40, y18 + 10), face); // no cell edge inside the plate
        EXPECT_EQ(s.At(41, y18 + 10), face);
        EXPECT_EQ(s.At(200, y18 + 10), face);
        EXPECT_EQ(s.At(366, y18 + 10), shadow);
        EXPECT_EQ(s.At(368, y18), shadow);
        EXPECT_EQ(s.At(200, y18 + 27), shadow);
        EXPECT_EQ(s.At(0, y19), rim);
        EXPECT_EQ(s.At(200, y19 + 26), face); // the lowest plate reaches down to 551
        EXPECT_EQ(s.At(200, 549), shadow);

        // The cubes now stand in rows 16 and 17, the brick in row 17.
        EXPECT_EQ(s.At(82 + 5, 15 * 29 + 10), Rgb::Hex(0xD2921A));
        EXPECT_EQ(s.At(82 + 5, 16 * 29 + 10), Rgb::Hex(0x33E729));
        EXPECT_EQ(s.At(123 + 5, 16 * 29 + 10), Rgb::Hex(0x1712F3));
        ASSERT_EQ(s.surface->Texts().size(), 2u);
        EXPECT_EQ(s.surface->Texts()[0].text, "  4");
        EXPECT_EQ(s.surface->Texts()[1].text, "  6");
    }

} // namespace
} // namespace sumstack
