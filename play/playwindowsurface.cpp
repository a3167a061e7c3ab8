// The play window as the engine sees it: two canvases, a few captioned controls, the
// Pause button's tag, the focus holder and the music.

#include "engine/render/fonts.h"
#include "play/playwindow.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace sumstack {

namespace {
    QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

    QString FromUtf8(std::string_view text)
    {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }

    // The part of a view to repaint after painting rect on its canvas.
    void Touch(CanvasView* view, const QRect& rect) { view->update(rect.adjusted(-1, -1, 1, 1)); }
}

// Any value other than Next selects the well's view, m_image3.
CanvasView* PlayWindow::ViewOf(Canvas canvas) const
{
    return canvas == Canvas::Next ? m_image2 : m_image3;
}

// Gives read access only. Painting goes through the methods below, which also ask for the repaint.
const ImageCanvas& PlayWindow::CanvasOf(Canvas canvas) const { return ViewOf(canvas)->Canvas(); }

// Both corners belong to the rectangle, in the fill and in the repaint. From x0 = 0 to x1 = 9 is
// 10 columns, which Touch widens to 12. The repaint is only queued, so Qt can merge several fills
// into one paint event.
void PlayWindow::FillRect(Canvas canvas, int x0, int y0, int x1, int y1, Rgb colour)
{
    CanvasView* view = ViewOf(canvas);
    view->Canvas().FillRect(x0, y0, x1, y1, colour);
    Touch(view, QRect(QPoint(x0, y0), QPoint(x1, y1)));
}

void PlayWindow::FillPolygon(Canvas canvas, std::span<const Point> points, Rgb colour)
{
    // With no points minmax_element returns the end iterator, which must not be dereferenced
    // below.
    if (points.empty())
        return;
    CanvasView* view = ViewOf(canvas);
    view->Canvas().FillPolygon(points, colour);
    // The repaint covers the bounding box: points (2, 5), (8, 1) and (4, 9) give the corners (2,
    // 1) and (8, 9).
    auto [minX, maxX] = std::minmax_element(
        points.begin(), points.end(), [](const Point& a, const Point& b) { return a.x < b.x; });
    auto [minY, maxY] = std::minmax_element(
        points.begin(), points.end(), [](const Point& a, const Point& b) { return a.y < b.y; });
    Touch(view, QRect(QPoint(minX->x, minY->y), QPoint(maxX->x, maxY->y)));
}

void PlayWindow::DrawText(
    Canvas canvas, int x, int y, std::string_view utf8, const TextStyle& style)
{
    CanvasView* view = ViewOf(canvas);
    view->Canvas().DrawText(x, y, utf8, style);
    // This font only measures the area to repaint; the canvas has already drawn the text. It
    // repeats the style's family, size and weight so that the width fits, with two pixels to
    // spare, and allows for one line of text.
    QFont font(FromUtf8(style.family));
    font.setPixelSize(PixelSizeForPoints(style.pointSize));
    font.setBold(style.bold);
    const QFontMetrics metrics(font);
    Touch(view, QRect(x, y, metrics.horizontalAdvance(FromUtf8(utf8)) + 2, metrics.height() + 2));
}

// Null stands for the Pause button, the one listed control that is not a Panel, and the callers
// then turn to m_bitBtn1. A new Control without a case here would silently act on that button.
Panel* PlayWindow::PanelOf(Control control) const
{
    switch (control) {
    case Control::LevelPanel:
        return m_panel5;
    case Control::ScorePanel:
        return m_panel6;
    case Control::StillPanel:
        return m_panel8;
    case Control::LevelUpLabel:
        return m_label1011;
    case Control::BonusLabel:
        return m_label1010;
    case Control::PressKeyLabel:
        return m_label1008;
    case Control::GameOverLabel:
        return m_label1009;
    case Control::PauseButton:
        break;
    }
    return nullptr;
}

void PlayWindow::SetCaption(Control control, std::string_view utf8)
{
    if (Panel* panel = PanelOf(control))
        panel->SetCaption(FromUtf8(utf8));
    else
        m_bitBtn1->setText(FromUtf8(utf8));
}

std::string PlayWindow::Caption(Control control) const
{
    const Panel* panel = PanelOf(control);
    // toStdString yields UTF-8, the same encoding SetCaption takes.
    return (panel ? panel->Caption() : m_bitBtn1->text()).toStdString();
}

void PlayWindow::SetColour(Control control, Rgb background)
{
    if (Panel* panel = PanelOf(control)) {
        panel->SetColour(ToQColor(background));
        return;
    }
    // The button has no colour setter of its own, so a copy of its palette is changed in one role
    // and set back, which keeps its other colours.
    QPalette colours = m_bitBtn1->palette();
    colours.setColor(QPalette::Button, ToQColor(background));
    m_bitBtn1->setPalette(colours);
}

void PlayWindow::SetFontColour(Control control, Rgb colour)
{
    if (Panel* panel = PanelOf(control)) {
        panel->SetFontColour(ToQColor(colour));
        return;
    }
    QPalette colours = m_bitBtn1->palette();
    colours.setColor(QPalette::ButtonText, ToQColor(colour));
    m_bitBtn1->setPalette(colours);
}

void PlayWindow::SetFontSize(Control control, int pointSize)
{
    QWidget* widget = PanelOf(control);
    if (!widget)
        widget = m_bitBtn1;
    // Works on a copy of the present font, so family and weight survive. The size is set in
    // pixels, which Qt does not scale by the screen's dots per inch.
    QFont font = widget->font();
    font.setPixelSize(PixelSizeForPoints(pointSize));
    widget->setFont(font);
}

void PlayWindow::SetVisible(Control control, bool visible)
{
    QWidget* widget = PanelOf(control);
    (widget ? widget : m_bitBtn1)->setVisible(visible);
}

// Moves the keyboard focus to m_memo1. If the window is not active, Qt gives the focus once it
// becomes so.
void PlayWindow::FocusHolder() { m_memo1->setFocus(Qt::OtherFocusReason); }

} // namespace sumstack
