#pragma once

#include "engine/core/wellcanvas.h"

#include <string>
#include <string_view>

namespace sumstack::engine {

// The captioned controls the engine writes to.
enum class Control {
    LevelPanel, // Panel5
    ScorePanel, // Panel6
    StillPanel, // Panel8
    LevelUpLabel, // label1011
    BonusLabel, // label1010
    PressKeyLabel, // label1008
    GameOverLabel, // label1009
    PauseButton, // BitBtn1
};

// The Pause button's tag once the game has been declared over; 0 before.
inline constexpr int GameOverTag = 3;

// The panels and captions of the play window as the engine writes them: captions and looks
// of a few controls and the Pause button's tag.
class Panels {
public:
    virtual ~Panels() = default;

    virtual void SetCaption(Control control, std::string_view utf8) = 0;
    virtual std::string Caption(Control control) const = 0;
    virtual void SetColour(Control control, Rgb background) = 0;
    virtual void SetFontColour(Control control, Rgb colour) = 0;
    virtual void SetFontSize(Control control, int pointSize) = 0;
    virtual void SetVisible(Control control, bool visible) = 0;

    // The Pause button's tag: GameOverTag once the game has been declared over, else 0.
    virtual int GameOverMark() const = 0;
    virtual void SetGameOverMark(int mark) = 0;
};

} // namespace sumstack::engine
