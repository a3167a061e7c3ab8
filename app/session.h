#pragma once

#include "app/startdialog/startdialoghost.h"
#include "engine/core/appstate.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "play/widgets/navigator.h"
#include "scores/scorebook.h"

#include <QSize>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace sumstack {
class ConsoleDevice;
class PlayWindow;
class WellRenderer;
}

namespace sumstack::info {
class InfoWindow;
}

namespace sumstack::scores {
class HighScoreWindow;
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
    // The devices the session runs on; a null console device means the real one (Qt's
    // event loop with the speaker on SDL audio), an empty screen size the primary screen's.
    explicit Session(ConsoleDevice* device = nullptr, std::optional<QSize> screenSize = {});
    ~Session() override;

    // Start-up up to the data file: the clock, Operation 0, the data file loaded and its
    // settings validated, the screen class, music off and sound on. A failure carries the
    // message the stop box shows; nothing else has happened then.
    std::optional<std::string> Load();
    // Creates every window in order behind the splash window, places the start-up dialog,
    // measures the start-up time, and shows the dialog in front.
    void CreateWindows();
    // Writes the data file once; a later call does nothing. A failure carries the message
    // the stop box shows.
    std::optional<std::string> Save();

    // The whole program after QApplication exists: start-up, the message loop, the
    // shut-down. Returns the exit code (1 after a fatal error, which it has shown).
    int Run();

    // Ends the run the way closing the main menu does: a running game ends as if Exit
    // were chosen, a pending high-score name is committed, the message loop ends. Asking
    // twice does nothing more.
    void RequestShutDown();
    bool ShutDownRequested() const { return m_shutDownRequested; }

    // Called with each start-up step as it happens ("TForm1 created", "splash shown").
    void SetStepHook(std::function<void(std::string_view)> hook) { m_stepHook = std::move(hook); }

    AppState& State() { return m_state; }
    scores::ScoreBook& Book() { return m_book; }
    Console& GetConsole() { return m_console; }
    Engine& GetEngine() { return *m_engine; }
    PlayWindow& Play() { return *m_playWindow; }
    SplashWindow& Splash() { return *m_splash; }
    StartDialog& Dialog() { return *m_startDialog; }
    info::InfoWindow& Info() { return *m_infoWindow; }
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
    void PlaceMainMenuPartial(const WindowRect& rect) override;
    void SetPlayWellPicture(int width, int height) override;
    void LayOutScoresWindow() override;
    void LayOutPlayWindow() override;
    void DefaultBeep() override;

private:
    void Step(std::string_view step);
    void CreateMainMenu();
    void CreateSplash();
    void CreateHiddenWindows();
    void CreateStartDialog();
    void MeasureStartUp();
    void ShowStartDialog();
    void FinishShutDown();
    void CommitPendingHighScore();

    struct RealDevices;
    std::unique_ptr<RealDevices> m_real;
    ConsoleDevice& m_device;
    std::optional<QSize> m_screenSize;
    AppState m_state;
    Console m_console;
    scores::ScoreBook m_book;
    Random m_random;
    std::function<void(std::string_view)> m_stepHook;

    // The main menu, the application's main window; null until the menu work lands.
    QWidget* m_mainWindow = nullptr;
    std::unique_ptr<SplashWindow> m_splash;
    std::unique_ptr<info::InfoWindow> m_infoWindow;
    std::unique_ptr<PlayWindow> m_playWindow;
    std::unique_ptr<WellRenderer> m_renderer;
    std::unique_ptr<Engine> m_engine;
    std::unique_ptr<scores::HighScoreWindow> m_highScoreWindow;
    std::unique_ptr<StartDialog> m_startDialog;
    std::unique_ptr<ShutDownSignals> m_signals;

    bool m_shutDownRequested = false;
    bool m_saved = false;
};

// Shows the stop box "Application Error" with the message.
void ShowFatalError(const std::string& message);

} // namespace sumstack::app
