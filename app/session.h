#pragma once

#include "engine/core/appstate.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/music.h"
#include "engine/core/random.h"
#include "play/widgets/navigator.h"
#include "scores/scorebook.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace sumstack::engine {
class ConsoleDevice;
class WellCanvas;
class WellRenderer;
}

namespace sumstack::play {
class PlayWindow;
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
    // The devices a session runs on; each one left null is the real one.
    struct Devices {
        // Qt's event loop with the speaker on SDL audio when null.
        engine::ConsoleDevice* console = nullptr;
        // Silent when null.
        engine::Music* music = nullptr;
        // Given the play window's canvas, what the engine paints on instead (a benchmark's
        // timer in front of it); the window's canvas itself when empty.
        std::function<engine::WellCanvas&(engine::WellCanvas& window)> canvas;
    };

    explicit Session(engine::ConsoleDevice* device = nullptr);
    explicit Session(Devices devices);
    ~Session() override;

    // Loads and validates the data file and measures the screen. A failure carries the
    // message the stop box shows.
    std::optional<std::string> Load();
    // Creates the windows and shows the first one.
    void CreateWindows();
    // Creates the windows and the engine without showing any window (the tools show the
    // play window themselves).
    void BuildWindows();
    // Writes the data file; a failure carries the message the stop box shows.
    std::optional<std::string> Save();

    // The whole program after QApplication exists: load, create, run the message loop,
    // save. Returns the exit code (1 after a fatal error, which it has shown).
    int Run();

    AppState& State() { return m_state; }
    scores::ScoreBook& Book() { return m_book; }
    engine::Console& GetConsole() { return m_console; }
    engine::Engine& GetEngine() { return *m_engine; }
    play::PlayWindow& Play() { return *m_playWindow; }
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
    engine::ConsoleDevice& m_device;
    engine::NullMusic m_silence;
    engine::Music& m_music;
    std::function<engine::WellCanvas&(engine::WellCanvas&)> m_wrapCanvas;
    AppState m_state;
    engine::Console m_console;
    scores::ScoreBook m_book;
    engine::Random m_random;
    std::unique_ptr<ui::MenuSounds> m_menuSounds;
    std::unique_ptr<ui::MainMenu> m_mainMenu;
    std::unique_ptr<play::PlayWindow> m_playWindow;
    std::unique_ptr<scores::HighScoreWindow> m_highScoreWindow;
    std::unique_ptr<engine::WellRenderer> m_renderer;
    std::unique_ptr<engine::Engine> m_engine;
    std::unique_ptr<ui::LevelChooser> m_chooser;
};

// Shows the stop box "Application Error" with the message.
void ShowFatalError(const std::string& message);

} // namespace sumstack::app
