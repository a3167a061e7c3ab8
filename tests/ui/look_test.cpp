// The program's one look: its style, its icon on every window, and message boxes wide
// enough for their title.

#include "widgets/programlook.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace sumstack::widgets;

namespace {

struct LookTest : ::testing::Test {
    void SetUp() override { InstallProgramLook(*qApp); }
};

TEST_F(LookTest, theStyleAndTheIconServeEveryWindow)
{
    EXPECT_NE(qobject_cast<ProgramStyle*>(QApplication::style()), nullptr);
    InstallProgramLook(*qApp); // a second call changes nothing
    EXPECT_NE(qobject_cast<ProgramStyle*>(QApplication::style()), nullptr);
    QWidget window;
    EXPECT_FALSE(window.windowIcon().isNull());
    const QPixmap icon = window.windowIcon().pixmap(32, 32);
    ASSERT_FALSE(icon.isNull());
    // The navy tile shows in the icon's middle column between the cubes.
    const QImage image = icon.toImage();
    EXPECT_LT(QColor(image.pixel(4, 28)).blue() - QColor(image.pixel(4, 28)).red(), 256);
    EXPECT_GT(QColor(image.pixel(6, 16)).blue(), 60);
    EXPECT_EQ(QApplication::palette().color(QPalette::ButtonText), QColor(0, 0, 0x80));
}

// The menu bar's button for the items that do not fit: chevrons whose tips point right
// on a horizontal bar and down on a vertical one.
TEST_F(LookTest, theMenuBarsOverflowButtonPointsAlongTheBar)
{
    struct Case {
        QStyle::StandardPixmap icon;
        QPoint tip;
        QPoint across; // where the other orientation's tip would be
    };
    const Case cases[] = {
        { QStyle::SP_ToolBarHorizontalExtensionButton, { 25, 16 }, { 16, 25 } },
        { QStyle::SP_ToolBarVerticalExtensionButton, { 16, 25 }, { 25, 16 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.icon));
        const QIcon icon = QApplication::style()->standardIcon(c.icon);
        ASSERT_FALSE(icon.isNull());
        const QImage image = icon.pixmap(32, 32).toImage();
        ASSERT_EQ(image.size(), QSize(32, 32));
        EXPECT_GT(qAlpha(image.pixel(c.tip)), 128);
        EXPECT_LT(qAlpha(image.pixel(c.across)), 32);
    }
}

// A long title over a short text: the box is made wide enough for the whole title.
TEST_F(LookTest, messageBoxesAreWideEnoughForTheirTitle)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"),
        QStringLiteral("I/O error 2"), QMessageBox::Ok);
    const int needed = MessageBoxWidthFor(box.windowTitle(), box.font());
    int shownWidth = 0;
    QTimer::singleShot(0, [&] {
        shownWidth = box.width();
        box.accept();
    });
    box.exec();
    EXPECT_GE(shownWidth, needed);
    EXPECT_GT(
        needed, QFontMetrics(box.font()).horizontalAdvance(QStringLiteral("Application Error")));
}

} // namespace
