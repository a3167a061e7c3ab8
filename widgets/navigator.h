#pragma once

namespace sumstack::widgets {

// The moves from one window to another. A window asks for them; the session, which owns
// every window, carries them out. Window tests hand in a recorder instead. Each call reads
// what it needs from AppState (Operation, Level, HighScoreSingleTable) as the asking
// window left it.
class Navigator {
public:
    virtual ~Navigator() = default;

    // The level chooser, prepared for Operation by the main menu, is shown.
    virtual void ShowLevelChooser() = 0;
    // A valid starting level is in Level: the play window is shown and starts the game.
    virtual void ShowPlayWindow() = 0;
    // The high-score window in the mode HighScoreSingleTable gives (1: the table of
    // Operation only, as after a game; 0: browsing the four tables).
    virtual void ShowHighScores() = 0;
    // The information window on one of its pages, counted from 1.
    virtual void ShowInformation(int page) = 0;
    // The main menu comes to the front (a chooser cancelled, a high-score window hidden).
    virtual void BringMainMenuToFront() = 0;
    // Windows created during start-up keep the splash window in front.
    virtual void BringSplashToFront() = 0;
};

} // namespace sumstack::widgets
