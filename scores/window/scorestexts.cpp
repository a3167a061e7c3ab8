/*
 * Holds the high-score window's wording in one constant table and looks it up by text and
 * language. A ScoresText value is used directly as the row index, so the rows must stand in the
 * order of the enum; the id in each row plays no part in the lookup. For a window title, a caller
 * first turns the operation into a ScoresText and then asks for that row's literal.
 */
#include "scores/window/scorestexts.h"

#include <array>

namespace sumstack::scores {

namespace {
    // Blanks at the end of the button captions push the text clear of the glyph; they are
    // part of the literals.
    constexpr std::array<ScoresTextRow, ScoresTextCount> Table { {
        { ScoresText::BitBtn1, { "Ok", "Aceptar ", "Ok", "Akkoart" } },
        { ScoresText::BitBtn2,
            { "of &Adding        ", "de &Sumar      ", "van &Plusgetal ", "fan &Plusgetal " } },
        { ScoresText::BitBtn3,
            { "of &Subtracting    ", "de &Restar     ", "van &Mingetal  ", "fan &Mingetal  " } },
        { ScoresText::BitBtn5,
            { "of &Multiplying    ", "de &Multiplicar", "van &Keergetal ", "fan &Keargetal " } },
        { ScoresText::BitBtn6,
            { "of &Dividing      ", "de &Dividir    ", "van &Deelgetal ", "fan &Dielgetal " } },
        { ScoresText::TitleAdding,
            { "HIGH SCORES of ADDING", "HIGH SCORES de SUMAR", "HIGH SCORES van PLUSGETAL",
                "HIGH SCORES fan PLUSGETAL" } },
        { ScoresText::TitleSubtracting,
            { "HIGH SCORES of SUBTRACTING", "HIGH SCORES de RESTAR", "HIGH SCORES van MINGETAL",
                "HIGH SCORES fan MINGETAL" } },
        { ScoresText::TitleMultiplying,
            { "HIGH SCORES of MULTIPLYING", "HIGH SCORES de MULTIPLICAR",
                "HIGH SCORES van KEERGETAL", "HIGH SCORES fan KEARGETAL" } },
        { ScoresText::TitleDividing,
            { "HIGH SCORES of DIVIDING", "HIGH SCORES de DIVIDIR", "HIGH SCORES van DEELGETAL",
                "HIGH SCORES fan DIELGETAL" } },
        { ScoresText::LeaveQuestion,
            { "You forgot to fill in your name!  Are you sure to leave?",
                "¡Has olvidado escribir tu nombre! ¿Estás seguro de que quieres "
                "salir?",
                "Je bent vergeten je naam in te vullen! Ben je er zeker van dat je vertrekken "
                "wilt?",
                "Hast forgetten dyn namme te skriuwen! Bist der wis fan wei te gean?" } },
    } };
}

const std::array<ScoresTextRow, ScoresTextCount>& ScoresTextTable() { return Table; }

// The index is not range-checked, so text must be one of the enumerators. Positions count, not the
// digits in the names: BitBtn5 is the fourth enumerator and reads Table[3].
std::optional<std::string_view> ScoresTextFor(ScoresText text, Language language)
{
    return TextFor(Table[size_t(text)].text, language);
}

// Gives the key of the row, not its wording; ScoresTextFor turns it into a literal.
std::optional<ScoresText> TitleTextOf(Operation operation)
{
    switch (operation) {
    case Operation::Adding:
        return ScoresText::TitleAdding;
    case Operation::Subtracting:
        return ScoresText::TitleSubtracting;
    case Operation::Multiplying:
        return ScoresText::TitleMultiplying;
    case Operation::Dividing:
        return ScoresText::TitleDividing;
    // None leaves the switch and gets nothing, as does a value that matches no enumerator.
    case Operation::None:
        break;
    }
    return std::nullopt;
}

} // namespace sumstack::scores
