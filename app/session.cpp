#include "app/session.h"

#include "app/paintorder.h"
#include "app/shutdownsignals.h"
#include "app/splash/splashwindow.h"
#include "app/startdialog/startdialog.h"
#include "app/startuptime.h"
#include "app/textlocale.h"
#include "console/qtconsole.h"
#include "engine/game/game.h"
#include "engine/render/wellrenderer.h"
#include "info/infowindow.h"
#include "play/audio/canberrabell.h"
#include "play/audio/sdlspeaker.h"
#include "play/music/fluidmusic.h"
#include "play/playlayout.h"
#include "play/playwindow.h"
#include "scores/datafile.h"
#include "scores/mergedsave.h"
#include "scores/window/highscorewindow.h"
#include "ui/chooser/levelchooser.h"
#include "ui/mainmenu/mainmenu.h"
#include "ui/mainmenu/mainmenulayout.h"
#include "widgets/desktoparea.h"
#include "widgets/fonts.h"
#include "widgets/programlook.h"
#include "widgets/transient.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>

#include <cstdio>
#include <filesystem>

namespace sumstack::app {

namespace {

    // The main menu's jingles and beeps on the session's console.
    class ConsoleSounds : public ui::MenuSounds {
    public:
        ConsoleSounds(engine::Console& console, engine::ConsoleDevice& device, engine::Music& music)
            : m_console(console)
            , m_device(device)
            , m_music(music)
        {
        }
        void Sound(uint16_t hz) override { m_console.Sound(hz); }
        void BusyDelay(uint32_t ms) override { m_console.BusyDelay(ms); }
        void NoSound() override { m_console.NoSound(); }
        void SystemBeep() override { m_device.SystemBeep(); }
        void MusicSwitchedOn() override { m_music.Prepare(); }

    private:
        engine::Console& m_console;
        engine::ConsoleDevice& m_device;
        engine::Music& m_music;
    };

    void InstallLook()
    {
        if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
            widgets::InstallProgramLook(*application);
    }

    // The look without the icon: the start-up sets the icon once the splash is on its way
    // to the screen.
    void InstallStyle()
    {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            widgets::InstallProgramStyle();
    }

    // The file's full path, for the second line of an error box.
    std::string FullPath(const std::filesystem::path& file)
    {
        std::error_code error;
        const std::filesystem::path full = std::filesystem::absolute(file, error);
        return error ? file.string() : full.lexically_normal().string();
    }

    std::string WithPath(const std::string& message, const std::filesystem::path& file)
    {
        return message + "\n" + FullPath(file);
    }

