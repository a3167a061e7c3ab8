#pragma once

#include "engine/core/appstate.h"
#include "layout/layoutcase.h"

#include <optional>

namespace sumstack::ui {

// The main menu's outer frame, title bar and border included: the whole screen in full
// mode; in partial mode 576x432 at 32,14 on 640x480, 720x540 at 40,20 on 800x600 and
// 768x653 at 128,48 on 1024x768 (width x height), centred and lifted by 10 pixels.
Frame MainMenuFrame(ScreenClass screen, ScreenMode mode);

struct PanelPlace {
    int left = 0;
    int top = 0;
    bool operator==(const PanelPlace&) const = default;
};

// Where LayOutMainMenu puts the panels in one layout case, and what it shows or hides.
// An empty optional leaves that control as it was.
struct MainMenuPlaces {
    PanelPlace panel1; // the language panel
    PanelPlace panel3; // the operation column
    PanelPlace panel2; // the title banner
    std::optional<int> panel2Height;
    PanelPlace panel4; // the command column
    std::optional<bool> panel2Visible;
    std::optional<bool> panel2Bold;
    std::optional<bool> image4Visible; // the tall background of the operation column
    std::optional<bool> image5Visible; // the banner picture
    std::optional<bool> image6Visible; // the short background of the 480 class
};

MainMenuPlaces MainMenuPlacesFor(LayoutCase layoutCase);

// The design: client area 622x406, and the places and sizes of the main menu's controls.
inline constexpr int DesignClientWidth = 622;
inline constexpr int DesignClientHeight = 406;

struct ControlRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ControlRect&) const = default;
};

inline constexpr ControlRect Panel2Design { 96, 8, 585, 89 };
inline constexpr ControlRect Image5Design { 8, 8, 563, 80 };
inline constexpr ControlRect Panel3Design { 150, 100, 241, 377 };
inline constexpr ControlRect Image4Design { 0, 8, 241, 369 };
// The short background drawn on the 480 class, where the tall one would not fit.
inline constexpr ControlRect Image6Design { 0, 8, 241, 313 };
inline constexpr ControlRect Panel4Design { 448, 128, 177, 241 };
inline constexpr ControlRect ImageKleineRechthoekDesign { 8, 8, 161, 225 };
inline constexpr ControlRect Panel1Design { 0, 0, 89, 117 };

// The operation buttons BitBtn1..BitBtn4 in Panel3.
inline constexpr int OperationButtonLeft = 76;
inline constexpr int OperationButtonTops[4] { 41, 106, 171, 236 };
inline constexpr int OperationButtonWidth = 83;
inline constexpr int OperationButtonHeight = 57;
inline constexpr int SignPictureSize = 50;

// The command buttons in Panel4, top to bottom: BitBtn5, BitBtn6, BitBtn17, BitBtn7,
// BitBtn9, BitBtn8.
inline constexpr int CommandButtonLeft = 28;
inline constexpr int CommandButtonTops[6] { 29, 62, 94, 126, 158, 190 };
inline constexpr int CommandButtonWidth = 107;
inline constexpr int CommandButtonHeight = 27;

// The language buttons BitBtn10..BitBtn13 in Panel1.
inline constexpr int LanguageButtonLeft = 8;
inline constexpr int LanguageButtonTops[4] { 4, 32, 60, 88 };
inline constexpr int LanguageButtonWidth = 75;
inline constexpr int LanguageButtonHeight = 25;

// The rectangle of the level chooser's frame, painted in full-screen mode after an
// operation start: left 12, top 10 and the class's right and bottom.
struct FrameRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const FrameRect&) const = default;
};
FrameRect ChooserFrameRect(ScreenClass screen);

// The jingle that confirms music switched on: tones of 500 + 60 x i Hz for i = 1..count.
inline constexpr int ShortJingleTones = 4;
inline constexpr int ShortJingleMs = 30;
inline constexpr int LongJingleTones = 5;
inline constexpr int LongJingleMs = 50;
inline constexpr int JingleHz(int i) { return 500 + 60 * i; }

// The banner's hint switches off once this many mouse moves over its margin were counted.
inline constexpr int BannerHintMoves = 4;

} // namespace sumstack::ui
