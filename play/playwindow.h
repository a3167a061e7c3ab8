#pragma once

#include "engine/core/appstate.h"
#include "play/controls.h"
#include "play/playlayout.h"
#include "engine/core/playsurface.h"

#include <QMargins>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QPlainTextEdit;
class QPushButton;

namespace sumstack {

class InstructionsPanel;

// The background music as the play window drives it; an empty operation is silent.
struct MusicHooks {
    std::function<void()> play;
    std::function<void()> stop;
    std::function<void()> rewind;
};

// The window in which one game runs. It owns the surfaces the engine paints on, paints
// the frame around them in the operation's shades, and turns every key, mouse and button
// event into the one-byte flags of AppState that the engine polls. Once shown, visible
// and painted, it runs the game (SetGameRunner) from the event loop's idle moment; the
// game blocks and keeps the window alive by processing pending messages, so every handler
// here runs nested inside it. When the game returns the window hides, and hiding opens
// the high-score window for the operation played.
class PlayWindow : public QWidget, public PlaySurface {
    Q_OBJECT
public:
    explicit PlayWindow(AppState& state, QWidget* parent = nullptr);
    ~PlayWindow() override;

    // What the idle moment after showing runs: the whole game, one blocking call.
    void SetGameRunner(std::function<void()> runner);
    // Shows the high-score window and brings it to the front; called on hide when a game
    // of operation 1..4 has been chosen.
    void SetHighScoreHook(std::function<void()> showHighScores);
    // Play, Stop and Rewind of the background music.
    void SetMusic(MusicHooks music);
    // The main menu, whose state and outer size place the play window in partial mode.
    void SetMainMenu(QWidget* mainMenu);
    // Run first thing on every show: re-arms the main menu's banner hint.
    void SetShowHook(std::function<void()> onShow);
    // The clock that stamps the music's start; the local time of day by default.
    void SetClock(std::function<ClockReading()> clock);

    // Places every control for the screen class and mode, and gives the window its border
    // and size: frameless and maximised at 0,0 in full-screen mode, sizeable and sized by
    // the partial-screen formulas otherwise. Call it while the window is hidden.
    void LayOutPlayWindow();

    // The idle handler: runs the game once per showing, only while the window is visible
    // and has been painted, and never while a game runs; then stops the music and hides.
    void StartGameWhenIdle();
    bool GameRunning() const { return m_gameRunning; }

    void TogglePause();
    // Once the engine has declared the game over (mark 3), asks it to leave.
    void CheckGameOverMark();
    void RequestExit();
    void ToggleInstructions();
    // Fills the instructions panel for Operation and Language and shows it.
    void FillInstructions();

    // PlaySurface
    void FillRect(Canvas canvas, int x0, int y0, int x1, int y1, Rgb colour) override;
    void FillPolygon(Canvas canvas, std::span<const Point> points, Rgb colour) override;
    void DrawText(
        Canvas canvas, int x, int y, std::string_view utf8, const TextStyle& style) override;
    void SetCaption(Control control, std::string_view utf8) override;
    std::string Caption(Control control) const override;
    void SetColour(Control control, Rgb background) override;
    void SetFontColour(Control control, Rgb colour) override;
    void SetFontSize(Control control, int pointSize) override;
    void SetVisible(Control control, bool visible) override;
    int GameOverMark() const override { return m_gameOverMark; }
    void SetGameOverMark(int mark) override { m_gameOverMark = mark; }
    void FocusHolder() override;
    void MusicPlay() override;
    void MusicStop() override;
    void MusicRewind() override;

    const ImageCanvas& CanvasOf(Canvas canvas) const;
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
    Panel* MakePanel(const char* name, QRect place, QWidget* parent = nullptr);
    CanvasView* MakeImage(const char* name, QRect place, QWidget* parent = nullptr);
    QPushButton* MakeButton(const char* name, QRect place);
    void WireButtons();

    // Events, named as the window's handlers.
    void FormShow();
    void FormHide();
    void FormClose();
    void FormResize();
    void FormDeactivate();
    void FormKeyDown(const QKeyEvent& event);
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
    void PlaceFrame(const Frame& frame);
    void SetFrameWidth(int width);
    void RefitFrame();
    QMargins FrameMargins() const;
    void ApplyPlace(QWidget* control, const Place& place);
    void SetImage3Size(Size size);

    void SetPauseCaption();
    void SetProceedCaption();
    void ProcessMessages();
    Panel* PanelOf(Control control) const;
    CanvasView* ViewOf(Canvas canvas) const;
    bool IsInstructionsOpen() const;

    AppState& m_state;
    std::function<void()> m_runner;
    std::function<void()> m_showHighScores;
    std::function<void()> m_onShow;
    std::function<ClockReading()> m_clock;
    MusicHooks m_music;
    QPointer<QWidget> m_mainMenu;

    std::array<QWidget*, PlayControlCount> m_controls {};
    Panel* m_panel2 = nullptr;
    CanvasView* m_image3 = nullptr;
    CanvasView* m_image12 = nullptr;
    Panel* m_panel1 = nullptr;
    CanvasView* m_image2 = nullptr;
    CanvasView* m_image13 = nullptr;
    std::array<CanvasView*, 4> m_plates {}; // Image1, Image7, Image5, Image6
    Panel* m_panel3 = nullptr;
    Panel* m_panel5 = nullptr;
    Panel* m_panel6 = nullptr;
    Panel* m_panel7 = nullptr;
    Panel* m_panel8 = nullptr;
    QPushButton* m_bitBtn1 = nullptr;
    QPushButton* m_bitBtn2 = nullptr;
    QPushButton* m_bitBtn3 = nullptr;
    QPushButton* m_bitBtn4 = nullptr;
    InstructionsPanel* m_panel4 = nullptr;
    Panel* m_label1008 = nullptr;
    Panel* m_label1009 = nullptr;
    Panel* m_label1010 = nullptr;
    Panel* m_label1011 = nullptr;
    QPlainTextEdit* m_memo1 = nullptr;

    int m_gameOverMark = 0;
    QTimer m_idle;
    bool m_startArmed = false; // shown since the last game
    bool m_painted = false; // painted since the last show
    bool m_gameRunning = false;
    QWidget* m_pressedOn = nullptr; // left button went down here; a release here clicks

    std::optional<Frame> m_wantedFrame; // partial mode, normal state
    QMargins m_fittedMargins;
    QSize m_requestedSize;
    bool m_requestedMaximised = false;
};

} // namespace sumstack
