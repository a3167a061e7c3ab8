// Saves a picture of the play window during a game: the real window and engine, with a
// player building stacks on a virtual clock, so the picture is taken in moments.
//
//   sumstack_screenshots HEIGHT full|partial simple|sophisticated OPERATION LEVEL OUT.png
//
// take-all.sh runs it for the six layout cases and both colour schemes.

#include "app/session.h"
#include "console/qtconsole.h"
#include "engine/core/levelstate.h"
#include "engine/core/speaker.h"
#include "engine/game/game.h"
#include "play/playlayout.h"
#include "play/playwindow.h"
#include "tools/harness/autoplayer.h"
#include "tools/harness/harnessconsole.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace sumstack;
using namespace sumstack::engine;
using namespace sumstack::play;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 7) {
        std::fprintf(stderr,
            "usage: %s HEIGHT full|partial simple|sophisticated OPERATION LEVEL OUT.png\n",
            argv[0]);
        return 2;
    }
    NullSpeaker speaker;
    QtConsole real(speaker);
    harness::HarnessConsole device(real, true);
    app::Session session(&device);
    session.BuildWindows();
    AppState& state = session.State();
    Engine& engine = session.GetEngine();
    PlayWindow& window = session.Play();

    const QSize screen = QGuiApplication::primaryScreen()->size();
    state.screenClass = SnapScreenClass(screen.width(), screen.height());
    state.screenMode = std::strcmp(argv[2], "full") == 0 ? ScreenMode::Full : ScreenMode::Partial;
    state.colourScheme = std::strcmp(argv[3], "sophisticated") == 0 ? ColourScheme::Sophisticated
                                                                    : ColourScheme::Simple;
    state.operation = Operation(std::atoi(argv[4]));
    const int startLevel = std::atoi(argv[5]);
    const QString out = QString::fromLocal8Bit(argv[6]);
    if (state.screenClass.height != std::atoi(argv[1]))
        std::fprintf(stderr, "note: the screen is %dx%d, not of the asked class\n", screen.width(),
            screen.height());

    harness::AutoPlayer player(
        engine, [&] { return device.NowMs(); }, 60);
    player.DropFromRow(6);

    // The picture is taken while the 28th cube of the game falls in the upper half.
    int cubes = 0;
    int16_t lastValueRow = 0;
    bool saved = false;
    device.OnMessages([&] {
        const LevelState* level = engine.current;
        if (saved || !level)
            return;
        if (level->falling.row == 1 && lastValueRow != 1)
            ++cubes;
        lastValueRow = level->falling.row;
        if (cubes >= 28 && level->falling.row == 5) {
            window.grab().save(out);
            saved = true;
            state.abortGame = 1;
            return;
        }
        player.Steer();
    });

    window.SetGameRunner([&] {
        state.level = int16_t(startLevel);
        RunGame(engine);
    });
    // The picture is all this tool wants: the end of the game ends it.
    window.SetHighScoreHook([] { QCoreApplication::exit(0); });
    session.ShowPlayWindow();
    app.exec();
    if (!saved) {
        std::fprintf(stderr, "the game ended before the picture was taken\n");
        return 1;
    }
    std::printf("%s\n", argv[6]);
    return 0;
}
