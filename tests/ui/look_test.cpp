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
