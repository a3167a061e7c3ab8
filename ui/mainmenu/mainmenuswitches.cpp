// The main menu's switches: sound effects, music and the colour scheme, by button and by
// menu item, with the captions, check marks, beeps and jingles that go with them.

#include "ui/mainmenu/mainmenu.h"

#include "ui/mainmenu/mainmenulayout.h"

#include <QAction>
#include <QPushButton>

namespace sumstack::ui {

void MainMenu::BitBtn6Click()
{
    HideLanguagePanel();
    // Any value other than 1 counts as off here and becomes 1.
    m_state.soundEffectsOn = m_state.soundEffectsOn == 1 ? 0 : 1;
    SetSoundCaption(m_state.soundEffectsOn == 1 ? MainMenuText::BitBtn6OnByHandler
                                                : MainMenuText::BitBtn6OffByButton);
    // The new state is tested, so the beep is heard on switching on and not on switching off.
    if (m_state.soundEffectsOn == 1)
        m_sounds.SystemBeep();
}

// Sets the state rather than toggling it, so choosing the item again while sound is on just beeps
// again.
void MainMenu::Soundeffecton1Click()
{
    m_state.soundEffectsOn = 1;
    HideLanguagePanel();
    m_soundeffecton1->setChecked(true);
    m_soundeffectsoff1->setChecked(false);
    SetSoundCaption(MainMenuText::BitBtn6OnByHandler);
    m_sounds.SystemBeep();
}

void MainMenu::Soundeffectsoff1Click()
{
    m_state.soundEffectsOn = 0;
    HideLanguagePanel();
    m_soundeffectsoff1->setChecked(true);
    m_soundeffecton1->setChecked(false);
    // This caption differs from the button's only in Frisian, by its padding blanks.
    SetSoundCaption(MainMenuText::BitBtn6Off);
}

// Plays rising tones one after another and returns when the last has ended. Four tones give 560,
// 620, 680 and 740 Hz; the delay between Sound and NoSound sets the length of each.
void MainMenu::Jingle(int tones, int ms)
{
    for (int i = 1; i <= tones; ++i) {
        m_sounds.Sound(uint16_t(JingleHz(i)));
        m_sounds.BusyDelay(uint32_t(ms));
        m_sounds.NoSound();
    }
}

void MainMenu::BitBtn17Click()
{
    HideLanguagePanel();
    // Zero is off and any other value counts as on, so the else branch always ends at 0.
    if (m_state.musicOn == 0) {
        m_state.musicOn = 1;
        m_musicHintOn = true;
        // The jingle counts as a sound effect: with effects off the music is switched on without
        // it.
        if (m_state.soundEffectsOn == 1)
            Jingle(ShortJingleTones, ShortJingleMs);
        SetMusicCaption(MainMenuText::BitBtn17On);
        m_sounds.MusicSwitchedOn(); // after the player's jingle and caption
    } else {
        m_musicHintOn = false;
        m_state.musicOn = 0;
        SetMusicCaption(MainMenuText::BitBtn17OffByHandler);
    }
}

// Does not look at the earlier state, so choosing the item again repeats the longer jingle, five
// tones up to 800 Hz, and the MusicSwitchedOn call.
void MainMenu::Musicon1Click()
{
    m_musicoff1->setChecked(false);
    m_musicon1->setChecked(true);
    HideLanguagePanel();
    m_state.musicOn = 1;
    if (m_state.soundEffectsOn == 1)
        Jingle(LongJingleTones, LongJingleMs);
    SetMusicCaption(MainMenuText::BitBtn17On);
    m_sounds.MusicSwitchedOn();
}

void MainMenu::Musicoff1Click()
{
    m_musicoff1->setChecked(true);
    m_musicon1->setChecked(false);
    HideLanguagePanel();
    m_state.musicOn = 0;
    SetMusicCaption(MainMenuText::BitBtn17OffByHandler);
}

// The two scheme items are checked and unchecked by hand as a pair, so a change here needs its
// mirror in Sophisticated1Click.
void MainMenu::Simple1Click()
{
    m_state.colourScheme = ColourScheme::Simple;
    m_simple1->setChecked(true);
    m_sophisticated1->setChecked(false);
}

void MainMenu::Sophisticated1Click()
{
    m_state.colourScheme = ColourScheme::Sophisticated;
    m_sophisticated1->setChecked(true);
    m_simple1->setChecked(false);
}

} // namespace sumstack::ui
