// Signals reach the event loop through the pipe, once per signal, and the handler does no
// work of its own.
#include "app/shutdownsignals.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <csignal>

#include <gtest/gtest.h>

namespace {

using sumstack::app::ShutDownSignals;

std::vector<int> Deliver(std::initializer_list<int> raised)
{
    std::vector<int> seen;
    ShutDownSignals handler([&seen](int signal) { seen.push_back(signal); });
    EXPECT_TRUE(handler.Installed());
    for (const int signal : raised)
        std::raise(signal);
    // Nothing happens inside the handler: the calls come from the event loop.
    EXPECT_TRUE(seen.empty());
    QElapsedTimer clock;
    clock.start();
    while (seen.size() < raised.size() && clock.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return seen;
}

TEST(ShutDownSignalsTest, eachSignalArrivesOnTheLoopInOrder)
{
    EXPECT_EQ(Deliver({ SIGTERM, SIGINT, SIGHUP }), (std::vector<int> { SIGTERM, SIGINT, SIGHUP }));
}

TEST(ShutDownSignalsTest, twoSignalsInARowArriveTwice)
{
    EXPECT_EQ(Deliver({ SIGTERM, SIGTERM }), (std::vector<int> { SIGTERM, SIGTERM }));
}

TEST(ShutDownSignalsTest, afterTheHandlerIsGoneTheDefaultsAreBack)
{
    {
        ShutDownSignals handler([](int) {});
    }
    struct sigaction current { };
    ::sigaction(SIGTERM, nullptr, &current);
    EXPECT_EQ(current.sa_handler, SIG_DFL);
}

} // namespace
