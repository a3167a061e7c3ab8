#pragma once

#include "engine/core/localisedtext.h"

namespace sumstack::app {

// The texts of the start-up dialog and those it gives the main menu's sound controls.
// The Frisian switch-off texts set on showing use "ú" ("útdwaan"); those set after
// switching sound on again use "û" ("ûtdwaan").
struct StartDialogTexts {
    // Set when the dialog is shown.
    static const LocalisedText Label1;
    static const LocalisedText SoundOffCaption;
    static const LocalisedText SoundOffHint;
    static const LocalisedText ProceedCaption;
    static const LocalisedText ProceedHint;
    static const LocalisedText ReduceCaption; // while in full screen
    static const LocalisedText ReduceHint;
    static const LocalisedText EnlargeCaption; // while in partial screen
    static const LocalisedText EnlargeHint;

    // Sound switched off.
    static const LocalisedText MenuSoundIsOff; // the main menu's BitBtn6
    static const LocalisedText SoundOnCaption;
    static const LocalisedText SoundOffNotice; // Label111

    // Sound switched on again.
    static const LocalisedText SoundOffCaptionAgain;
    static const LocalisedText SoundOffHintAgain;
    static const LocalisedText MenuSoundIsOn; // BitBtn6
    static const LocalisedText MenuMusicIsOff; // BitBtn17

    // Screen mode switched (Label6 and BitBtn3; "Screen" now with a capital).
    static const LocalisedText WholeScreenNotice;
    static const LocalisedText ReduceCaptionAfterSwitch;
    static const LocalisedText PartScreenNotice;
    static const LocalisedText EnlargeCaptionAfterSwitch;
};

// The title, the same in every language.
inline constexpr const char* StartDialogTitle = "    Sumstack v. 3.12";

} // namespace sumstack::app
