#pragma once

#include "engine/core/console.h"
#include "engine/core/music.h"
#include "play/playwindow.h"
#include "tests/support/virtualconsole.h"
#include "widgets/canvasview.h"
#include "widgets/fonts.h"
#include "widgets/panel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sumstack::testing {

using namespace sumstack::engine;
using namespace sumstack::play;
using namespace sumstack::widgets;

// The music as the play window drives it, call by call.
// A listener, when set, is told of each call as it is made (for a trace with times).
struct RecordingMusic : engine::Music {
    std::vector<std::string> calls;
    std::function<void(const std::string&)> listener;
    void Play() override { Record("play"); }
    void Stop() override { Record("stop"); }
    void Rewind() override { Record("rewind"); }
    void Record(const std::string& call)
    {
        calls.push_back(call);
        if (listener)
            listener(call);
    }
};

// A play window over its own AppState, laid out for a screen class and mode. A "game"
// is a body run by the window's idle handler, as the engine would run: the handlers under
// test run nested inside it while it sends events. The console's clock stands at
// 10:58:07.400 for as long as nothing waits on it.
struct PlayWindowFixture : ::testing::Test {
    AppState state;
    VirtualConsole device { TimeOfDay { 10, 58, 7, 400 } };
    Console console { state, device };
    RecordingMusic music;
    std::unique_ptr<PlayWindow> window;
    int highScoreShows = 0;

    void SetUp() override
    {
        Make(Operation::Adding, Language::English, { 600, 800 }, ScreenMode::Full);
    }

    void Make(Operation operation, Language language, ScreenClass screen, ScreenMode mode)
    {
        window.reset();
        state = AppState {};
        state.operation = operation;
        state.language = language;
        state.screenClass = screen;
        state.screenMode = mode;
        music.calls.clear();
        window = std::make_unique<PlayWindow>(state, console, music);
        window->SetHighScoreHook([this] { ++highScoreShows; });
        window->LayOutPlayWindow();
    }

    // Shows the window and runs body as the game; returns once the window has hidden
    // again. False when the game did not start and end within a few seconds.
    bool PlayGame(const std::function<void()>& body)
    {
        bool ran = false;
        window->SetGameRunner([&] {
            ran = true;
            body();
        });
        window->show();
        QElapsedTimer clock;
        clock.start();
        while ((!ran || window->isVisible()) && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        window->SetGameRunner({});
        return ran && !window->isVisible();
    }

    // Handles pending events for a while, as the engine does between its steps.
    static void Pump(int ms = 20)
    {
        QElapsedTimer clock;
        clock.start();
        do
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        while (clock.elapsed() < ms);
    }

    template <typename T = QWidget> T* Find(const char* name) const
    {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QWidget* Memo1() const { return Find("Memo1"); }
    QString PauseCaption() const { return Find<QPushButton>("BitBtn1")->text(); }
    bool InstructionsOpen() const { return !Find("Panel4")->isHidden(); }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Memo1(), key, modifiers);
    }
};

} // namespace sumstack::testing
