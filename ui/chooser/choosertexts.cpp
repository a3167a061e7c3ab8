/*
 * Holds the chooser's wording in four languages and picks the rows that depend on the operation.
 * Callers name a row with ChooserText, directly or through OperationName or HowToPlayHeading, and
 * pass it to ChooserTextOf to get all its translations at once. The table is matched to the enum
 * by position alone, so a row added, removed or moved in one must be changed likewise in the
 * other. Everything is constant, and no call depends on an earlier one.
 */
#include "ui/chooser/choosertexts.h"

#include <array>

namespace sumstack::ui {

namespace {

    using T = LocalisedText;

    // Rows in the order of ChooserText; columns English, Spanish, Dutch, Frisian.
    constexpr std::array<LocalisedText, size_t(ChooserText::Count)> Texts { {
        T { "Sumstack 3.1 Choose Level", "Sumstack 3.1 Elige Nivel", "Sumstack 3.1 Kies Niveau",
            "Sumstack 3.1 Kies Nivo" },
        T { "Choose the level (1..20)", "Elige el nivel (1..20)", "Kies het niveau (1..20)",
            "Kies it nivo (1..20)" },
        T { "Take care to choose a level between 1 and 20! ",
            "¡Ojo! ¡Tienes que elegir el nivel entre 1 y 20! ",
            "Denk erom dat je een niveau tussen 1 en 20 moet kiezen! ",
            "Net sa nuver dwaan! Moatst in nivo kieze tusken 1 en 20!" },
        T { "How to play?", "¿Cómo jugar?", "Spelregels?", "Spulregels?" },
        T { "Ok", "Aceptar", "Ok", "Akkoart" },
        T { "Cancel", "Cancelar", "Annuleren", "Ofsizze" },
        T { "choose rapidly", "elegir rápido", "snel kiezen", "avensearje" },
        T { "Choose with the mouse rapidly a level", "Elige con el ratón rápidamente un nivel",
            "Kies met de muis snel een niveau", "Kies mei de mûs snel in nivo" },
        T { "Choose a level, and press Enter or click on Ok",
            "Elige el nivel, y pulsa Intro o haz clic en Aceptar",
            "Kies een niveau, en druk op Enter of klik op Ok",
            "Kies in nivo, en druk op Enter of klik mei de mûs op Akkoart" },
        T { "For example:", "Por ejemplo:", "Bijvoorbeeld:", "Bygelyks:" },
        T { "to the left", "izquierda", "naar links", "nei lofts" },
        T { "to the right", "derecha", "naar rechts", "nei rjochts" },
        T { "quickly down", "rápido hacia abajo", "snel naar beneden", "hurd nei ûnderen" },
        T { "ADDING", "SUMAR", "PLUSGETAL", "PLUSGETAL" },
        T { "SUBTRACTING", "RESTAR", "MINGETAL", "MINGETAL" },
        T { "MULTIPLYING", "MULTIPLICAR", "KEERGETAL", "KEARGETAL" },
        T { "DIVIDING", "DIVIDIR", "DEELGETAL", "DIELGETAL" },
        T { "Make additions.", "Suma los números.", "Tel de getallen op.", "Tel de getallen op." },
        T { "Make subtractions.", "Resta los números.", "Trek de getallen af.",
            "Lûk de getallen ôf." },
        T { "Make multiplications.", "Multiplica los números.", "Vermenigvuldig.",
            "Fermannichfâldig." },
        T { "Make divisions.", "Divide los números.", "Deel de getallen.", "Diel de getallen." },
    } };

    int OperationIndex(Operation operation)
    {
        // Turns operations 1..4 into offsets 0..3. Other values become 0, so the callers below
        // show Adding and stay within their rows.
        const int i = int(operation) - 1;
        return i >= 0 && i < 4 ? i : 0;
    }

} // namespace

// The reference points into a constant table and stays valid for the whole run. Count marks the
// number of rows and is not itself a valid argument.
const LocalisedText& ChooserTextOf(ChooserText text) { return Texts[size_t(text)]; }

ChooserText OperationName(Operation operation)
{
    // Adds the offset to the first name row, so the four names must stay consecutive and in
    // operation order. Operation 4 gives offset 3, which is Panel3Dividing.
    return ChooserText(int(ChooserText::Panel3Adding) + OperationIndex(operation));
}

ChooserText HowToPlayHeading(Operation operation)
{
    // Works like OperationName and needs the same unbroken run of four, here starting at
    // Label4Adding.
    return ChooserText(int(ChooserText::Label4Adding) + OperationIndex(operation));
}

std::string_view ExampleEquation(Operation operation)
{
    // One-digit results carry a leading space to match the width of 10 and 12. Each equation reads
    // the cubes of PaintExampleColumn from top to bottom. The views refer to string literals, so
    // they remain valid after the local array is gone.
    constexpr std::array<std::string_view, 4> Equations { "10 = 6 + 4", " 1 = 4 - 3", "12 = 4 x 3",
        " 4 = 12 : 3" };
    return Equations[size_t(OperationIndex(operation))];
}

} // namespace sumstack::ui
