// The program draws with the faces compiled into it: a caption drawn with a font
// configuration that lists no fonts at all is the same picture as with the machine's own.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <string>

namespace {

struct Render {
    QImage picture;
    QStringList families;
};

Render RenderCaptions(const QString& folder, const QString& name, const QString& fontConfig)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (fontConfig.isEmpty())
        env.remove(QStringLiteral("FONTCONFIG_FILE"));
    else
        env.insert(QStringLiteral("FONTCONFIG_FILE"), fontConfig);
    QProcess process;
    process.setProcessEnvironment(env);
    const QString out = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    process.start(QString::fromLocal8Bit(qgetenv("CAPTION_RENDER")), { out });
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    Render render;
    render.picture = QImage(out).convertToFormat(QImage::Format_RGB32);
    render.families = QString::fromUtf8(process.readAllStandardOutput())
                          .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return render;
}

// How many pixels of the picture are not the background's white.
int InkPixels(const QImage& picture)
{
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ink += picture.pixel(x, y) != qRgb(255, 255, 255);
    return ink;
}

TEST(ProgramFonts, CaptionsLookTheSameWithoutAnyFontOfTheMachine)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString emptyConfig = folder.filePath(QStringLiteral("empty-fonts.conf"));
    QFile file(emptyConfig);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
               "<fontconfig></fontconfig>\n");
    file.close();

    const Render normal = RenderCaptions(folder.path(), QStringLiteral("normal"), {});
    const Render bare = RenderCaptions(folder.path(), QStringLiteral("bare"), emptyConfig);
    ASSERT_FALSE(normal.picture.isNull());
    ASSERT_FALSE(bare.picture.isNull());
    // The captions are drawn at all: a fair share of the picture is ink.
    EXPECT_GT(InkPixels(normal.picture), 2000);

    // The family each caption asked for, as the Parts' design fonts stand in.
    const QStringList expected = { QStringLiteral("DejaVu Sans"),
        QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Serif"),
        QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans") };
    const std::string families = expected.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(normal.families.join(QLatin1Char('|')).toStdString(), families);
    EXPECT_EQ(bare.families.join(QLatin1Char('|')).toStdString(), families);

    ASSERT_EQ(bare.picture.size(), normal.picture.size());
    int differing = 0;
    for (int y = 0; y < normal.picture.height(); ++y)
        for (int x = 0; x < normal.picture.width(); ++x)
            differing += bare.picture.pixel(x, y) != normal.picture.pixel(x, y);
    EXPECT_EQ(differing, 0) << "pixels that differ between the two font configurations";
}

} // namespace
