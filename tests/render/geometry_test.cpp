// Cell places, number texts and colour tables of the well painter.
#include "tests/render/renderfixture.h"

namespace sumstack {
namespace {

    // Compares the functions that give cell sizes, number texts, text places and plate colours
    // with literal tables, without drawing anything. Each case struct is one table row: inputs
    // first, then expected results. A row reaches its TEST_P body through GetParam, and the
    // fixture classes are empty because the cases share no state. A deliberate change to a size,
    // offset or shade therefore needs the matching row changed here, and pixel tests that use the
    // same numbers too.
    struct GeometryCase {
        SizeCase size;
        int width, height, wellWidth, wellHeight;
    };

    class GeometryCases : public ::testing::TestWithParam<GeometryCase> { };

    // A wrong size case puts every cube in the wrong place on one of the layouts.
    TEST_P(GeometryCases, sizeCaseGivesCellAndWellSize)
    {
        const GeometryCase& c = GetParam();
        const CellGeometry g = GeometryFor(c.size.screenClass, c.size.mode);
        EXPECT_EQ(g.width, c.width);
        EXPECT_EQ(g.height, c.height);
        EXPECT_EQ(g.wellWidth, c.wellWidth);
        EXPECT_EQ(g.wellHeight, c.wellHeight);
        // Columns count from 1. The product is taken before the division, so column 9 of a
        // 369-pixel well gives 8 * 369 / 9 = 328.
        for (int column = 1; column <= WellColumns; ++column)
            EXPECT_EQ(g.ColumnX(column), (column - 1) * c.wellWidth / 9) << "column " << column;
        EXPECT_EQ(g.RowY(1), 0);
        // Row 19 is the last one inside the well: at height 29 it starts at 522 and ends where the
        // well does, at 551.
        EXPECT_EQ(g.RowY(19), 18 * c.height);
    }

    // In each row the well is 9 cells wide and 19 high, for example 9 * 38 = 342 and 19 * 27 =
    // 513. The size's name becomes the test name's suffix, so it must be unique here and hold only
    // letters, digits or underscores.
    INSTANTIATE_TEST_SUITE_P(All, GeometryCases,
        ::testing::Values(GeometryCase { Small480, 30, 21, 270, 399 },
            GeometryCase { { "small480full", { 480, 640 }, ScreenMode::Full }, 30, 21, 270, 399 },
            GeometryCase { Medium600, 38, 27, 342, 513 },
            GeometryCase { { "large600full", { 600, 800 }, ScreenMode::Full }, 41, 29, 369, 551 },
            GeometryCase {
                { "large768partial", { 768, 1024 }, ScreenMode::Partial }, 41, 29, 369, 551 },
            GeometryCase { Large768, 41, 29, 369, 551 }),
        [](const auto& info) { return std::string(info.param.size.name); });

    // The last column of the largest well must end on the well's last pixel.
    TEST(Geometry, column9Of768ClassStartsAt328)
    {
        const CellGeometry g = GeometryFor({ 768, 1024 }, ScreenMode::Full);
        EXPECT_EQ(g.ColumnX(9), 328);
        // The width counts the first pixel too, hence the minus 1: 328 + 41 - 1 = 368, the last
        // index of a 369-pixel row.
        EXPECT_EQ(g.ColumnX(9) + g.width - 1, 368);
    }

    struct TextCase {
        int value;
        const char* text;
    };

    class CubeTexts : public ::testing::TestWithParam<TextCase> { };

    // The padding keeps one- and two-digit numbers centred on the cube.
    TEST_P(CubeTexts, numberIsPaddedOrStarred)
    {
        EXPECT_EQ(CubeText(GetParam().value), GetParam().text);
    }

    // The values sit on both sides of each change in digit count: 9 and 10, 99 and 100, 999 and
    // 1000. Up to 999 the text is three characters long, filled with leading spaces.
    INSTANTIATE_TEST_SUITE_P(All, CubeTexts,
        ::testing::Values(TextCase { 1, "  1" }, TextCase { 9, "  9" }, TextCase { 10, " 10" },
            TextCase { 99, " 99" }, TextCase { 100, "100" }, TextCase { 999, "999" },
            TextCase { 1000, "*" }, TextCase { 11111, "*" }));

    // The expected place holds a point size, then offsets from the cell's top-left corner. A star
    // in column 5, row 10 of Large768 is thus written at x 164 + 13, y 261 + 6.
    struct PlaceCase {
        SizeCase size;
        int value;
        TextPlace place;
    };

