#include "app/session.h"

#include "engine/game/game.h"
#include "play/widgets/fonts.h"
#include "engine/render/wellrenderer.h"
#include "play/audio/sdlspeaker.h"
#include "play/console/qtconsole.h"
#include "play/playlayout.h"
#include "play/playwindow.h"
#include "scores/datafile.h"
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
    // Until the menus exist, one game of Adding from level 1 is played; when it is over
    // and the window hides, the program ends.
    m_state.operation = Operation::Adding;
    m_state.level = 1;
    ShowPlayWindow();
}

void Session::BuildWindows()
{
    widgets::InstallFontSubstitutions();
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
    m_highScoreWindow = std::make_unique<scores::HighScoreWindow>(m_state, m_book, *this);
    m_highScoreWindow->SetNoSound([this] { m_console.NoSound(); });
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

void Session::ShowLevelChooser() { }

void Session::ShowPlayWindow()
{
    m_playWindow->LayOutPlayWindow();
    m_playWindow->show();
}

// After a game HighScoreSingleTable is 1 and the table of Operation opens with the
// game's result; the main menu's high-scores button sets it to 0 to browse the tables.
void Session::ShowHighScores() { m_highScoreWindow->Open(); }

void Session::ShowInformation(int) { }

// Until the main menu exists, the program ends where it would return to it.
void Session::BringMainMenuToFront() { QCoreApplication::exit(0); }

void Session::BringSplashToFront() { }

void ShowFatalError(const std::string& message)
{
    QMessageBox box(QMessageBox::Critical, "Application Error", QString::fromStdString(message),
        QMessageBox::Ok);
    box.exec();
}

} // namespace sumstack::app
