#include "app/session.h"

#include "engine/game/game.h"
#include "play/widgets/fonts.h"
#include "engine/render/wellrenderer.h"
#include "play/audio/sdlspeaker.h"
#include "play/console/qtconsole.h"
#include "play/playlayout.h"
#include "play/playwindow.h"
#include "play/widgets/programlook.h"
#include "scores/datafile.h"
#include "ui/chooser/levelchooser.h"
#include "ui/mainmenu/mainmenu.h"
#include "scores/window/highscorewindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

namespace sumstack::app {

namespace {

    ScreenClass MeasureScreen()
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize size = screen ? screen->size() : QSize(800, 600);
        return SnapScreenClass(size.width(), size.height());
    }

    // The main menu's jingles and beeps on the session's console.
    class ConsoleSounds : public ui::MenuSounds {
    public:
        ConsoleSounds(engine::Console& console, engine::ConsoleDevice& device)
            : m_console(console)
            , m_device(device)
        {
        }
        void Sound(uint16_t hz) override { m_console.Sound(hz); }
        void BusyDelay(uint32_t ms) override { m_console.BusyDelay(ms); }
        void NoSound() override { m_console.NoSound(); }
        void SystemBeep() override { m_device.SystemBeep(); }

    private:
        engine::Console& m_console;
        engine::ConsoleDevice& m_device;
    };

    void InstallLook()
    {
        if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
            widgets::InstallProgramLook(*application);
    }

} // namespace

struct Session::RealDevices {
    audio::SdlSpeaker speaker;
    QtConsole console { speaker };
};

Session::Session(engine::ConsoleDevice* device)
    : Session(Devices { device, nullptr, {} })
{
}

Session::Session(Devices devices)
    : m_real(devices.console ? nullptr : std::make_unique<RealDevices>())
    , m_device(devices.console ? *devices.console : m_real->console)
    , m_music(devices.music ? *devices.music : m_silence)
    , m_wrapCanvas(std::move(devices.canvas))
    , m_console(m_state, m_device)
{
}

Session::~Session() = default;

std::optional<std::string> Session::Load()
{
    m_state.startUpClockStart = m_console.GetTime();
    m_state.operation = Operation::None;
    if (const auto error = scores::LoadDataFile(m_state, m_book))
        return error->message;
    scores::ValidateSettings(m_state);
    m_state.screenClass = MeasureScreen();
    m_state.musicOn = 0;
    m_state.soundEffectsOn = 1;
    return std::nullopt;
}

void Session::CreateWindows()
{
    BuildWindows();
    // Until the start-up dialog exists the main menu opens directly.
    m_mainMenu->LayOutMainMenu();
    m_mainMenu->show();
    m_mainMenu->raise();
    m_mainMenu->activateWindow();
}

void Session::BuildWindows()
{
    widgets::InstallFontSubstitutions();
    InstallLook();
    // The windows in their start-up order: the main menu first, the level chooser last.
    m_menuSounds = std::make_unique<ConsoleSounds>(m_console, m_device);
    m_mainMenu = std::make_unique<ui::MainMenu>(m_state, *this, *m_menuSounds);
    m_mainMenu->SetClosedHook([] { QCoreApplication::quit(); });

    m_playWindow = std::make_unique<play::PlayWindow>(m_state, m_console, m_music);
    engine::WellCanvas& windowCanvas = m_playWindow->EngineCanvas();
    engine::WellCanvas& canvas = m_wrapCanvas ? m_wrapCanvas(windowCanvas) : windowCanvas;
    engine::Panels& panels = m_playWindow->EnginePanels();
    m_renderer
        = std::make_unique<engine::WellRenderer>(m_state, canvas, panels, m_console, m_music);
    m_engine = std::make_unique<engine::Engine>(
        engine::Engine { m_state, m_console, *m_renderer, m_random, panels, m_music });
    m_console.SetFocusHook([this] { m_playWindow->FocusHolder(); });
    m_playWindow->SetGameRunner([this] { engine::RunGame(*m_engine); });
    m_playWindow->SetHighScoreHook([this] { ShowHighScores(); });
    m_playWindow->SetMainMenu(m_mainMenu.get());
    m_playWindow->SetShowHook([this] { m_mainMenu->ResetBannerHint(); });
    m_highScoreWindow = std::make_unique<scores::HighScoreWindow>(m_state, m_book, *this);
    m_highScoreWindow->SetNoSound([this] { m_console.NoSound(); });

    m_chooser = std::make_unique<ui::LevelChooser>(m_state, *this, *m_menuSounds);
    m_chooser->SetMainMenu(m_mainMenu.get());
    m_mainMenu->SetChooser(m_chooser.get());
}

std::optional<std::string> Session::Save()
{
    if (const auto error = scores::SaveDataFile(m_state, m_book))
        return error->message;
    return std::nullopt;
}

int Session::Run()
{
    QApplication::setApplicationName("Sumstack");
    QApplication::setQuitOnLastWindowClosed(false);
    InstallLook();
    if (const auto error = Load()) {
        ShowFatalError(*error);
        return 1;
    }
    CreateWindows();
    QApplication::exec();
    // However the loop ended, a name being typed is kept with the tables.
    if (m_highScoreWindow)
        m_highScoreWindow->CommitPendingEntry();
    if (const auto error = Save()) {
        ShowFatalError(*error);
        return 1;
    }
    return 0;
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

void Session::ShowInformation(int) { }

void Session::BringMainMenuToFront()
{
    m_mainMenu->show();
    m_mainMenu->raise();
    m_mainMenu->activateWindow();
}

void Session::BringSplashToFront() { }

void ShowFatalError(const std::string& message)
{
    QMessageBox box(QMessageBox::Critical, "Application Error", QString::fromStdString(message),
        QMessageBox::Ok);
    box.exec();
}

} // namespace sumstack::app
