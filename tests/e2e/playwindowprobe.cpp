// A program that shows the real play window over a game that does nothing but wait for
// the window's flags, as the engine does, and prints the flags it saw during the game.
//
//   play_window_probe HEIGHT MODE   (HEIGHT 480, 600 or 768; MODE full or partial)

#include "console/qtconsole.h"
#include "engine/core/console.h"
#include "engine/core/music.h"
#include "engine/core/speaker.h"
#include "play/playwindow.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

using namespace sumstack;
using namespace sumstack::engine;
using namespace sumstack::play;
using namespace sumstack::widgets;

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 3)
        return 2;
    AppState state;
    state.operation = Operation::Adding;
    const int height = std::atoi(argv[1]);
    state.screenClass = height == 480 ? ScreenClass { 480, 640 }
        : height == 768               ? ScreenClass { 768, 1024 }
                                      : ScreenClass { 600, 800 };
    state.screenMode = std::strcmp(argv[2], "full") == 0 ? ScreenMode::Full : ScreenMode::Partial;

    // The music stays off; the console only gives the window its clock.
    NullSpeaker speaker;
    QtConsole device(speaker);
    Console console(state, device);
    engine::NullMusic music;
    PlayWindow window(state, console, music);
    window.LayOutPlayWindow();
    KeyFlags seen;
    int pausedSeen = 0;
    int deactivatedSeen = 0;
    window.SetGameRunner([&] {
        while (!state.abortGame) {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            seen.left |= state.keys.left;
            seen.right |= state.keys.right;
            seen.drop |= state.keys.drop;
            seen.other |= state.keys.other;
            pausedSeen |= state.paused;
            deactivatedSeen |= state.playWindowDeactivated;
        }
    });
    window.SetHighScoreHook([&] { application.quit(); });
    window.show();
    const int code = application.exec();
    std::printf("left=%d right=%d drop=%d other=%d paused=%d exit=%d deactivated=%d\n", seen.left,
        seen.right, seen.drop, seen.other, pausedSeen, state.exitRequested, deactivatedSeen);
    return code;
}