    void SetCaption(QPushButton* button, Caption caption)
    {
        if (caption)
            button->setText(QString::fromUtf8(caption->data(), qsizetype(caption->size())));
    }

} // namespace

// How long the start-up waits at most for the window system to put the splash up.
constexpr uint32_t SplashMapWaitMs = 1000;
// How long the main menu's paint waits at most for the dialog's.
constexpr int MainMenuPaintWaitMs = 250;

struct Session::RealDevices {
    audio::SdlSpeaker speaker;
    audio::CanberraBell bell;
    QtConsole console { speaker, &bell };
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
        return WithPath(error->message, scores::DataFileName);
    m_loadedTables = m_book.scoreTables;
    scores::ValidateSettings(m_state);
    // The work area: the screen less the panels the desktop keeps for itself, so that a
    // full-screen window of the class leaves none of its rows under a panel.
    QSize screen = m_screenSize.value_or(QSize(800, 600));
    if (!m_screenSize)
        if (const QScreen* primary = QGuiApplication::primaryScreen())
            screen = primary->availableGeometry().size();
    m_state.screenClass = SnapScreenClass(screen.width(), screen.height());
    m_state.musicOn = 0;
    m_state.soundEffectsOn = 1;
    QCoreApplication::setApplicationName(QStringLiteral("Sumstack"));
    return std::nullopt;
}

std::optional<std::string> Session::CreateWindows()
{
    InstallStyle();
    // The splash comes first: the window system maps it while the other windows are
    // built, and it is painted as soon as it is there. None of them shows before the
    // dialog, so the player sees the same order.
    CreateSplash();
    widgets::InstallFontSubstitutions();
    InstallLook(); // the windows' icon, the splash's too
    CreateMainMenu();
    m_mainMenu->winId(); // its window made on the server, with its icon, for its show to map
    PaintSplashOnceMapped();
    if (auto error = CreateHiddenWindows())
        return error;
    CreateStartDialog();
    WaitForSplash();
    MeasureStartUp();
    ShowStartDialog();
    return std::nullopt;
}

void Session::BuildWindows()
{
    widgets::InstallFontSubstitutions();
    InstallLook();
    CreateMainMenu();
    CreatePlayWindow();
    CreateHighScoreWindow();
    CreateLevelChooser();
}

void Session::CreateHighScoreWindow()
{
    m_highScoreWindow = std::make_unique<scores::HighScoreWindow>(m_state, m_book, *this);
    widgets::KeepTransientFor(*m_highScoreWindow, *m_mainMenu);
    m_highScoreWindow->SetNoSound([this] { m_console.NoSound(); });
}

void Session::CreateLevelChooser()
{
    m_chooser = std::make_unique<ui::LevelChooser>(m_state, *this, *m_menuSounds);
    widgets::KeepTransientFor(*m_chooser, *m_mainMenu);
    m_chooser->SetMainMenu(m_mainMenu.get());
    m_mainMenu->SetChooser(m_chooser.get());
}

void Session::CreatePlayWindow()
{
    m_playWindow = std::make_unique<play::PlayWindow>(m_state, m_console, m_music);
    widgets::KeepTransientFor(*m_playWindow, *m_mainMenu);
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
    m_playWindow->SetMainMenu(m_mainMenu.get());
    m_playWindow->SetShowHook([this] { m_mainMenu->ResetBannerHint(); });
}

void Session::CreateMainMenu()
{
    m_menuSounds = std::make_unique<ConsoleSounds>(m_console, m_device, m_music);
    m_mainMenu = std::make_unique<ui::MainMenu>(m_state, *this, *m_menuSounds);
    // Closing the main window ends the message loop; the data file is written after it.
    m_mainMenu->SetClosedHook([] { QCoreApplication::exit(0); });
    m_mainMenu->LayOutMainMenu();
    Step("TForm1 created");
}

void Session::CreateSplash()
{
    m_splash = std::make_unique<SplashWindow>(m_state);
    Step("TForm5 created");
    m_splash->Prepare();
    m_splash->show();
    m_console.ProcessMessages(); // the show goes to the window system now
}

void Session::PaintSplashOnceMapped()
{
    if (m_splashShown)
        return;
    // The window system's expose of the splash paints it.
    m_console.ProcessMessages();
    if (!m_splash->Exposed())
        return;
    m_splashShown = true;
    Step("splash shown");
}

void Session::WaitForSplash()
{
    // Looked at every millisecond, so the start goes on as soon as the splash is there.
    const uint32_t deadline = m_device.TickCount() + SplashMapWaitMs;
    for (PaintSplashOnceMapped(); !m_splashShown; PaintSplashOnceMapped()) {
        if (static_cast<int32_t>(m_device.TickCount() - deadline) >= 0) {
            // The window system never said: painted all the same.
            m_splash->repaint();
            m_console.PumpDelay(1);
            m_splashShown = true;
            Step("splash shown");
            return;
        }
        m_console.PumpDelay(1);
    }
}

std::optional<std::string> Session::CreateHiddenWindows()
{
    m_infoWindow = std::make_unique<info::InfoWindow>(m_state);
    widgets::KeepTransientFor(*m_infoWindow, *m_mainMenu);
    BringSplashToFront();
    m_infoWindow->hide();
    Step("TForm2 created");
    PaintSplashOnceMapped();

    CreatePlayWindow();
    // The play window opens the background music as it is made; without it the program
    // cannot go on. (The synthesizer itself is made when the music is first switched on.)
    if (m_real)
        if (const auto error = m_real->music->Open())
            return WithPath(error->message, error->path);
    BringSplashToFront();
    m_playWindow->hide();
    Step("Tplayform created");
    PaintSplashOnceMapped();

    CreateHighScoreWindow();
    m_highScoreWindow->hide(); // its creation brought the splash to the front
    Step("TFormHS created");
    PaintSplashOnceMapped();

    CreateLevelChooser();
    m_chooser->hide();
    Step("TKiesNivAdd created");
    return std::nullopt;
}

void Session::CreateStartDialog()
{
    m_startDialog = std::make_unique<StartDialog>(m_state, *this);
    widgets::KeepTransientFor(*m_startDialog, *m_mainMenu);
    m_startDialog->Place();
    m_startDialog->winId(); // made on the server now, for its show to map it only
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
    // The main menu's show can open its warning box; no box may open under the splash.
    HideSplash();
    // The dialog in front is drawn first, the main menu behind it a moment later: the
    // dialog takes keys as soon as it stands, without waiting for the main menu's paint.
    PaintAfterFirstPaintOf(*m_mainMenu, *m_startDialog, MainMenuPaintWaitMs);
    m_mainMenu->show(); // the main window, visible behind the dialog
    // While the window manager takes in the main menu, its pictures are drawn: the dialog's
    // show would only wait for the window manager, which holds the server meanwhile.
    m_mainMenu->PaintPicturesAhead();
    m_startDialog->show();
    m_startDialog->raise();
    m_startDialog->activateWindow();
    Step("TForm3 shown");
    m_startDialog->PaintPicturesAhead(); // while the window manager takes in the dialog
}

std::optional<std::string> Session::Save()
{
    if (m_saved)
        return std::nullopt;
    m_saved = true;
    // Another run in the same folder may have saved since this one started: its rows are
    // kept, and this run's rows join them.
    if (const auto error
        = scores::SaveMergedDataFile(m_state, m_book, m_loadedTables, scores::DataFileName))
        return WithPath(error->message, scores::DataFileName);
    return std::nullopt;
}

int Session::Run()
{
    UseUtf8Characters();
    QApplication::setQuitOnLastWindowClosed(false);
    InstallStyle();
    m_signals = std::make_unique<ShutDownSignals>([this](int) { RequestShutDown(); });
    if (const auto error = Load())
        return Fail(*error);
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    QObject::connect(app, &QGuiApplication::commitDataRequest, app,
        [this](QSessionManager&) { RequestShutDown(); });
    QObject::connect(
        app, &QCoreApplication::aboutToQuit, app, [this] { CommitPendingHighScore(); });
    if (const auto error = CreateWindows())
        return Fail(*error);
    if (!m_shutDownRequested) // a signal during the start-up already ended the run
        QApplication::exec();
    CommitPendingHighScore();
    if (const auto error = Save())
        return Fail(*error);
    return 0;
}

int Session::Fail(const std::string& message)
{
    HideSplash(); // the box must not open under it
    InstallLook(); // a failure before the splash: the box still has the program's icon
    std::fputs((FatalErrorLine(message) + "\n").c_str(), stderr);
    std::fflush(stderr);
    QMessageBox box(QMessageBox::Critical, "Application Error", QString::fromStdString(message),
        QMessageBox::Ok);
    m_errorBox = &box;
    box.exec();
    m_errorBox = nullptr;
    return 1;
}

void Session::RequestShutDown()
{
    // Asked to end while a failure is shown: the failure stands, nothing is written.
    if (m_errorBox) {
        m_errorBox->reject();
        return;
    }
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
    if (m_mainMenu)
        m_mainMenu->close();
    QCoreApplication::exit(0);
}

void Session::CommitPendingHighScore()
{
    if (m_highScoreWindow)
        m_highScoreWindow->CommitPendingEntry();
}

void Session::ShowLevelChooser()
{
    m_chooser->show();
    m_chooser->raise();
    m_chooser->activateWindow();
}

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
    m_infoWindow->ShowInfoWindow(m_mainMenu->frameGeometry());
    if (page >= 1 && page <= 5) // 0: the page the window's own show selects
        m_infoWindow->SelectPage(static_cast<info::InfoPage>(page));
}

