// The cell grid, the colour tables and the cube texts of the well.
#include "engine/core/rounding.h"
#include "engine/core/sizecase.h"
#include "engine/render/wellrenderer.h"

#include <array>
#include <cmath>

namespace sumstack::engine {

namespace {
    constexpr Rgb Black {};

    // OperationPlate uses light as rim and mid as face; mid alone is the background of the message
    // panels.
    struct OperationShades {
        Rgb light;
        Rgb mid;
    };

    OperationShades ShadesFor(Operation operation, ColourScheme scheme)
    {
        // Any scheme but Sophisticated counts as simple. There Adding and Subtracting share one
        // pair of shades, and Multiplying and Dividing another; only the sophisticated scheme
        // tells all four apart.
        const bool simple = scheme != ColourScheme::Sophisticated;
        switch (operation) {
        case Operation::Subtracting:
            return simple ? OperationShades { Rgb::Hex(0x0000C1), Rgb::Hex(0x000080) }
                          : OperationShades { Rgb::Hex(0x005000), Rgb::Hex(0x004000) };
        case Operation::Multiplying:
            return simple ? OperationShades { Rgb::Hex(0xFF0000), Rgb::Hex(0x800000) }
                          : OperationShades { Rgb::Hex(0x9E0000), Rgb::Hex(0x8A0000) };
        case Operation::Dividing:
            return simple ? OperationShades { Rgb::Hex(0xFF0000), Rgb::Hex(0x800000) }
                          : OperationShades { Rgb::Hex(0x780040), Rgb::Hex(0x680030) };
        case Operation::None: // no game chosen yet: the Adding shades
        case Operation::Adding:
            break;
        }
        return simple ? OperationShades { Rgb::Hex(0x0000C1), Rgb::Hex(0x000080) }
                      : OperationShades { Rgb::Hex(0x303088), Rgb::Hex(0x000077) };
    }

    PlateColours Plate(uint32_t rim, uint32_t face, uint32_t shadow)
    {
        return { Rgb::Hex(rim), Rgb::Hex(face), Rgb::Hex(shadow) };
    }
}

int CellGeometry::ColumnX(int column) const
{
    // Placed from the full width, so rounding cannot add up from column to column. The cast keeps
    // the division from truncating: column 5 of the large grid gives 4 * 369 / 9 = 164.
    return RoundHalfEven((column - 1) * double(wellWidth) / WellColumns);
}

int CellGeometry::RowY(int row) const { return (row - 1) * height; }

CellGeometry GeometryFor(ScreenClass screenClass, ScreenMode mode)
{
    // The numbers of a grid belong together: wellWidth is nine cell widths and wellHeight nineteen
    // cell heights, as in 9 * 30 = 270 and 19 * 21 = 399. Change one and its partner must follow,
    // or plates no longer meet the edge of the well.
    switch (SizeCaseFor(screenClass, mode)) {
    case SizeCase::Small:
        return { 30, 21, 270, 399 };
    case SizeCase::Medium:
        return { 38, 27, 342, 513 };
    case SizeCase::Large:
        break;
    }
    return { 41, 29, 369, 551 };
}

PlateColours PlateFor(CellKind kind, ColourScheme scheme)
{
    const bool simple = scheme != ColourScheme::Sophisticated;
    switch (kind) {
    case CellKind::MultipleOf3:
        return simple ? Plate(0xFFFFFF, 0x00FF00, 0x008040) : Plate(0xC1F8BF, 0x33E729, 0x0C4A09);
    case CellKind::MultipleOf2:
        return simple ? Plate(0xFFFFFF, 0x00FFFF, 0x808080) : Plate(0xDCDCFF, 0x23D0EF, 0x474768);
    case CellKind::MultipleOf5:
        return simple ? Plate(0xFFFFFF, 0xFF00FF, 0x800080) : Plate(0xFBD7FA, 0xF38BF1, 0x840D81);
    case CellKind::MultipleOf4:
        return simple ? Plate(0xFFFFFF, 0xFFFF00, 0x808080) : Plate(0xF8E6C5, 0xD2921A, 0x65460C);
    case CellKind::OtherNumber:
        return simple ? Plate(0xFFFFFF, 0xC0C0C0, 0x808080) : Plate(0xE6E4EB, 0xB3B8CA, 0x312D3E);
    case CellKind::Brick:
        return simple ? Plate(0xC0C0C0, 0x0000FF, 0x000080) : Plate(0xCDCBED, 0x1712F3, 0x110574);
    case CellKind::Obstacle:
        return simple ? Plate(0xC0C0C0, 0x808080, 0x400040) : Plate(0xD5DADB, 0x888D91, 0x313745);
    case CellKind::Floor:
        return simple ? Plate(0xC0C0C0, 0xFF0000, 0x800000) : Plate(0xEFC3BE, 0xFE1B01, 0x811101);
    // An empty cell gets a plate that is black throughout, in both schemes.
    case CellKind::Empty:
        break;
    }
    return { Black, Black, Black };
}

PlateColours OperationPlate(Operation operation, ColourScheme scheme)
{
    const OperationShades shades = ShadesFor(operation, scheme);
    return { shades.light, shades.mid, Black };
}

Rgb OperationMid(Operation operation, ColourScheme scheme)
{
    return ShadesFor(operation, scheme).mid;
}

std::string CubeText(int value)
{
    // Tested first because the star gets no padding. Shorter numbers are filled up to three
    // characters, and the offsets in CubeTextPlace go with that padding.
    if (value >= 1000)
        return "*";
    const std::string digits = std::to_string(value);
    if (value <= 9)
        return "  " + digits;
    if (value <= 99)
        return " " + digits;
    return digits;
}

TextPlace CubeTextPlace(int value, ScreenClass screenClass, ScreenMode mode)
{
    // The limits must match those in CubeText: 999 is still band 2 with three digits, while 1000
    // is band 3, the star.
    const int band = value <= 9 ? 0 : value <= 99 ? 1 : value <= 999 ? 2 : 3;
    // Entries are size, dx and dy in band order. The star has a much larger dx since no leading
    // spaces push it towards the middle.
    static constexpr std::array<TextPlace, 4> small { { { 9, 2, 3 }, { 8, 3, 4 }, { 7, 4, 4 },
        { 9, 10, 4 } } };
    static constexpr std::array<TextPlace, 4> medium { { { 12, 3, 5 }, { 11, 2, 5 }, { 10, 5, 7 },
        { 12, 13, 5 } } };
    static constexpr std::array<TextPlace, 4> large { { { 12, 3, 5 }, { 11, 3, 5 }, { 10, 5, 7 },
        { 12, 13, 5 } } };
    switch (SizeCaseFor(screenClass, mode)) {
    case SizeCase::Small:
        return small[band];
    case SizeCase::Medium:
        return medium[band];
    case SizeCase::Large:
        break;
    }
    // Reached only in the large case, as the other two have returned. In full mode the star grows
    // from 12 to 13 points and sits one pixel lower; numbers up to 999 keep the table's values.
    if (band == 3 && mode == ScreenMode::Full)
        return { 13, 13, 6 };
    return large[band];
}

} // namespace sumstack::engine
