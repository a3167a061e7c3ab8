#pragma once

#include "app/startdialog/startdialoghost.h"
#include "engine/core/appstate.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/music.h"
#include "engine/core/random.h"
#include "scores/scorebook.h"
#include "widgets/navigator.h"

#include <QSize>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QMessageBox;
class QWidget;

namespace sumstack::engine {
class ConsoleDevice;
class WellCanvas;
class WellRenderer;
}

namespace sumstack::play {
class PlayWindow;
}

namespace sumstack::info {
class InfoWindow;
}

namespace sumstack::scores {
class HighScoreWindow;
}

namespace sumstack::ui {
class LevelChooser;
class MainMenu;
class MenuSounds;
}

namespace sumstack::app {

class ShutDownSignals;
class SplashWindow;
class StartDialog;

// The windows in the order the start-up creates them, by their form classes.
inline constexpr std::string_view CreationOrder[]
    = { "TForm1", "TForm5", "TForm2", "Tplayform", "TFormHS", "TKiesNivAdd", "TForm3" };

// The composition root of one run of the program: the state, the score book, the devices,
// every window, and the moves between the windows. The main routine, the tools and the
// benchmarks all build one. The windows are created once and live as long as the session.
class Session : public widgets::Navigator, public StartDialogHost {
public:
    // The devices a session runs on; each one left null is the real one.
    struct Devices {
        // Qt's event loop with the speaker on SDL audio when null.
        engine::ConsoleDevice* console = nullptr;
        // When null: the background music "Sumstack.mid" on the real console, silence on
        // any other.
        engine::Music* music = nullptr;
        // Given the play window's canvas, what the engine paints on instead (a benchmark's
        // timer in front of it); the window's canvas itself when empty.
        std::function<engine::WellCanvas&(engine::WellCanvas& window)> canvas;
        // The screen's size in pixels; the primary screen's when empty.
        std::optional<QSize> screen;
    };

    explicit Session(engine::ConsoleDevice* device = nullptr);
    explicit Session(Devices devices);
    ~Session() override;

    // Start-up up to the data file: the clock, Operation 0, the data file loaded and its
    // settings validated, the screen class, music off and sound on. A failure carries the
    // message the stop box shows; nothing else has happened then.
    // The message's first line is the error, its second the file's full path.
    std::optional<std::string> Load();
    // Creates every window in order behind the splash window, places the start-up dialog,
    // measures the start-up time, and shows the dialog in front. A failure (the music
    // cannot be opened) carries the message the stop box shows; the start-up stops there.
    std::optional<std::string> CreateWindows();
    // Creates the windows and the engine without showing any window (the tools show the
    // play window themselves).
    void BuildWindows();
    // Writes the data file once; a later call does nothing. Rows another run saved since
    // the start are kept (the save merges, see SaveMergedDataFile). A failure carries the
    // message the stop box shows.
    std::optional<std::string> Save();

    // The whole program after QApplication exists: start-up, the message loop, the
    // shut-down. Returns the exit code (1 after a fatal error, which it has shown).
    int Run();

    // Ends the run the way closing the main menu does: a running game ends as if Exit
    // were chosen, a pending high-score name is committed, the message loop ends. Asking
    // twice does nothing more. While an error box is shown it closes the box: the run
    // ends with the failure (exit code 1) and writes nothing.
    void RequestShutDown();
    bool ShutDownRequested() const { return m_shutDownRequested; }

    // Called with each start-up step as it happens ("TForm1 created", "splash shown").
    void SetStepHook(std::function<void(std::string_view)> hook) { m_stepHook = std::move(hook); }

    AppState& State() { return m_state; }
    scores::ScoreBook& Book() { return m_book; }
    engine::Console& GetConsole() { return m_console; }
    engine::Engine& GetEngine() { return *m_engine; }
    play::PlayWindow& Play() { return *m_playWindow; }
    SplashWindow& Splash() { return *m_splash; }
    StartDialog& Dialog() { return *m_startDialog; }
    info::InfoWindow& Info() { return *m_infoWindow; }
    ui::MainMenu& Menu() { return *m_mainMenu; }
    ui::LevelChooser& Chooser() { return *m_chooser; }
    scores::HighScoreWindow& HighScores() { return *m_highScoreWindow; }

    // Navigator
    void ShowLevelChooser() override;
    void ShowPlayWindow() override;
    void ShowHighScores() override;
    void ShowInformation(int page) override;
    void BringMainMenuToFront() override;
    void BringSplashToFront() override;

    // StartDialogHost
    void HideSplash() override;
    void MainMenuSoundOff(Caption soundButton) override;
    void MainMenuSoundOn(Caption soundButton, Caption musicButton) override;
    void HideMainMenu() override;
    void ShowMainMenu() override;
    void LayOutMainMenu() override;
    void PlaceMainMenuPartial() override;
    void SetPlayWellPicture(int width, int height) override;
    void LayOutScoresWindow() override;
    void LayOutPlayWindow() override;
    void DefaultBeep() override;

private:
    void Step(std::string_view step);
    void CreateMainMenu();
    // Made and shown; the window system maps it while the start goes on.
    void CreateSplash();
    // Between the start-up's steps: lets the splash be painted once it is mapped.
    void PaintSplashOnceMapped();
    // Until the splash is on the screen, or a second at most.
    void WaitForSplash();
    std::optional<std::string> CreateHiddenWindows();
    void CreatePlayWindow();
    void CreateHighScoreWindow();
    void CreateLevelChooser();
    void CreateStartDialog();
    void MeasureStartUp();
    void ShowStartDialog();
    void FinishShutDown();
    // Prints the message on stderr as one line, shows it in the stop box "Application
    // Error" and gives the exit code 1.
    int Fail(const std::string& message);
    void CommitPendingHighScore();

    struct RealDevices;
    std::unique_ptr<RealDevices> m_real;
    engine::ConsoleDevice& m_device;
    engine::NullMusic m_silence;
    engine::Music& m_music;
    std::function<engine::WellCanvas&(engine::WellCanvas&)> m_wrapCanvas;
    std::optional<QSize> m_screenSize;
    AppState m_state;
    engine::Console m_console;
    scores::ScoreBook m_book;
    std::array<scores::HighScoreTable, scores::TableCount> m_loadedTables {}; // as read at start
    engine::Random m_random;
    std::function<void(std::string_view)> m_stepHook;

    std::unique_ptr<ui::MenuSounds> m_menuSounds;
    std::unique_ptr<ui::MainMenu> m_mainMenu; // the application's main window
    std::unique_ptr<SplashWindow> m_splash;
    std::unique_ptr<info::InfoWindow> m_infoWindow;
    std::unique_ptr<play::PlayWindow> m_playWindow;
    std::unique_ptr<engine::WellRenderer> m_renderer;
    std::unique_ptr<engine::Engine> m_engine;
    std::unique_ptr<scores::HighScoreWindow> m_highScoreWindow;
    std::unique_ptr<ui::LevelChooser> m_chooser;
    std::unique_ptr<StartDialog> m_startDialog;
    std::unique_ptr<ShutDownSignals> m_signals;
    QMessageBox* m_errorBox = nullptr; // while a failure is shown

    bool m_shutDownRequested = false;
    bool m_saved = false;
    bool m_splashShown = false;
};

// A failure's message as one line for stderr: "sumstack: " followed by its lines joined
// by ": ", a line's closing full stop dropped ("sumstack: File not found:
// /home/pupil/sumstack.dat").
std::string FatalErrorLine(const std::string& message);

} // namespace sumstack::app