void Session::BringMainMenuToFront()
{
    m_mainMenu->show();
    m_mainMenu->raise();
    m_mainMenu->activateWindow();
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

void Session::MainMenuSoundOff(Caption soundButton)
{
    m_mainMenu->SoundButton()->setEnabled(false);
    SetCaption(m_mainMenu->SoundButton(), soundButton);
    m_mainMenu->MusicButton()->setEnabled(false);
    m_mainMenu->SoundEffectOnItem()->setEnabled(false);
    m_mainMenu->MusicOnItem()->setEnabled(false);
    m_mainMenu->SoundEffectOnItem()->setChecked(false);
    m_mainMenu->MusicOnItem()->setChecked(false);
    m_mainMenu->SoundEffectsOffItem()->setChecked(true);
    m_mainMenu->MusicOffItem()->setChecked(true);
}

void Session::MainMenuSoundOn(Caption soundButton, Caption musicButton)
{
    m_mainMenu->SoundButton()->setEnabled(true);
    m_mainMenu->MusicButton()->setEnabled(true);
    m_mainMenu->SoundEffectOnItem()->setEnabled(true);
    m_mainMenu->MusicOnItem()->setEnabled(true);
    m_mainMenu->SoundEffectOnItem()->setChecked(true);
    m_mainMenu->SoundEffectsOffItem()->setChecked(false);
    m_mainMenu->MusicOffItem()->setChecked(true);
    m_mainMenu->MusicOnItem()->setChecked(false);
    SetCaption(m_mainMenu->SoundButton(), soundButton);
    SetCaption(m_mainMenu->MusicButton(), musicButton);
}

void Session::HideMainMenu() { m_mainMenu->hide(); }

void Session::ShowMainMenu() { m_mainMenu->show(); }

void Session::LayOutMainMenu() { m_mainMenu->LayOutMainMenu(); }

// LayOutMainMenu has given the partial size already; this keeps the menu's partial-screen
// frame should the window system have placed the window otherwise.
void Session::PlaceMainMenuPartial()
{
    const Frame rect = ui::MainMenuFrame(m_state.screenClass, ScreenMode::Partial);
    m_mainMenu->setWindowState(Qt::WindowNoState);
    const QRect outer = m_mainMenu->frameGeometry();
    if (outer.topLeft() != QPoint(rect.left, rect.top))
        m_mainMenu->move(rect.left, rect.top);
}

void Session::SetPlayWellPicture(int width, int height)
{
    if (QWidget* image3 = m_playWindow->ControlWidget(play::PlayControl::Image3))
        image3->resize(width, height);
}

void Session::LayOutScoresWindow() { m_highScoreWindow->LayOutScoresWindow(); }

void Session::LayOutPlayWindow() { m_playWindow->LayOutPlayWindow(); }

void Session::DefaultBeep() { m_device.SystemBeep(); }

std::string FatalErrorLine(const std::string& message)
{
    std::string line = "sumstack: ";
    std::size_t from = 0;
    for (std::size_t at = message.find('\n'); at != std::string::npos;
         from = at + 1, at = message.find('\n', from)) {
        std::string part = message.substr(from, at - from);
        if (part.ends_with('.'))
            part.pop_back(); // a sentence's full stop, before the path that follows
        line += part + ": ";
    }
    return line + message.substr(from);
}

} // namespace sumstack::app