    class CubeTextPlaces : public ::testing::TestWithParam<PlaceCase> { };

    // A wrong size or offset makes the number overflow or sit off-centre on the cube.
    TEST_P(CubeTextPlaces, sizeAndOffsetFollowValueAndSizeCase)
    {
        const PlaceCase& c = GetParam();
        const TextPlace p = CubeTextPlace(c.value, c.size.screenClass, c.size.mode);
        EXPECT_EQ(p.pointSize, c.place.pointSize);
        EXPECT_EQ(p.dx, c.place.dx);
        EXPECT_EQ(p.dy, c.place.dy);
    }

    const SizeCase Large768Partial { "large768partial", { 768, 1024 }, ScreenMode::Partial };
    const SizeCase Large600Full { "large600full", { 600, 800 }, ScreenMode::Full };

    // The point size drops as digits are added, then rises again for the star: 12, 11, 10 and 13
    // on Large768. Equal cell sizes don't guarantee equal places: both 768 modes have 41 x 29
    // cells, yet the star is 12 points in Partial mode and 13 in Large768.
    INSTANTIATE_TEST_SUITE_P(All, CubeTextPlaces,
        ::testing::Values(PlaceCase { Small480, 7, { 9, 2, 3 } },
            PlaceCase { Small480, 42, { 8, 3, 4 } }, PlaceCase { Small480, 512, { 7, 4, 4 } },
            PlaceCase { Small480, 1200, { 9, 10, 4 } }, PlaceCase { Medium600, 7, { 12, 3, 5 } },
            PlaceCase { Medium600, 42, { 11, 2, 5 } }, PlaceCase { Medium600, 512, { 10, 5, 7 } },
            PlaceCase { Medium600, 1200, { 12, 13, 5 } }, PlaceCase { Large768, 9, { 12, 3, 5 } },
            PlaceCase { Large768, 10, { 11, 3, 5 } }, PlaceCase { Large768, 999, { 10, 5, 7 } },
            PlaceCase { Large768, 1000, { 13, 13, 6 } },
            PlaceCase { Large600Full, 1000, { 13, 13, 6 } },
            PlaceCase { Large768Partial, 1000, { 12, 13, 5 } },
            PlaceCase { Large768Partial, 99, { 11, 3, 5 } }));

    struct OperationCase {
        Operation operation;
        ColourScheme scheme;
        uint32_t light, mid;
    };

    class OperationColours : public ::testing::TestWithParam<OperationCase> { };

    // The row plates, the curtain and the message panels take these shades.
    TEST_P(OperationColours, plateIsLightMidAndBlack)
    {
        const OperationCase& c = GetParam();
        const PlateColours plate = OperationPlate(c.operation, c.scheme);
        EXPECT_EQ(plate.rim, Rgb::Hex(c.light));
        EXPECT_EQ(plate.face, Rgb::Hex(c.mid));
        EXPECT_EQ(plate.shadow, Rgb::Hex(0x000000));
        // OperationMid must agree with the plate's face, so code that takes only the middle shade
        // matches the plates.
        EXPECT_EQ(OperationMid(c.operation, c.scheme), Rgb::Hex(c.mid));
    }

    // The simple scheme has one pair of shades for adding and subtracting and another for
    // multiplying and dividing; the sophisticated scheme gives each operation its own.
    INSTANTIATE_TEST_SUITE_P(All, OperationColours,
        ::testing::Values(
            OperationCase { Operation::Adding, ColourScheme::Simple, 0x0000C1, 0x000080 },
            OperationCase { Operation::Subtracting, ColourScheme::Simple, 0x0000C1, 0x000080 },
            OperationCase { Operation::Multiplying, ColourScheme::Simple, 0xFF0000, 0x800000 },
            OperationCase { Operation::Dividing, ColourScheme::Simple, 0xFF0000, 0x800000 },
            OperationCase { Operation::Adding, ColourScheme::Sophisticated, 0x303088, 0x000077 },
            OperationCase {
                Operation::Subtracting, ColourScheme::Sophisticated, 0x005000, 0x004000 },
            OperationCase {
                Operation::Multiplying, ColourScheme::Sophisticated, 0x9E0000, 0x8A0000 },
            OperationCase {
                Operation::Dividing, ColourScheme::Sophisticated, 0x780040, 0x680030 }));

} // namespace
} // namespace sumstack
