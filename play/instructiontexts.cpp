/*
 * Holds the captions of the instructions panel as constant tables, one per operation, and the
 * window titles that go with them. InstructionsPanel::Fill gets a table from InstructionTableFor,
 * picks the column of the language and writes row i into label i + 1, so the order of the rows is
 * tied to the panel's layout. The tables and the title literals live as long as the program, so
 * returned pointers and views stay valid. Fill decodes the captions as UTF-8, and the literals
 * have to be stored in that encoding, or letters such as ñ and û come out wrong.
 */
#include "play/instructiontexts.h"

namespace sumstack::play {

namespace {
    // One row per label, Label1 to Label14; columns English, Spanish, Dutch, Frisian.
    constexpr InstructionTable Adding { {
        { "Instructions", "Instrucciones", "Instructies", "Ynstruksjes" }, // Label1
        { "Manoeuvre the falling numbers with the ", "Mueve los números que caen con ",
            "Beweeg de vallende getallen met de", "Stjoer de fallende getallen mei de" }, // Label2
        { "mouse or the arrow-keys:", "el ratón o las flechas:", "muis of de pijltjestoetsen:",
            "mûs of de pylkjetoetsen: " }, // Label3
        { "to the left", "a la izquierda", "naar links", "nei lofts" }, // Label4
        { "to the right", "a la derecha", "naar rechts ", "nei rjochts" }, // Label5
        { "drop quickly", "caer rápido ", "snel naar beneden", "hurd nei ûnderen" }, // Label6
        { "Make sums by placing three numbers", "Suma, haciendo columnas de tres   ",
            "Maak optelsommen door drie getallen",
            "Meitsje sommen troch trije getallen" }, // Label7
        { "above each other.", "números. ", "boven elkaar te plaatsen.",
            "boppen inoar te pleatsen." }, // Label8
        { "For example:", "Por ejemplo:", "Bijvoorbeeld:", "Bygelyks:" }, // Label9
        { "10 = 6 + 4", "10 = 6 + 4", "10 = 6 + 4", "10 = 6 + 4" }, // Label10
        { "Try to play as quick as you can, and ", "Juega tan rápido como puedas, e ",
            "Probeer zo snel als mogelijk te", "Besykje sa fluch as mûglik te spyljen" }, // Label11
        { "not to make any errors.", "intenta no hacer ningún error.",
            "spelen en geen fouten te maken.", "en gjin flaters te meitsje." }, // Label12
        { "After completing 15 sums you can  ", "Después de realizar 15 cálculos, ",
            "Nadat je 15 sommen hebt gemaakt, ga",
            "Ast 15 sommen hast makke, dan giest" }, // Label13
        { "proceed to the next level.", "pasarás al siguiente nivel.",
            "je door naar het volgende niveau.", "nei in dreecher nivo." }, // Label14
    } };

