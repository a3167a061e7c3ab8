// Draws the program's icon from its SVG at the sizes given, with the program's own fonts set
// up as the program sets them up, and writes the pixels (ARGB32, not premultiplied: what
// the windows hand the desktop) as a C++ source for widgets/programiconpixels.h.
// Usage: sumstack_bake_icon SVG OUTPUT.cpp SIZE...
#include "widgets/fonts.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The icon at one size, drawn as the program drew it at start-up: a transparent pixmap
// of the window system's own kind, the whole picture scaled to it.
QImage Draw(QSvgRenderer& renderer, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

QByteArray Source(const std::vector<QImage>& images, const QString& svg)
{
    QByteArray out = "// Written by sumstack_bake_icon from "
        + QFile::encodeName(QFileInfo(svg).fileName())
        + "; the build writes it again whenever the picture changes.\n"
          "#include \"widgets/programiconpixels.h\"\n\n"
          "namespace sumstack::widgets {\n\nnamespace {\n";
    for (const QImage& image : images) {
        const int size = image.width();
        out += "    alignas(16) constexpr uint32_t Pixels" + QByteArray::number(size) + "[] = {";
        for (int y = 0; y < size; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
            for (int x = 0; x < size; ++x) {
                out += (x % 8 == 0) ? "\n        " : " ";
                out += "0x" + QByteArray::number(row[x], 16).rightJustified(8, '0') + ",";
            }
        }
        out += "\n    };\n";
    }
    out += "    constexpr BakedIcon Icons[] = {\n";
    for (const QImage& image : images) {
        const QByteArray size = QByteArray::number(image.width());
        out += "        { " + size + ", Pixels" + size + " },\n";
    }
    out += "    };\n} // namespace\n\n"
           "std::span<const BakedIcon> BakedProgramIcon() { return Icons; }\n\n"
           "} // namespace sumstack::widgets\n";
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s SVG OUTPUT.cpp SIZE...\n", argv[0]);
        return 2;
    }
    // No screen is needed, and none of the build machine's settings may change the text.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* name : { "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
             "QT_ENABLE_HIGHDPI_SCALING", "QT_QPA_PLATFORMTHEME" })
        qunsetenv(name);
    // The fonts as the program has them when it draws its windows: the compiled-in faces
    // alone, with the program's substitutions and default font.
    sumstack::widgets::UseProgramFontsOnly();
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    sumstack::widgets::InstallFontSubstitutions();

    const QString svg = QFile::decodeName(argv[1]);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: not a picture\n", argv[1]);
        return 1;
    }
    std::vector<QImage> images;
    for (int i = 3; i < argc; ++i) {
        char* end = nullptr;
        const long size = std::strtol(argv[i], &end, 10);
        if (*end || size < 1 || size > 1024) {
            std::fprintf(stderr, "%s: not a size\n", argv[i]);
            return 2;
        }
        images.push_back(Draw(renderer, int(size)));
    }
    QSaveFile out(QFile::decodeName(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(Source(images, svg)) < 0 || !out.commit()) {
        std::fprintf(stderr, "%s: cannot write\n", argv[2]);
        return 1;
    }
    return 0;
}
