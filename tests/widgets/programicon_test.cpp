// The program's window icon comes compiled in at every size a window offers the desktop,
// and each size is the picture of the SVG source drawn with the program's own fonts.

#include "widgets/fonts.h"
#include "widgets/programlook.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// Title bars and task bars take the small ones, window switchers the large ones, up to
// 128.
const QList<QSize> IconSizes { { 16, 16 }, { 22, 22 }, { 24, 24 }, { 32, 32 }, { 48, 48 },
    { 64, 64 }, { 128, 128 } };

// How far a colour channel of a pixel of the built-in icon may stray from the test's own
// drawing, in levels of 255 (alpha and premultiplied colour).
constexpr int Tolerance = 1;

struct ProgramIconTest : ::testing::Test {
    static void SetUpTestSuite()
    {
        // The fonts as the program sets them up before it draws a window.
        sumstack::widgets::UseProgramFontsOnly();
        static int argc = 1;
        static char name[] = "programicon_test";
        static char* argv[] = { name, nullptr };
        application = std::make_unique<QApplication>(argc, argv);
        sumstack::widgets::InstallFontSubstitutions();
    }
    static void TearDownTestSuite() { application.reset(); }
    static inline std::unique_ptr<QApplication> application;
};

// The SVG of the source tree drawn here, at one size, as a window's icon is drawn.
QImage DrawSource(int size)
{
    const char* file = std::getenv("SUMSTACK_ICON_SVG");
    QSvgRenderer renderer(QString::fromLocal8Bit(file ? file : ""));
    EXPECT_TRUE(renderer.isValid()) << "SUMSTACK_ICON_SVG: " << (file ? file : "(unset)");
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

// The largest difference of one channel between two pictures of the same size.
int LargestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest
                = std::max({ largest, std::abs(qAlpha(p) - qAlpha(q)), std::abs(qRed(p) - qRed(q)),
                    std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)) });
        }
    }
    return largest;
}

TEST_F(ProgramIconTest, offersEverySizeOfTheDesktop)
{
    QStringList offered;
    for (const QSize& size : sumstack::widgets::ProgramIcon().availableSizes())
        offered << QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    QStringList expected;
    for (const QSize& size : IconSizes)
        expected << QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    EXPECT_EQ(offered.join(' ').toStdString(), expected.join(' ').toStdString());
}

TEST_F(ProgramIconTest, eachSizeIsTheSourcePictureDrawnWithTheProgramsFonts)
{
    const QIcon icon = sumstack::widgets::ProgramIcon();
    for (const QSize& size : IconSizes) {
        SCOPED_TRACE(size.width());
        const QImage built
            = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(built.size(), size);
        const QImage drawn = DrawSource(size.width());
        EXPECT_LE(LargestDifference(built, drawn), Tolerance);
    }
}

} // namespace