    // A sentence runs over several labels, and each language breaks it at its own place: after
    // Label7 English still needs "numbers", while Dutch already has "getallen". A row therefore
    // cannot be edited alone; read its column through the rows around it. Rows 2 and 4 to 6 have
    // the same wording in all four tables but are separate copies, so a change to them has to be
    // made four times. Labels 11 to 14 state the rule for the two lower cubes of the example, 4
    // above 3, which give the 1 on top.
    constexpr InstructionTable Subtracting { {
        { "Instructions", "Instrucciones      ", "Instructies", "Ynstruksjes" }, // Label1
        { "Manoeuvre the falling numbers with the ", "Mueve los números que caen con ",
            "Beweeg de vallende getallen met de", "Stjoer de fallende getallen mei de" }, // Label2
        { "the mouse or the arrow-keys:", "el ratón o las flechas:", "muis of pijltjestoetsen:",
            "mûs of de pylkjetoetsen: " }, // Label3
        { "to the left", "a la izquierda", "naar links", "nei lofts" }, // Label4
        { "to the right", "a la derecha", "naar rechts ", "nei rjochts" }, // Label5
        { "drop quickly", "caer rápido ", "snel naar beneden", "hurd nei ûnderen" }, // Label6
        { "Make subtractions by placing three ", "Resta, haciendo columnas de tres   ",
            "Maak aftreksommen door drie getallen", "Meitsje ôftreksommen troch trije" }, // Label7
        { "numbers above each other.", "números. ", "boven elkaar te plaatsen.",
            "getallen boppen inoar te pleatsen." }, // Label8
        { "For example:", "Por ejemplo:", "Bijvoorbeeld:", "Bygelyks:" }, // Label9
        { "1 = 4 - 3", " 1 = 4 - 3", " 1 = 4 - 3", " 1 = 4 - 3 " }, // Label10
        { "Extra rule: every second number must ", "Regla extra: cada segundo número",
            "Extra regel: elk tweede getal moet ",
            "Ekstra regel: ast in kolom makkest fan" }, // Label11
        { "be larger then the number underneath ", "tiene que ser más grande que el ",
            "groter zijn dan het getal eronder",
            "twa getallen, dan moat it boppeste getal" }, // Label12
        { "and may not be equal.", "de abajo y no puede ser igual.  ",
            "en mag er niet gelijk aan zijn.",
            "grutter wêze as it getal der ûnder en it" }, // Label13
        { "In the example: 4 > 3", "En el ejemplo: 4 > 3 .", "In het voorbeeld: 4 >3",
            "mei net gelyk wêze. In ús foarbyld: 4 > 3" }, // Label14
    } };

    // Label10 has to agree with the row { 12, 4, 3 } of ExampleNumbers, from which the panel
    // paints the stack beside it: 12 on top, then 4 and 3. The extra rule limits the product to
    // 999, and its length differs: Frisian reaches the number on Label12, the other languages on
    // Label13. A row left out would still compile, because std::array fills up missing elements,
    // but the captions after it would move up one label.
    constexpr InstructionTable Multiplying { {
        { "Instructions", "Instrucciones", "Instructies", "Ynstruksjes" }, // Label1
        { "Manoeuvre the falling numbers with the ", "Mueve los números que caen con ",
            "Beweeg de vallende getallen met de", "Stjoer de fallende getallen mei de" }, // Label2
        { "mouse or the arrow-keys:", "el ratón o las flechas:", "muis of de pijltjestoetsen:",
            "mûs of de pylkjetoetsen: " }, // Label3
        { "to the left", "a la izquierda", "naar links", "nei lofts" }, // Label4
        { "to the right", "a la derecha", "naar rechts ", "nei rjochts" }, // Label5
        { "drop quickly", "caer rápido ", "snel naar beneden", "hurd nei ûnderen" }, // Label6
        { "Make multiplications by placing three", "Multiplica, haciendo columnas de tres   ",
            "Maak vermenigvuldigsommen door drie ",
            "Meitsje fêrmannichfâldigsommen troch " }, // Label7
        { "numbers above each other.", "números. ", "getallen boven elkaar te plaatsen.",
            "trije getallen boppen inoar te pleatsen." }, // Label8
        { "For example:", "Por ejemplo:", "Bijvoorbeeld:", "Bygelyks:" }, // Label9
        { " 12 = 4 x 3", "12 = 4 x 3", "12 = 4 x 3", "12 = 4 X 3" }, // Label10
        { "Extra rule: it is not allowed to     ", "Regla extra: no se pueden hacer  ",
            "Extra regel: het is niet toegestaan   ",
            "Ekstra regel: meist net rekkensommen " }, // Label11
        { "make multiplications larger then", "multiplicaciones mayores de ",
            "rekensommen te maken die groter zijn",
            "meitsje dy´t grutter binne as 999  ." }, // Label12
        { "999 . ", "999 .", "dan 999.", "" }, // Label13
        { "", "", "", "" }, // Label14
    } };

