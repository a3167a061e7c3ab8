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

namespace {

class InheritedIgnore : public ::testing::TestWithParam<int> { };

} // namespace

// Started under nohup, the program must not end on SIGHUP (nor on SIGINT ignored by a
// shell for a background job): an ignored signal stays ignored, during the run and after.
TEST_P(InheritedIgnore, staysIgnored)
{
    const int ignored = GetParam();
    ::signal(ignored, SIG_IGN);
    std::vector<int> seen;
    {
        ShutDownSignals handler([&seen](int signal) { seen.push_back(signal); });
        struct sigaction current { };
        ::sigaction(ignored, nullptr, &current);
        EXPECT_EQ(current.sa_handler, SIG_IGN);
        std::raise(ignored);
        std::raise(SIGTERM); // the others still arrive
        QElapsedTimer clock;
        clock.start();
        while (seen.empty() && clock.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(seen, std::vector<int> { SIGTERM });
    struct sigaction after { };
    ::sigaction(ignored, nullptr, &after);
    EXPECT_EQ(after.sa_handler, SIG_IGN);
    ::signal(ignored, SIG_DFL);
}

INSTANTIATE_TEST_SUITE_P(Signals, InheritedIgnore, ::testing::Values(SIGINT, SIGHUP),
    [](const auto& info) { return info.param == SIGINT ? "sigint" : "sighup"; });
