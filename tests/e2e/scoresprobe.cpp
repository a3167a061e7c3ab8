// The real program with a game that is over at once: it runs exactly as the main routine
// runs it, on the same speaker, music and console, except that every level starts with
// the middle column filled with obstacle cells up to row 2 and 5 points already scored.
// The first cube then lands in the top row, the game-over sequence runs and waits for a
// key, and the high-score window opens with a new row for 5 points. A test-only program:
// the game itself has no such way in.

#include "app/session.h"
#include "console/qtconsole.h"
#include "engine/core/levelstate.h"
#include "play/audio/sdlspeaker.h"
#include "play/music/fluidmusic.h"
#include "tools/harness/harnessconsole.h"

#include <QApplication>

#include <algorithm>
#include <memory>
#include <string_view>

namespace {

using namespace sumstack;

constexpr int MiddleColumn = 5;
constexpr int16_t PointsAtStart = 5;

// Keeps the middle column filled below the top row, and the level's score at least at
// its points, whenever a level processes messages: the first time is before its first
// cube enters.
class GameOverAtOnce {
public:
    explicit GameOverAtOnce(engine::Engine& engine)
        : m_engine(engine)
    {
    }

    void OnMessages()
    {
        engine::LevelState* level = m_engine.current;
        if (!level)
            return;
        for (int row = 2; row < engine::WellRows; ++row) {
            engine::Cell& cell = level->well.at(MiddleColumn, row);
            if (cell.kind == engine::CellKind::Empty)
                cell = engine::Cell { 0, engine::CellKind::Obstacle };
        }
        level->score = std::max(level->score, PointsAtStart);
    }

private:
    engine::Engine& m_engine;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    audio::SdlSpeaker speaker;
    QtConsole real(speaker);
    harness::HarnessConsole console(real, false);
    const std::unique_ptr<music::FluidMusic> music = music::MakeBackgroundMusic(&speaker);
    app::Session session(app::Session::Devices { &console, music.get(), {}, {} });
    // The engine exists once the play window does.
    std::unique_ptr<GameOverAtOnce> arrange;
    session.SetStepHook([&](std::string_view step) {
        if (step == "Tplayform created")
            arrange = std::make_unique<GameOverAtOnce>(session.GetEngine());
    });
    console.OnMessages([&] {
        if (arrange)
            arrange->OnMessages();
    });
    return session.Run();
}
