#pragma once

#include "engine/core/appstate.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "play/widgets/navigator.h"
#include "scores/scorebook.h"

#include <memory>
#include <optional>
#include <string>

namespace sumstack {
class ConsoleDevice;
class PlayWindow;
class WellRenderer;
}

namespace sumstack::ui {
class LevelChooser;
class MainMenu;
class MenuSounds;
}

namespace sumstack::scores {
class HighScoreWindow;
}

namespace sumstack::app {

// The composition root of one run of the program: the state, the score book, the devices,
// every window, and the moves between the windows. The main routine, the tools and the
// benchmarks all build one. The windows are created once and live as long as the session.
class Session : public widgets::Navigator {
public:
    // The devices the session runs on; a null console device means the real one (Qt's
    // event loop with the speaker on SDL audio).
    explicit Session(ConsoleDevice* device = nullptr);
    ~Session() override;

    // Loads and validates the data file and measures the screen. A failure carries the
    // message the stop box shows.
    std::optional<std::string> Load();
    // Creates the windows and shows the first one.
    void CreateWindows();
    // Writes the data file; a failure carries the message the stop box shows.
    std::optional<std::string> Save();

    // The whole program after QApplication exists: load, create, run the message loop,
    // save. Returns the exit code (1 after a fatal error, which it has shown).
    int Run();

    AppState& State() { return m_state; }
    scores::ScoreBook& Book() { return m_book; }
    Console& GetConsole() { return m_console; }
    Engine& GetEngine() { return *m_engine; }
    PlayWindow& Play() { return *m_playWindow; }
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

private:
    struct RealDevices;
    std::unique_ptr<RealDevices> m_real;
    ConsoleDevice& m_device;
    AppState m_state;
    Console m_console;
    scores::ScoreBook m_book;
    Random m_random;
    std::unique_ptr<ui::MenuSounds> m_menuSounds;
    std::unique_ptr<ui::MainMenu> m_mainMenu;
    std::unique_ptr<PlayWindow> m_playWindow;
    std::unique_ptr<scores::HighScoreWindow> m_highScoreWindow;
    std::unique_ptr<WellRenderer> m_renderer;
    std::unique_ptr<Engine> m_engine;
    std::unique_ptr<ui::LevelChooser> m_chooser;
};

// Shows the stop box "Application Error" with the message.
void ShowFatalError(const std::string& message);

} // namespace sumstack::app
