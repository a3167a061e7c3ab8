// Draws a few of the program's captions with the program's own fonts and saves them as one
// picture, then prints the family each caption resolved to, one a line:
//
//   sumstack_caption_render OUT.png
//
// The font test runs it under different font configurations and compares the pictures.

#include "widgets/fonts.h"
#include "widgets/imagecanvas.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include <cstdio>

using namespace sumstack;

namespace {

struct Caption {
    QFont font;
    const char* text;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }
    widgets::InstallFontSubstitutions();
    const Caption captions[] = {
        { widgets::PixelFont("MS Sans Serif", 21, true), "Skerm grutter meitsje" },
        { widgets::NarrowFont(15), "Geluid uitschakelen" },
        { widgets::PixelFont("MS Serif", 11), "Pauze" },
        { widgets::PixelFont("Tahoma", 13), "Aan het laden..." },
        { QApplication::font(), "Mejores jugadores" },
    };
    QImage picture(360, 40 * int(std::size(captions)) + 40, QImage::Format_RGB32);
    picture.fill(Qt::white);
    int top = 0;
    for (const Caption& caption : captions) {
        QLabel label(QString::fromUtf8(caption.text));
        label.setFont(caption.font);
        label.setAutoFillBackground(true);
        label.resize(360, 40);
        QPainter painter(&picture);
        label.render(&painter, QPoint(0, top));
        top += 40;
        std::printf("%s\n", qPrintable(QFontInfo(caption.font).family()));
    }
    // A cube's number as the well draws it on its picture.
    widgets::ImageCanvas canvas;
    canvas.Resize(80, 40, 1.0);
    canvas.DrawText(4, 4, "1000", engine::TextStyle { "Verdana", 14, true, Rgb { 255, 255, 0 } });
    QPainter(&picture).drawImage(QPoint(0, top), canvas.Image());
    // A caption drawn into a picture by its painter, as the buttons' pictures are.
    QPainter painter(&picture);
    QFont pictureFont(QStringLiteral("DejaVu Sans"));
    pictureFont.setPixelSize(17);
    painter.setFont(pictureFont);
    painter.setPen(Qt::darkBlue);
    painter.drawText(QPointF(100, top + 28), QStringLiteral("Nederlands"));
    return picture.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
