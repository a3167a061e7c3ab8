#include "app/session.h"

#include "app/shutdownsignals.h"
#include "app/splash/splashwindow.h"
#include "app/startdialog/startdialog.h"
#include "app/startuptime.h"
#include "engine/game/game.h"
#include "engine/render/wellrenderer.h"
#include "info/infowindow.h"
#include "play/audio/sdlspeaker.h"
#include "play/console/qtconsole.h"
#include "play/music/fluidmusic.h"
#include "play/playlayout.h"
#include "play/playwindow.h"
#include "play/widgets/fonts.h"
#include "scores/datafile.h"
#include "scores/window/highscorewindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>

namespace sumstack::app {

// How long the start-up waits at most for the window system to put the splash up.
constexpr uint32_t SplashMapWaitMs = 1000;

struct Session::RealDevices {
    audio::SdlSpeaker speaker;
    QtConsole console { speaker };
    std::unique_ptr<music::FluidMusic> music = music::MakeBackgroundMusic(&speaker);
};

Session::Session(engine::ConsoleDevice* device)
    : Session(Devices { device, nullptr, {}, {} })
{
}

Session::Session(Devices devices)
    : m_real(devices.console ? nullptr : std::make_unique<RealDevices>())
    , m_device(devices.console ? *devices.console : m_real->console)
    , m_music(devices.music ? *devices.music
              : m_real      ? static_cast<engine::Music&>(*m_real->music)
                            : m_silence)
    , m_wrapCanvas(std::move(devices.canvas))
    , m_screenSize(devices.screen)
    , m_console(m_state, m_device)
{
}

Session::~Session() = default;

void Session::Step(std::string_view step)
{
    if (m_stepHook)
        m_stepHook(step);
}

std::optional<std::string> Session::Load()
{
    m_state.startUpClockStart = m_console.GetTime();
    m_state.operation = Operation::None;
    if (const auto error = scores::LoadDataFile(m_state, m_book))
        return error->message;
    scores::ValidateSettings(m_state);
    QSize screen = m_screenSize.value_or(QSize(800, 600));
    if (!m_screenSize)
        if (const QScreen* primary = QGuiApplication::primaryScreen())
            screen = primary->size();
    m_state.screenClass = SnapScreenClass(screen.width(), screen.height());
    m_state.musicOn = 0;
    m_state.soundEffectsOn = 1;
    QCoreApplication::setApplicationName(QStringLiteral("Sumstack"));
    return std::nullopt;
}

std::optional<std::string> Session::CreateWindows()
{
    widgets::InstallFontSubstitutions();
    CreateMainMenu();
    CreateSplash();
    if (auto error = CreateHiddenWindows())
        return error;
    CreateStartDialog();
    MeasureStartUp();
    ShowStartDialog();
    return std::nullopt;
}

void Session::BuildWindows()
{
    widgets::InstallFontSubstitutions();
    CreatePlayWindow();
    m_highScoreWindow = std::make_unique<scores::HighScoreWindow>(m_state, m_book, *this);
    m_highScoreWindow->SetNoSound([this] { m_console.NoSound(); });
}

void Session::CreatePlayWindow()
{
    m_playWindow = std::make_unique<play::PlayWindow>(m_state, m_console, m_music);
    engine::WellCanvas& windowCanvas = m_playWindow->EngineCanvas();
    engine::WellCanvas& canvas = m_wrapCanvas ? m_wrapCanvas(windowCanvas) : windowCanvas;
    engine::Panels& panels = m_playWindow->EnginePanels();
    m_renderer
        = std::make_unique<engine::WellRenderer>(m_state, canvas, panels, m_console, m_music);
    m_engine = std::make_unique<engine::Engine>(
        engine::Engine { m_state, m_console, *m_renderer, m_random, panels, m_music });
    m_console.SetFocusHook([this] { m_playWindow->FocusHolder(); });
    m_playWindow->SetGameRunner([this] {
        engine::RunGame(*m_engine);
        if (m_shutDownRequested) // the game ended for the shut-down: finish it from the loop
            QTimer::singleShot(0, m_playWindow.get(), [this] { FinishShutDown(); });
    });
    m_playWindow->SetHighScoreHook([this] { ShowHighScores(); });
    m_playWindow->SetMainMenu(m_mainWindow);
}

void Session::CreateMainMenu()
{
    // The main menu (ui::MainMenu) is created here and laid out with LayOutMainMenu.
    Step("TForm1 created");
}

void Session::CreateSplash()
{
    m_splash = std::make_unique<SplashWindow>(m_state);
    Step("TForm5 created");
    m_splash->Prepare();
    m_splash->show();
    // The other windows are built only once the splash is on the screen: the window
    // system takes a moment to map it, and a paint before that would be lost.
    const uint32_t deadline = m_device.TickCount() + SplashMapWaitMs;
    while (!m_splash->Exposed() && static_cast<int32_t>(m_device.TickCount() - deadline) < 0)
        m_console.PumpDelay(5);
    m_splash->repaint();
    m_console.PumpDelay(1);
    Step("splash shown");
}

std::optional<std::string> Session::CreateHiddenWindows()
{
    m_infoWindow = std::make_unique<info::InfoWindow>(m_state);
    BringSplashToFront();
    m_infoWindow->hide();
    Step("TForm2 created");

    CreatePlayWindow();
    // The play window opens the background music as it is made; without it the program
    // cannot go on.
    if (m_real)
        if (const auto error = m_real->music->Open())
            return error->message;
    BringSplashToFront();
    m_playWindow->hide();
    Step("Tplayform created");

    m_highScoreWindow = std::make_unique<scores::HighScoreWindow>(m_state, m_book, *this);
    m_highScoreWindow->SetNoSound([this] { m_console.NoSound(); });
    m_highScoreWindow->hide(); // its creation brought the splash to the front
    Step("TFormHS created");

    // The level chooser (ui::LevelChooser) is created here.
    Step("TKiesNivAdd created");
    return std::nullopt;
}

void Session::CreateStartDialog()
{
    m_startDialog = std::make_unique<StartDialog>(m_state, *this);
    m_startDialog->Place();
    Step("TForm3 created");
}

void Session::MeasureStartUp()
{
    m_state.slowMachine = 0;
    m_state.startUpClockEnd = m_console.GetTime();
    if (StartUpSeconds(m_state.startUpClockStart, m_state.startUpClockEnd) >= SlowStartSeconds) {
        m_state.slowMachine = 1;
        m_startDialog->ShowNotice(TextFor(SlowStartNotice, m_state.language));
    }
}

void Session::ShowStartDialog()
{
    m_startDialog->show();
    m_startDialog->raise();
    m_startDialog->activateWindow();
    HideSplash();
    Step("TForm3 shown");
}

std::optional<std::string> Session::Save()
{
    if (m_saved)
        return std::nullopt;
    m_saved = true;
    if (const auto error = scores::SaveDataFile(m_state, m_book))
        return error->message;
    return std::nullopt;
}

int Session::Run()
{
    QApplication::setQuitOnLastWindowClosed(false);
    m_signals = std::make_unique<ShutDownSignals>([this](int) { RequestShutDown(); });
    if (const auto error = Load()) {
        ShowFatalError(*error);
        return 1;
    }
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    QObject::connect(app, &QGuiApplication::commitDataRequest, app,
        [this](QSessionManager&) { RequestShutDown(); });
    QObject::connect(
        app, &QCoreApplication::aboutToQuit, app, [this] { CommitPendingHighScore(); });
    if (const auto error = CreateWindows()) {
        ShowFatalError(*error);
        return 1;
    }
    if (!m_shutDownRequested) // a signal during the start-up already ended the run
        QApplication::exec();
    CommitPendingHighScore();
    if (const auto error = Save()) {
        ShowFatalError(*error);
        return 1;
    }
    return 0;
}

void Session::RequestShutDown()
{
    if (m_shutDownRequested)
        return;
    m_shutDownRequested = true;
    if (m_playWindow && m_playWindow->GameRunning()) {
        m_playWindow->RequestExit(); // the game returns at its next step, then we finish
        return;
    }
    FinishShutDown();
}

void Session::FinishShutDown()
{
    CommitPendingHighScore();
    if (m_mainWindow)
        m_mainWindow->close();
    QCoreApplication::exit(0);
}

void Session::CommitPendingHighScore()
{
    if (m_highScoreWindow)
        m_highScoreWindow->CommitPendingEntry();
}

void Session::ShowLevelChooser() { }

void Session::ShowPlayWindow()
{
    m_playWindow->LayOutPlayWindow();
    m_playWindow->show();
}

// After a game HighScoreSingleTable is 1 and the table of Operation opens with the
// game's result; the main menu's high-scores button sets it to 0 to browse the tables.
void Session::ShowHighScores() { m_highScoreWindow->Open(); }

void Session::ShowInformation(int page)
{
    if (m_shutDownRequested)
        return;
    m_infoWindow->ShowInfoWindow(m_mainWindow ? m_mainWindow->frameGeometry() : QRect());
    m_infoWindow->SelectPage(static_cast<info::InfoPage>(page));
}

void Session::BringMainMenuToFront()
{
    if (!m_mainWindow) {
        // Until the main menu exists, the run ends where it would return to it.
        RequestShutDown();
        return;
    }
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
}

void Session::BringSplashToFront()
{
    if (!m_splash)
        return;
    m_splash->show();
    m_splash->raise();
    Step("splash in front");
}

void Session::HideSplash()
{
    if (m_splash)
        m_splash->hide();
}

void Session::MainMenuSoundOff(Caption)
{
    // The main menu's sound controls are switched off here (BitBtn6, BitBtn17, the items).
}

void Session::MainMenuSoundOn(Caption, Caption)
{
    // The main menu's sound controls are switched on again here.
}

void Session::HideMainMenu()
{
    if (m_mainWindow)
        m_mainWindow->hide();
}

void Session::ShowMainMenu()
{
    if (m_mainWindow)
        m_mainWindow->show();
}

void Session::LayOutMainMenu()
{
    // The main menu lays itself out here (LayOutMainMenu).
}

void Session::PlaceMainMenuPartial(const WindowRect& rect)
{
    if (!m_mainWindow)
        return;
    m_mainWindow->setWindowFlag(Qt::FramelessWindowHint, false);
    m_mainWindow->setWindowState(Qt::WindowNoState);
    m_mainWindow->resize(rect.width, rect.height);
    m_mainWindow->move(rect.left, rect.top);
}

void Session::SetPlayWellPicture(int width, int height)
{
    if (QWidget* image3 = m_playWindow->ControlWidget(play::PlayControl::Image3))
        image3->resize(width, height);
}

void Session::LayOutScoresWindow() { m_highScoreWindow->LayOutScoresWindow(); }

void Session::LayOutPlayWindow()
{
    m_playWindow->LayOutPlayWindow();
    if (!m_mainWindow && !m_shutDownRequested) {
        // Until the main menu exists, the dialog leads straight to one game of Adding from
        // level 1; its end ends the run.
        m_state.operation = Operation::Adding;
        m_state.level = 1;
        QTimer::singleShot(0, m_playWindow.get(), [this] { ShowPlayWindow(); });
    }
}

void Session::DefaultBeep() { m_device.SystemBeep(); }

void ShowFatalError(const std::string& message)
{
    QMessageBox box(QMessageBox::Critical, "Application Error", QString::fromStdString(message),
        QMessageBox::Ok);
    box.exec();
}

} // namespace sumstack::app
