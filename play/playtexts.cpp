/*
 * Holds the play window's wording in four languages as compile-time tables and picks one
 * language's column on request. PlayTextsFor gathers the window's own texts into one struct,
 * OperationName looks up a single operation, and both leave the choice of column to TextOrEnglish.
 */
#include "play/playtexts.h"

#include "engine/core/localisedtext.h"

#include <array>

namespace sumstack::play {

namespace {
    // One row per text; columns English, Spanish, Dutch, Frisian.
    constexpr LocalisedText Title { "Sumstack 3.1 Play         ", "Sumstack 3.1 Jugar        ",
        "Sumstack 3.1 Spelen       ", "Sumstack 3.1 Spylje       " };
    constexpr LocalisedText Level { " Level:  ", " Nivel:  ", "Niveau:  ", " Nivo:  " };
    constexpr LocalisedText Score { " Score:", " Score:", " Score:", " Score:" };
    constexpr LocalisedText Still { "Still:   ", "Faltan:  ", "  Nog:   ", " Noch:   " };
    constexpr LocalisedText Next { "Next:", "Siguiente:", "Volgende:", "Folgjende:" };
    // The letter after & becomes the button's Alt key. Pause and Proceed can share one, as in
    // English, because they take turns on the same button.
    constexpr LocalisedText Exit { "E&xit", "&Salir", "&Stoppen", "&Stopje" };
    constexpr LocalisedText Instructions { "&Instructions", "&Instrucciones", "&Instructies",
        "&Ynstruksjes" };
    constexpr LocalisedText Pause { "&Pause", "&Pausa", "&Pauze", "&Pauze" };
    constexpr LocalisedText Proceed { "&Proceed", "Segui&r", "&Doorgaan", "&Trochgean" };

    // The operations' names, in the order of Operation from Adding.
    constexpr std::array<LocalisedText, 4> OperationNames { {
        { "Adding", "Sumar", "Plusgetal", "Plusgetal" }, // Adding
        { "Subtracting", "Restar", "Mingetal", "Mingetal" }, // Subtracting
        { "Multiplying", "Multiplicar", "Keergetal", "Keargetal" }, // Multiplying
        { "Dividing", "Dividir", "Deelgetal", "Dielgetal" }, // Dividing
    } };
}

PlayTexts PlayTextsFor(Language language)
{
    const auto in = [language](const LocalisedText& text) { return TextOrEnglish(text, language); };
    // Filled by position, so the order must follow the fields of PlayTexts; two swapped texts
    // would still compile.
    return { in(Title), in(Level), in(Score), in(Still), in(Next), in(Exit), in(Instructions),
        in(Pause), in(Proceed) };
}

std::string_view OperationName(Operation operation, Language language)
{
    const int op = static_cast<int>(operation);
    // The table starts at operation 1: 3 reads index 2, Multiplying, while 0 or 5 gives an empty
    // view instead of reading outside the array.
    if (op < 1 || op > 4)
        return {};
    return TextOrEnglish(OperationNames[size_t(op - 1)], language);
}

} // namespace sumstack::play
