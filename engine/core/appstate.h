#pragma once

#include <array>
#include <cstdint>

namespace sumstack {

// Operation codes; 0 means no game has been chosen since start-up.
enum class Operation : int16_t {
    None = 0,
    Adding = 1,
    Subtracting = 2,
    Multiplying = 3,
    Dividing = 4
};

enum class Language : uint8_t { English = 1, Spanish = 2, Dutch = 3, Frisian = 4 };

enum class ColourScheme : uint8_t { Simple = 1, Sophisticated = 2 };

enum class ScreenMode : uint8_t { Full = 1, Partial = 2 };

// The screen size snapped to one of the three supported classes.
struct ScreenClass {
    int16_t height = 600; // 480, 600 or 768
    int16_t width = 800; // 640, 800 or 1024
};

// One reading of the time of day; hundredth runs 0..100 (a millisecond value of 995 and
// up rounds to 100).
struct ClockReading {
    uint16_t hour = 0;
    uint16_t minute = 0;
    uint16_t second = 0;
    uint16_t hundredth = 0;
};

// The five key flags, each 0 or 1. The play window sets them; only ReadKey clears them.
struct KeyFlags {
    uint8_t left = 0;
    uint8_t right = 0;
    uint8_t drop = 0;
    uint8_t escape = 0;
    uint8_t other = 0;

    bool Any() const { return left || right || drop || escape || other; }
    void Clear() { *this = KeyFlags {}; }
};

// The one program-wide state record. It is owned by the application and handed by
// reference to the windows and the engine, all on the one thread. Handlers of the play
// window only write the one-byte flags; the engine polls them between its steps.
struct AppState {
    // Game
    Operation operation = Operation::None;
    int16_t level = 1;
    int16_t levelScore = 0;
    int16_t totalScore = 0;
    uint8_t gameOver = 0;
    int16_t levelsPlayed = 0;
    ClockReading levelClockStart;
    ClockReading levelClockEnd;
    std::array<int16_t, 5> obstacleRelief {}; // [0] is the counter the rules call [1]
    int16_t slowLevels = 0;

    // Flags shared with the play window
    KeyFlags keys;
    uint8_t abortGame = 0;
    uint8_t paused = 0;
    uint8_t timingDisturbed = 0;
    uint8_t exitRequested = 0;
    uint8_t playWindowDeactivated = 0;
    uint8_t highScoreSingleTable = 0;

    // Machine and switches
    uint8_t slowMachine = 0;
    uint8_t soundEffectsOn = 1;
    uint8_t musicOn = 0;
    ClockReading musicStartTime;
    ClockReading startUpClockStart;
    ClockReading startUpClockEnd;

    // Persisted settings (validated after loading)
    Language language = Language::English;
    ColourScheme colourScheme = ColourScheme::Simple;
    ScreenMode screenMode = ScreenMode::Partial;
    ScreenClass screenClass;
};

} // namespace sumstack
