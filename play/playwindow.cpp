/*
 * Runs one game per showing of the window and turns window events into flags in AppState. FormShow
 * resets the state and arms the start; StartGameWhenIdle, fired by a zero timer once the window is
 * painted, calls the runner, which blocks until the game ends, and then hides the window, so that
 * FormHide can open the high scores. While the runner blocks, handlers run nested through
 * processed events, so they ask the game to stop with abortGame and exitRequested rather than
 * ending it themselves.
 */
#include "play/playwindow.h"

#include "engine/core/console.h"
#include "play/instructionspanel.h"
#include "play/instructiontexts.h"
#include "play/playtexts.h"
#include "widgets/fonts.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>

namespace sumstack::play {

namespace {
    QString FromUtf8(std::string_view text)
    {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }

    // Resets a flag when the game returns, however it returns.
    struct RunningGuard {
        bool& running;
        explicit RunningGuard(bool& flag)
            : running(flag)
        {
            running = true;
        }
        ~RunningGuard() { running = false; }
    };
}

PlayWindow::PlayWindow(
    AppState& state, engine::Console& console, engine::Music& music, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_state(state)
    , m_console(console)
    , m_music(music)
    , m_frame(*this)
{
    widgets::InstallFontSubstitutions();
    setObjectName(QStringLiteral("playform"));
    // A secondary window: closing it hides it and must not end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Sumstack 3.1"));
    setFont(widgets::PixelFont("MS Sans Serif", 11));
    setCursor(Qt::IBeamCursor);
    setAutoFillBackground(true);
    QPalette navy = palette();
    navy.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
    setPalette(navy);
    resize(792, 545);
    // Order matters: WireButtons looks up the controls BuildControls has made, and the loop below
    // reaches just the children that exist by then. A widget added later gets no event filter and
    // inherits the window's I-beam cursor.
    BuildControls();
    WireButtons();
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
        child->setCursor(Qt::ArrowCursor);
    }
    m_idle.setSingleShot(true);
    m_idle.setInterval(0);
    connect(&m_idle, &QTimer::timeout, this, &PlayWindow::StartGameWhenIdle);
}

PlayWindow::~PlayWindow() = default;

void PlayWindow::SetGameRunner(std::function<void()> runner) { m_runner = std::move(runner); }

void PlayWindow::SetHighScoreHook(std::function<void()> showHighScores)
{
    m_showHighScores = std::move(showHighScores);
}

void PlayWindow::SetMainMenu(QWidget* mainMenu) { m_mainMenu = mainMenu; }

void PlayWindow::SetShowHook(std::function<void()> onShow) { m_onShow = std::move(onShow); }

void PlayWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous()) // a window restored by the window system is not shown anew
        FormShow();
}

void PlayWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        FormHide();
}

void PlayWindow::closeEvent(QCloseEvent* event)
{
    FormClose();
    QWidget::closeEvent(event); // accepted: the window hides
}

void PlayWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_frame.Refit();
    // Only a resize the window did not ask for itself counts: the user's, or the window
    // system's once the window is up. Those the show and the instructions make are part of
    // the game's own screen.
    if (!isVisible() || !m_painted || m_frame.Requested(event->size()))
        return;
    FormResize();
}

void PlayWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    m_frame.Refit();
}

void PlayWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_painted) {
        m_painted = true;
        m_frame.Refit();
    }
    if (m_startArmed && !m_gameRunning && !m_idle.isActive())
        m_idle.start();
}

void PlayWindow::FormShow()
{
    if (m_onShow)
        m_onShow();
    m_state.playWindowDeactivated = 0;
    setWindowTitle(FromUtf8(PlayTextsFor(m_state.language).title));
    SizeForShow();
    PaintDecoration();
    ApplyTexts();
    PanelAt(PlayControl::Label1009)->hide();
    PanelAt(PlayControl::Label1008)->hide();
    Instructions()->hide();
    FocusHolder();
    m_panels->SetGameOverMark(0);
    m_state.paused = 0;
    m_state.keys.Clear();
    m_startArmed = true;
    m_painted = false;
    // The timer may fire before the first paint; StartGameWhenIdle then returns with the start
    // still armed, and paintEvent starts the timer again.
    m_idle.start();
    ClearSurfaces();
}

void PlayWindow::FormHide()
{
    m_state.highScoreSingleTable = 1;
    const int op = static_cast<int>(m_state.operation);
    if (op >= 1 && op <= 4 && m_showHighScores)
        m_showHighScores();
}

void PlayWindow::FormClose() { RequestExit(); }

// Losing activation aborts the game without setting exitRequested, unlike RequestExit;
// playWindowDeactivated is cleared by the next FormShow.
void PlayWindow::FormDeactivate()
{
    m_state.highScoreSingleTable = 1;
    StopMusic();
    m_state.abortGame = 1;
    m_state.playWindowDeactivated = 1;
}

// Two toggles leave paused as it was, 0 to 1 to 0, unless an event processed between them changes
// it. After game over neither toggles, but CheckGameOverMark still asks the game to leave.
void PlayWindow::FormResize()
{
    TogglePause();
    TogglePause();
    m_state.timingDisturbed = 1;
}

