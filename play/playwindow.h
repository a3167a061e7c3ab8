#pragma once

#include "engine/core/appstate.h"
#include "engine/core/music.h"
#include "play/playcanvas.h"
#include "play/playlayout.h"
#include "play/playpanels.h"
#include "widgets/canvasview.h"
#include "widgets/fonts.h"
#include "widgets/framefitter.h"
#include "widgets/panel.h"

#include <QMargins>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QPlainTextEdit;
class QPushButton;

namespace sumstack::engine {
class Console;
}

namespace sumstack::play {

class InstructionsPanel;

// The window in which one game runs. It owns the surfaces the engine paints on, paints
// the frame around them in the operation's shades, and turns every key, mouse and button
// event into the one-byte flags of AppState that the engine polls. Once shown, visible
// and painted, it runs the game (SetGameRunner) from the event loop's idle moment; the
// game blocks and keeps the window alive by processing pending messages, so every handler
// here runs nested inside it. When the game returns the window hides, and hiding opens
// the high-score window for the operation played. The engine paints on the window's
// canvas and writes its panels (EngineCanvas, EnginePanels); the window itself only
// forwards input as flags. The music is started, stopped and rewound through music; its
// start is stamped on the console's clock, the one the engine compares it with.
class PlayWindow : public QWidget {
    Q_OBJECT
public:
    PlayWindow(
        AppState& state, engine::Console& console, engine::Music& music, QWidget* parent = nullptr);
    ~PlayWindow() override;

    // What the idle moment after showing runs: the whole game, one blocking call.
    void SetGameRunner(std::function<void()> runner);
    // Shows the high-score window and brings it to the front; called on hide when a game
    // of operation 1..4 has been chosen.
    void SetHighScoreHook(std::function<void()> showHighScores);
    // The main menu, whose state and outer size place the play window in partial mode.
    void SetMainMenu(QWidget* mainMenu);
    // Run first thing on every show: re-arms the main menu's banner hint.
    void SetShowHook(std::function<void()> onShow);

    // Places every control for the screen class and mode, and gives the window its border
    // and size: frameless and maximised at 0,0 in full-screen mode, sizeable and sized by
    // the partial-screen formulas otherwise. Call it while the window is hidden.
    void LayOutPlayWindow();

    // The idle handler: runs the game once per showing, only while the window is visible
    // and has been painted, and never while a game runs; then stops the music and hides.
    void StartGameWhenIdle();
    bool GameRunning() const { return m_gameRunning; }

    void TogglePause();
    // Once the engine has declared the game over (GameOverTag), asks it to leave.
    void CheckGameOverMark();
    void RequestExit();
    void ToggleInstructions();
    // Fills the instructions panel for Operation and Language and shows it.
    void FillInstructions();

    // What the engine paints on and writes to.
    PlayCanvas& EngineCanvas() { return *m_canvas; }
    PlayPanels& EnginePanels() { return *m_panels; }
    const widgets::ImageCanvas& CanvasOf(engine::Canvas canvas) const
    {
        return m_canvas->Of(canvas);
    }

    // Makes the invisible focus holder the active control again.
    void FocusHolder();

    QWidget* ControlWidget(PlayControl control) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildControls();
    void Register(QWidget* widget, PlayControl control);
    widgets::Panel* MakePanel(const char* name, PlayControl control);
    widgets::CanvasView* MakeImage(
        const char* name, PlayControl control, QWidget* parent = nullptr);
    QPushButton* MakeButton(const char* name, PlayControl control);
    void WireButtons();

    // Events, named as the window's handlers.
    void FormShow();
    void FormHide();
    void FormClose();
    void FormResize();
    void FormDeactivate();
    void FormKeyDown(int key); // a Qt key code, the letter by its place (see KeyByPlace)
    void FormKeyPress(const QString& text);
    void ControlMouseDown(QWidget* control, Qt::MouseButton button);
    void ControlClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn5Click();
    bool HandleMouse(QWidget* control, QEvent* event);

    // Show steps.
    void SizeForShow();
    void PaintDecoration();
    void ApplyTexts();
    void ClearSurfaces();

    // Geometry of the outer frame.
    Size MainMenuSize() const;
    bool MainMenuMaximised() const;
    void PlacePartialFrame();
    void ApplyPlace(QWidget* control, const Place& place);
    void SetImage3Size(Size size);

    void SetPauseCaption();
    void SetProceedCaption();
    // Stops the music and rewinds it, when it is on.
    void StopMusic();
    void ProcessMessages();
    bool IsInstructionsOpen() const;
    bool GameOver() const { return m_panels->GameOver(); }

    // The laid-out controls by their place in the layout tables.
    widgets::Panel* PanelAt(PlayControl control) const;
    widgets::CanvasView* ImageAt(PlayControl control) const;
    QPushButton* ButtonAt(PlayControl control) const;
    InstructionsPanel* Instructions() const;

    AppState& m_state;
    engine::Console& m_console;
    engine::Music& m_music;
    std::function<void()> m_runner;
    std::function<void()> m_showHighScores;
    std::function<void()> m_onShow;
    QPointer<QWidget> m_mainMenu;

    std::array<QWidget*, PlayControlCount> m_controls {};
    widgets::CanvasView* m_image2 = nullptr; // the next box, inside Panel1
    QPlainTextEdit* m_memo1 = nullptr; // the focus holder
    std::optional<PlayCanvas> m_canvas;
    std::optional<PlayPanels> m_panels;

    QTimer m_idle;
    bool m_startArmed = false; // shown since the last game
    bool m_painted = false; // painted since the last show
    bool m_gameRunning = false;
    QWidget* m_pressedOn = nullptr; // left button went down here; a release here clicks

    widgets::FrameFitter m_frame;
};

} // namespace sumstack::play
