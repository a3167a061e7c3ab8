#include "play/playtexts.h"

#include <array>

namespace sumstack::play {

namespace {
    constexpr std::array<PlayTexts, 4> Texts { {
        { "Sumstack 3.1 Play         ", " Level:  ", " Score:", "Still:   ", "Next:", "E&xit",
            "&Instructions", "&Pause", "&Proceed" },
        { "Sumstack 3.1 Jugar        ", " Nivel:  ", " Score:", "Faltan:  ", "Siguiente:", "&Salir",
            "&Instrucciones", "&Pausa", "Segui&r" },
        { "Sumstack 3.1 Spelen       ", "Niveau:  ", " Score:", "  Nog:   ", "Volgende:",
            "&Stoppen", "&Instructies", "&Pauze", "&Doorgaan" },
        { "Sumstack 3.1 Spylje       ", " Nivo:  ", " Score:", " Noch:   ", "Folgjende:", "&Stopje",
            "&Ynstruksjes", "&Pauze", "&Trochgean" },
    } };

    // Rows Adding, Subtracting, Multiplying, Dividing; columns by language.
    constexpr std::array<std::array<std::string_view, 4>, 4> OperationNames { {
        { "Adding", "Sumar", "Plusgetal", "Plusgetal" },
        { "Subtracting", "Restar", "Mingetal", "Mingetal" },
        { "Multiplying", "Multiplicar", "Keergetal", "Keargetal" },
        { "Dividing", "Dividir", "Deelgetal", "Dielgetal" },
    } };

    int LanguageIndex(Language language)
    {
        const int i = static_cast<int>(language) - 1;
        return i >= 0 && i < 4 ? i : 0;
    }

    constexpr WindowShades Shades(uint32_t mid, uint32_t light, uint32_t dark)
    {
        return { Rgb::Hex(mid), Rgb::Hex(light), Rgb::Hex(dark) };
    }
}

const PlayTexts& PlayTextsFor(Language language) { return Texts[LanguageIndex(language)]; }

std::string_view OperationName(Operation operation, Language language)
{
    const int op = static_cast<int>(operation);
    if (op < 1 || op > 4)
        return {};
    return OperationNames[op - 1][LanguageIndex(language)];
}

WindowShades WindowShadesFor(Operation operation, ColourScheme scheme)
{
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

} // namespace sumstack::play
