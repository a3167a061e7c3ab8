#pragma once

#include "engine/render/imagecanvas.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

namespace sumstack {

// A captioned panel: a coloured rectangle with its caption centred (blanks kept) and an
// optional one-pixel bevel along its outer edge, as the play window's panels look.
class Panel : public QWidget {
    Q_OBJECT
public:
    enum class Bevel { None, Raised, Lowered };

    explicit Panel(QWidget* parent, const QString& name);

    void SetCaption(const QString& caption);
    QString Caption() const { return m_caption; }
    void SetColour(const QColor& colour);
    QColor Colour() const { return m_colour; }
    void SetFontColour(const QColor& colour);
    QColor FontColour() const { return m_fontColour; }
    void SetBevel(Bevel bevel);
    Bevel OuterBevel() const { return m_bevel; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    QColor m_colour { 0xC0, 0xC0, 0xC0 };
    QColor m_fontColour { Qt::black };
    Bevel m_bevel = Bevel::Raised;
};

// An image control: shows what was painted on its canvas and keeps it until painted
// over. The canvas has logical pixels; the view paints it stretched over its own area.
class CanvasView : public QWidget {
    Q_OBJECT
public:
    explicit CanvasView(QWidget* parent, const QString& name);

    ImageCanvas& Canvas() { return m_canvas; }
    const ImageCanvas& Canvas() const { return m_canvas; }

    // Gives the canvas a new logical size at the view's device pixel ratio, cleared black.
    void ResizeCanvas(int width, int height);
    // A stretched view scales the canvas to its own size; otherwise the canvas is shown
    // unscaled from the top-left corner and the rest of the view shows what lies behind.
    void SetStretch(bool stretch) { m_stretch = stretch; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ImageCanvas m_canvas;
    bool m_stretch = false;
};

// A font of the window given by family and pixel height.
QFont PixelFont(const char* family, int pixels, bool bold = false);

// The window's sans-serif text where it has to fit a narrow control (button captions,
// the lines of the instructions): the condensed face of the stand-in family, whose normal
// face runs wider than the design's font.
QFont NarrowFont(int pixels, bool bold = false);

} // namespace sumstack