    // The extra rule has two parts, and the example shows both: the middle cube 12 is divisible by
    // the 3 below it, since 12 : 3 = 4 leaves no remainder, and 12 differs from 3. A 3 above a 3
    // would divide evenly but break the second part. Dutch splits a word over Label13 and Label14
    // ("voor-" and "beeld"), so those two rows have to change together.
    constexpr InstructionTable Dividing { {
        { "Game Instructions", "Instrucciones", "Instructies", "Ynstruksjes" }, // Label1
        { "Manoeuvre the falling numbers with the ", "Mueve los números que caen con ",
            "Beweeg de vallende getallen met de", "Stjoer de fallende getallen mei de" }, // Label2
        { "mouse or the arrow-keys:", "el ratón o las flechas:", "muis of de pijltjestoetsen:",
            "mûs of de pylkjetoetsen: " }, // Label3
        { "to the left", "a la izquierda", "naar links", "nei lofts" }, // Label4
        { "to the right", "a la derecha", "naar rechts ", "nei rjochts" }, // Label5
        { "drop quickly", "caer rápido ", "snel naar beneden", "hurd nei ûnderen" }, // Label6
        { "Make divisions by placing three ", "Divide, haciendo columnas de tres   ",
            "Maak deelsommen door drie getallen",
            "Meitsje dielsommen troch trije getallen" }, // Label7
        { "numbers above each other.", "números. ", "boven elkaar te plaatsen.",
            "boppen inoar te pleatsen." }, // Label8
        { "For example:", "Por ejemplo:", "Bijvoorbeeld:", "Bygelyks:" }, // Label9
        { " 4 = 12 : 3", " 4 = 12 : 3", " 4 = 12 : 3", " 4 = 12 : 3" }, // Label10
        { "Extra rule: every second number must ", "Regla extra: cada segundo número",
            "Extra regel: elk tweede getal moet ",
            "Ekstra regel: ast in kolom makkest fan" }, // Label11
        { "be divisible by the number underneath ", "tiene que ser divisible por él de abajo",
            "deelbaar zijn door het getal eronder en",
            "twa getallen, dan moat it boppeste getal" }, // Label12
        { "and may not be equal. In the example:", "y no puede ser igual. En el ejemplo:",
            "mag er niet gelijk aan zijn. In het voor-",
            "dielber wêze troch it getal der ûnder en" }, // Label13
        { "12 is divisible by 3 , and 12<>3 .", "12 es divisible por 3  y   12 <> 3.",
            "beeld: 12 is deelbaar door 3 en 12 <> 3 .",
            "mei net gelyk wêze; 12<>3 en dielber." }, // Label14
    } };

}

const InstructionTable* InstructionTableFor(Operation operation)
{
    // There is no default branch, so a compiler that checks switches over enums can report an
    // operation added without a table. A value outside the enumerators matches no case and reaches
    // the null return at the end, as None does.
    switch (operation) {
    case Operation::Adding:
        return &Adding;
    case Operation::Subtracting:
        return &Subtracting;
    case Operation::Multiplying:
        return &Multiplying;
    case Operation::Dividing:
        return &Dividing;
    case Operation::None:
        break;
    }
    return nullptr;
}

// Subtracting in Dutch gives "Sumstack 3.1 Spelen". Adding in Dutch stops at the first test, and
// Subtracting in Frisian passes that test but leaves the switch without a title.
std::optional<std::string_view> InstructionsTitle(Operation operation, Language language)
{
    if (operation != Operation::Subtracting)
        return std::nullopt;
    switch (language) {
    case Language::English:
        return "Sumstack 3.1 Playing                                        ";
    case Language::Spanish:
        return "Sumstack 3.1 Jugar";
    case Language::Dutch:
        return "Sumstack 3.1 Spelen";
    // Named although it has no title, so that the switch covers all four languages; a value
    // outside them ends in the same way.
    case Language::Frisian:
        break;
    }
    return std::nullopt;
}

} // namespace sumstack::play
