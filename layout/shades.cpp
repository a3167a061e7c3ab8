/*
 * Looks up a window's three fixed shades by operation, with one set for the Sophisticated scheme
 * and one for every other scheme.
 */
#include "layout/shades.h"

namespace sumstack {

namespace {
    constexpr WindowShades Shades(uint32_t mid, uint32_t light, uint32_t dark)
    {
        // Filled by position, so the order must stay that of WindowShades' fields.
        return { Rgb::Hex(mid), Rgb::Hex(light), Rgb::Hex(dark) };
    }
}

WindowShades WindowShadesFor(Operation operation, ColourScheme scheme)
{
    // The simple shades come in pairs: Adding matches Subtracting, and Multiplying matches
    // Dividing.
    const bool simple = scheme != ColourScheme::Sophisticated;
    switch (operation) {
    case Operation::Subtracting:
        return simple ? Shades(0x000080, 0x0000C1, 0x000000) : Shades(0x004000, 0x006000, 0x003000);
    case Operation::Multiplying:
        return simple ? Shades(0x800000, 0xFF0000, 0x000000) : Shades(0x8A0000, 0x9E0000, 0x6E0000);
    case Operation::Dividing:
        return simple ? Shades(0x800000, 0xFF0000, 0x000000) : Shades(0x680030, 0x880050, 0x580020);
    case Operation::None:
    case Operation::Adding:
        break;
    }
    return simple ? Shades(0x000080, 0x0000C1, 0x000000) : Shades(0x000077, 0x303088, 0x101038);
}

} // namespace sumstack