void PlayWindow::StartGameWhenIdle()
{
    if (!isVisible() || m_gameRunning || !m_startArmed || !m_painted)
        return; // a later paint arms the idle moment again
    // Disarmed before the runner starts, so one showing yields one game; the next FormShow arms it
    // again.
    m_startArmed = false;
    FocusHolder();
    if (m_state.musicOn == 1) {
        m_music.Play();
        m_state.musicStartTime = m_console.GetTime();
    }
    {
        // The block ends the guard before hide(), so GameRunning() is already false when that hide
        // leads FormHide to call the high-score hook.
        RunningGuard guard(m_gameRunning);
        if (m_runner)
            m_runner();
    }
    StopMusic();
    // If closing hid the window during the game, Qt sends no second hide event here, so the hook
    // is not run twice.
    hide();
}

// A value of paused other than 1 counts as running. After game over the toggle is skipped and the
// call just asks the game to leave.
void PlayWindow::TogglePause()
{
    if (!GameOver()) {
        if (m_state.paused == 1) {
            m_state.paused = 0;
            SetPauseCaption();
            if (m_state.screenClass.height < 600)
                Instructions()->hide();
            ProcessMessages();
        } else {
            m_state.paused = 1;
            SetProceedCaption();
            ProcessMessages();
            m_state.timingDisturbed = 1;
        }
    }
    CheckGameOverMark();
}

void PlayWindow::CheckGameOverMark()
{
    if (GameOver()) {
        m_state.exitRequested = 1;
        m_state.abortGame = 1;
    }
}

void PlayWindow::RequestExit()
{
    m_state.exitRequested = 1;
    StopMusic();
    m_state.abortGame = 1;
}

void PlayWindow::StopMusic()
{
    if (m_state.musicOn != 1)
        return;
    m_music.Stop();
    m_music.Rewind();
}

// isHidden reads the panel's own state, so the answer does not depend on whether the window itself
// is on screen.
bool PlayWindow::IsInstructionsOpen() const { return !Instructions()->isHidden(); }

// Closing ends with CheckGameOverMark, so after game over it asks the game to leave; opening sets
// no such flag.
void PlayWindow::ToggleInstructions()
{
    if (IsInstructionsOpen()) {
        m_state.paused = 0;
        if (!GameOver())
            SetPauseCaption();
        ProcessMessages();
        Instructions()->hide();
        CheckGameOverMark();
        return;
    }
    m_state.paused = 1;
    SetProceedCaption(); // also after game over
    ProcessMessages();
    m_state.timingDisturbed = 1;
    const int frameWidth = frameGeometry().width();
    // With a 736 wide frame on 800x600 partial, 736 is below round(800 x 0.97) = 776, so the width
    // becomes round(800 x 0.95) + 1 = 761. At the next opening 761 is still below 776 and the same
    // width is set again.
    if (const auto widened
        = InstructionsWidth(m_state.screenClass, m_state.screenMode, frameWidth)) {
        // Set through m_frame so that resizeEvent can tell this resize from the user's and does
        // not call FormResize.
        m_frame.SetWidth(*widened);
        if (m_state.screenClass.height == 600 && m_state.screenMode == ScreenMode::Partial) {
            Instructions()->move(WidenedInstructionsLeft, Instructions()->y());

            Instructions()->show();
        }
    }
    FillInstructions();
}

void PlayWindow::FillInstructions()
{
    Instructions()->Fill(m_state.operation, m_state.language, m_state.colourScheme);
    if (const auto title = InstructionsTitle(m_state.operation, m_state.language))
        setWindowTitle(FromUtf8(*title));
}

void PlayWindow::ApplyTexts()
{
    const PlayTexts& texts = PlayTextsFor(m_state.language);
    PanelAt(PlayControl::Panel5)->SetCaption(FromUtf8(texts.level));
    PanelAt(PlayControl::Panel6)->SetCaption(FromUtf8(texts.score));
    PanelAt(PlayControl::Panel8)->SetCaption(FromUtf8(texts.still));
    ButtonAt(PlayControl::BitBtn2)->setText(FromUtf8(texts.exit));
    PanelAt(PlayControl::Panel7)->SetCaption(FromUtf8(texts.next));
    ButtonAt(PlayControl::BitBtn3)->setText(FromUtf8(texts.instructions));
    ButtonAt(PlayControl::BitBtn1)->setText(FromUtf8(texts.pause));
}

void PlayWindow::SetPauseCaption()
{
    ButtonAt(PlayControl::BitBtn1)->setText(FromUtf8(PlayTextsFor(m_state.language).pause));
}

void PlayWindow::SetProceedCaption()
{
    ButtonAt(PlayControl::BitBtn1)->setText(FromUtf8(PlayTextsFor(m_state.language).proceed));
}

// Handlers run inside this call and may change paused, the captions or the instructions panel, so
// callers cannot count on values read before it.
void PlayWindow::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void PlayWindow::FocusHolder() { m_memo1->setFocus(Qt::OtherFocusReason); }

// The cast is unchecked, here and in the three lookups below: the control asked for must have been
// stored with that widget type.
widgets::Panel* PlayWindow::PanelAt(PlayControl control) const
{
    return static_cast<widgets::Panel*>(m_controls[size_t(control)]);
}

widgets::CanvasView* PlayWindow::ImageAt(PlayControl control) const
{
    return static_cast<widgets::CanvasView*>(m_controls[size_t(control)]);
}

QPushButton* PlayWindow::ButtonAt(PlayControl control) const
{
    return static_cast<QPushButton*>(m_controls[size_t(control)]);
}

InstructionsPanel* PlayWindow::Instructions() const
{
    return static_cast<InstructionsPanel*>(m_controls[size_t(PlayControl::Panel4)]);
}

} // namespace sumstack::play
