// Two windows that appear together on the offscreen platform: the one held back paints
// only after the other's first paint, or once the wait is over.
#include "app/paintorder.h"

#include <QEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Notes the windows' paints, by name, in the order they come.
class PaintLog : public QObject {
public:
    std::vector<std::string> paints;

    void Watch(QWidget& window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            paints.push_back(watched->objectName().toStdString());
        return false;
    }
};

struct TwoWindows : ::testing::Test {
    std::unique_ptr<QWidget> behind = Window("behind", 0);
    std::unique_ptr<QWidget> front = Window("front", 60);
    PaintLog log;

    static std::unique_ptr<QWidget> Window(const char* name, int left)
    {
        auto window = std::make_unique<QWidget>();
        window->setObjectName(QString::fromLatin1(name));
        window->setGeometry(left, 0, 50, 40);
        return window;
    }

    bool Painted(const char* name) const
    {
        for (const std::string& paint : log.paints)
            if (paint == name)
                return true;
        return false;
    }
};

// Shown first, the window behind still paints second; it paints as usual afterwards.
TEST_F(TwoWindows, theHeldWindowPaintsAfterTheOthersFirstPaint)
{
    log.Watch(*behind);
    log.Watch(*front);
    sumstack::app::PaintAfterFirstPaintOf(*behind, *front, 10000);
    behind->show();
    front->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Painted("behind"); }, 5000));
    ASSERT_GE(log.paints.size(), 2U);
    EXPECT_EQ(log.paints.front(), "front");
    EXPECT_TRUE(behind->updatesEnabled());

    log.paints.clear();
    behind->update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Painted("behind"); }, 5000));
}

// The other window never paints: the held one paints once the wait is over.
TEST_F(TwoWindows, withoutTheOthersPaintTheWaitEnds)
{
    log.Watch(*behind);
    sumstack::app::PaintAfterFirstPaintOf(*behind, *front, 100);
    behind->show();
    EXPECT_FALSE(behind->updatesEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Painted("behind"); }, 5000));
}

// The held window goes before the other paints: nothing is left to release.
TEST_F(TwoWindows, aHeldWindowThatGoesFirstIsLeftAlone)
{
    sumstack::app::PaintAfterFirstPaintOf(*behind, *front, 10000);
    behind.reset();
    front->show();
    log.Watch(*front);
    front->update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Painted("front"); }, 5000));
    QTest::qWait(0); // the release's turn of the loop
}

} // namespace
