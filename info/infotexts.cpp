/*
 * Holds the captions and the shorter page texts in English, Spanish, Dutch and Frisian, in that
 * order, and tells which lines and which footer belong to a page. PageLines is the window's way to
 * the text of a page: it returns the tables kept here for About and Disclaimer and passes the long
 * pages on to their own functions. The tables and footers here have static storage, so views of
 * them stay valid after the call.
 */
#include "info/infotexts.h"

#include "info/infopages.h"

#include <string>

namespace sumstack::info {

using B = InfoButtonTexts;
// The & marks the letter that works with Alt on a Qt button. Within one language the six letters
// must differ, or a shortcut becomes ambiguous: the Dutch bar uses O, S, p, e, D and T, so
// captions that start alike carry the mark on different letters.
const LocalisedText B::BitBtn3 { "&About", "A&cerca de", "&Omtrent", "&Oangeande" };
const LocalisedText B::BitBtn2 { "&Game Instructions", "&Instrucciones del juego", "&Spelregels",
    "Spul&regels" };
const LocalisedText B::BitBtn6 { "Game &Instructions + -", "I&nstrucciones + -", "S&pelregels + -",
    "S&pulregels + -" };
const LocalisedText B::BitBtn7 {
    "Game I&nstructions x :", "Ins&trucciones x :", "Sp&elregels x :", "Sp&ulregels x :"
};
const LocalisedText B::BitBtn8 { "&Disclaimer", "&Disclaimer", "&Disclaimer", "D&isclaimer" };
const LocalisedText B::BitBtn1 { "&Back", "&Volver", "&Terug", "&Werom" };

const LocalisedText InfoKeyTexts::Left { "to the left", "izquierda", "naar links ", "nei lofts" };
const LocalisedText InfoKeyTexts::Right { "to the right", "derecha", "naar rechts ",
    "nei rjochts" };
const LocalisedText InfoKeyTexts::Down { "drop quickly", "caer rápido", "snel naar beneden",
    "hurd nei ûnderen" };

namespace {

    const InfoLine AboutLines[] = {
        { 1,
            { "It´s a challenging and educational game in which you have to make rapid "
              "calculations.",
                "Es un juego desafiante y educativo en el que tienes que hacer cálculos rápidos.",
                "Het is een uitdagend en leerzaam spel waarin je snel moet rekenen.",
                "It is in útdaagjend en learsum spul wêryn ast hurd rekkenje moatst." } },
        { 3,
            { "Sumstack, version 3.12, for Windows 3, 95, 98 and NT.",
                "Sumstack, versión 3.12, para Windows 3, 95, 98 y NT.",
                "Sumstack, versie 3.12, voor Windows 3, 95, 98 en NT.",
                "Sumstack, ferzje 3.12, foar Windows 3, 95, 98 en NT." } },
    };

    // The Frisian page is the English text, with one Frisian line after it.
    constexpr std::string_view Disclaimer1 = "    Some necessary juridical words:";
    // The digit in each name is the line it fills. Each text is used twice in the table, for
    // English and for Frisian, so a change reaches both.
    constexpr std::string_view Disclaimer3
        = "    The makers of Sumstack accept no liability for any direct, indirect, incidental,";
    constexpr std::string_view Disclaimer4
        = "    consequential or other damage that results from the use of this program or from";
    constexpr std::string_view Disclaimer5 = "    its malfunction, whatever the cause.";
    constexpr std::string_view Disclaimer7
        = "    By using this program you agree with this disclaimer.";

    const InfoLine DisclaimerLines[] = {
        { 1,
            { Disclaimer1, "    Algunos términos jurídicos necesarios:",
                "    Enkele noodzakelijke juridische woorden:", Disclaimer1 } },
        { 3,
            { Disclaimer3,
                "    Los autores de Sumstack no aceptan ninguna responsabilidad por daños "
                "directos, indirectos,",
                "    De makers van Sumstack aanvaarden geen enkele aansprakelijkheid voor "
                "directe, indirecte,",
                Disclaimer3 } },
        { 4,
            { Disclaimer4,
                "    incidentales, consecuentes o de otro tipo que resulten del uso de este "
                "programa o de",
                "    incidentele, gevolg- of andere schade die voortkomt uit het gebruik van dit "
                "programma of uit",
                Disclaimer4 } },
        { 5,
            { Disclaimer5, "    su mal funcionamiento, cualquiera que sea la causa.",
                "    het niet goed werken ervan, wat de oorzaak ook is.", Disclaimer5 } },
        { 7,
            { Disclaimer7,
                "    Al usar este programa aceptas esta cláusula de exención de "
                "responsabilidad.",
                "    Wie dit programma gebruikt, gaat akkoord met deze disclaimer.",
                Disclaimer7 } },
        { 9,
            { "", "", "",
                "    De Ingelske tekst hjirboppe jildt ek foar elkenien waans memmetaal net it "
                "Ingelsk is." } },
    };

} // namespace

std::span<const InfoLine> PageLines(InfoPage page)
{
    switch (page) {
    case InfoPage::About:
        return AboutLines;
    case InfoPage::GameInstructions:
        return GameInstructionsLines();
    case InfoPage::RulesAddSub:
        return RulesAddSubLines();
    case InfoPage::RulesMulDiv:
        return RulesMulDivLines();
    case InfoPage::Disclaimer:
        return DisclaimerLines;
    }
    // Reached only by a number that is no page, such as 0 or 6 cast to InfoPage; the result is
    // then a page without lines.
    return {};
}

std::string_view FooterFor(InfoPage page)
{
    // Static because the result is only a view: a local string would be gone before the caller
    // read it. Both rules are 30 characters long, so either footer has 107; only the split between
    // dashes and blanks differs.
    static const std::string wide = std::string(77, ' ') + "------   Sumstack Info  ------";
    static const std::string narrow = std::string(77, ' ') + "-------  Sumstack Info -------";
    return page == InfoPage::About || page == InfoPage::GameInstructions ? wide : narrow;
}

} // namespace sumstack::info
