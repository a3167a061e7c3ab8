/*
 * Holds the wording of the dialog's controls and of the captions it passes to the main menu. Each
 * entry gives one text in English, Spanish, Dutch and Frisian, in that order, and StartDialog
 * picks one by the state's language. FormShow uses the first group, the click handlers mostly the
 * later ones.
 */
#include "app/startdialog/startdialogtexts.h"

namespace sumstack::app {

using T = StartDialogTexts;

const LocalisedText T::Label1 { "Playing with falling numbers", "Jugar con números que caen",
    "Spelen met vallende getallen", "Boartsje mei fallende getallen" };
// The ampersand marks the letter that presses the button together with Alt, a combination
// eventFilter lets through. English uses S, P and R for the three buttons on showing.
const LocalisedText T::SoundOffCaption { "&Switch off sound", "&Apagar sonido",
    "&Geluid uitschakelen", "&Lûd útdwaan" };
const LocalisedText T::SoundOffHint { "Switch off sound and music ", "Apagar sonido y música ",
    "Geluid en de muziek uitschakelen ", "It lûd en de muzyk útdwaan " };
const LocalisedText T::ProceedCaption { "&Proceed", "&Seguir", "Ga &verder", "&Fierder gean" };
const LocalisedText T::ProceedHint { "To the main-menu ", "Al menú principal ",
    "Naar het hoofdmenu ", "Nei it haadmenu " };
// Within each language this caption and EnlargeCaption mark the same letter, so the button keeps
// its key in both modes: R in English, K in Frisian.
const LocalisedText T::ReduceCaption { "&Reduce screen", "Disminuir &pantalla",
    "&Scherm verkleinen", "S&kerm lytser meitsje" };
const LocalisedText T::ReduceHint { "The program will occupy a part of the screen",
    "El programa ocupará un parte de la pantalla",
    "Het programma zal een gedeelte van het scherm beslaan",
    "It programma sil it skerm foar in part besette" };
const LocalisedText T::EnlargeCaption { "Enla&rge screen", "Agrandar &pantalla",
    "&Scherm vergroten", "S&kerm grutter meitsje" };
const LocalisedText T::EnlargeHint { "The program will occupy the whole screen",
    "El programa ocupará toda la pantalla", "Het programma zal het gehele scherm beslaan",
    "It programma sil it skerm hielendal besette" };

const LocalisedText T::MenuSoundIsOff { "&Sound is off", "&Sonido apagado", "&Geluid is uit",
    "&Lûd is ût " };
const LocalisedText T::SoundOnCaption { "&Switch on sound", "Encender &Sonido",
    "&Geluid inschakelen", "&Lûd oan dwaan" };
// Adjacent literals join into one string, so each notice is a single line; a split must keep the
// blank between words.
const LocalisedText T::SoundOffNotice {
    " Sound and music are off; in the main-menu they cannot switched on again.  ",
    " El sonido y la música están apagados; en el menú principal no se pueden encender de "
    "nuevo. ",
    " Het geluid en de muziek zijn nu uit; in het hoofdmenu kunnen ze niet meer aan worden "
    "gedaan. ",
    " It lûd en de muzyk binne nou ût; kinst se net mear oan dwaan yn it haadmenu. ",
};

const LocalisedText T::SoundOffCaptionAgain { "&Switch off sound", "Apagar &sonido",
    "&Geluid uitschakelen", "&Lûd ûtdwaan" };
// The English equals SoundOffHint but the Dutch is worded differently, so merging the two entries
// would change what users read.
const LocalisedText T::SoundOffHintAgain { "Switch off sound and music ", "Apagar sonido y música ",
    "Doe het geluid en de muziek uit ", "It lûd en de muzyk ûtdwaan " };
const LocalisedText T::MenuSoundIsOn { "&Sound is on", "&Sonido encendido", "&Geluid is aan",
    "&Lûd is oan" };
// Goes out together with MenuSoundIsOn: switching sound on again leaves the music off.
const LocalisedText T::MenuMusicIsOff { "&Music is off", "&Música apagada  ", "&Muziek is uit",
    "&Muzyk is ût" };

const LocalisedText T::WholeScreenNotice { "The program occupies the whole screen now.",
    "Ahora el programa ocupa toda la pantalla.", "Het programma beslaat nu het gehele scherm.",
    "It programma beset it skerm nou hielendal ." };
// Differs from ReduceCaption only in English and Spanish.
const LocalisedText T::ReduceCaptionAfterSwitch { "&Reduce Screen", "Disminuir &Pantalla",
    "&Scherm verkleinen", "S&kerm lytser meitsje" };
const LocalisedText T::PartScreenNotice { "The program occupies only a part of the screen now.",
    "Ahora el programa ocupa una parte de la pantalla.",
    "Het programma beslaat nu een gedeelte van het scherm.",
    "It programma beset it skerm nou foar in part." };
const LocalisedText T::EnlargeCaptionAfterSwitch { "Enla&rge Screen", "Agrandar &Pantalla",
    "&Scherm vergroten", "S&kerm grutter meitsje" };

} // namespace sumstack::app
