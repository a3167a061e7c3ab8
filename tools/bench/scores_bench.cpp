// Time from a game's end to the high-score window drawn: the real play window runs a game
// that ends at once, hides, and opens the high-score window with a new row pending, as the
// session does; the clock stops once that window's first paint has reached the screen.
// Run it on a real display (Xvfb with a window manager) for figures that mean something.

#include "app/session.h"
#include "console/qtconsole.h"
#include "engine/core/speaker.h"
#include "play/playwindow.h"
#include "scores/window/highscorewindow.h"
#include "tools/bench/benchsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <vector>

using namespace sumstack;

namespace {
// Stops the clock after the paint of the window has been handled and flushed.
struct PaintWatch : QObject {
    QElapsedTimer* clock = nullptr;
    double drawnMs = -1;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && drawnMs < 0)
            QTimer::singleShot(0, this, [this] { drawnMs = clock->nsecsElapsed() / 1e6; });
        return false;
    }
};
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    engine::NullSpeaker speaker;
    QtConsole device(speaker);
    app::Session session(&device);
    session.BuildWindows();
    AppState& state = session.State();
    state.screenClass = { 768, 1024 };
    state.screenMode = ScreenMode::Partial;
    scores::ScoreBook& book = session.Book();
    play::PlayWindow& play = session.Play();
    scores::HighScoreWindow& scoresWindow = session.HighScores();
    scoresWindow.SetScreenWarning({});
    QElapsedTimer clock;
    PaintWatch watch;
    watch.clock = &clock;
    // The background picture covers the whole window, so its paint is the window's.
    scoresWindow.findChild<QWidget*>("Image2")->installEventFilter(&watch);
    play.SetGameRunner([&] {
        // The game is over: its result stands in AppState.
        state.level = 3;
        state.levelScore = 5;
        clock.start();
    });

    std::vector<double> times;
    for (int run = 0; run < 10; ++run) {
        book = scores::DefaultScoreBook();
        state.operation = Operation::Adding;
        watch.drawnMs = -1;
        play.LayOutPlayWindow();
        play.show();
        QElapsedTimer guard;
        guard.start();
        while (watch.drawnMs < 0 && guard.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (watch.drawnMs < 0) {
            std::fprintf(stderr, "run %d: the high-score window was not drawn\n", run);
            return 1;
        }
        times.push_back(watch.drawnMs);
        scoresWindow.CommitPendingEntry();
        scoresWindow.hide();
    }
    const bench::Summary s = bench::Summarise(times);
    bench::PrintFigure("game end to high-score window drawn, median of 10", s.median, "ms");
    bench::PrintFigure("game end to high-score window drawn, max", s.max, "ms");
    return 0;
}
