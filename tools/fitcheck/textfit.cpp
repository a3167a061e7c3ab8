/*
 * Works out from widget properties and font metrics where the texts of a window put ink, then
 * judges by rectangles alone whether they fit. TextsOf walks the window's descendants, hands each
 * shown one to the estimator for its type and gets boxes in the control's own coordinates. It
 * moves these into window coordinates and adds the area, the visible part and the name of a
 * covering control. MisfitsOf needs no widgets, only those records, so the rectangles compared
 * there must share the window's coordinates. Nothing is kept between calls; the widgets must
 * already have their final geometry, fonts and captions when TextsOf runs.
 */
#include "tools/fitcheck/textfit.h"

#include "widgets/canvasview.h"
#include "widgets/panel.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

#include <algorithm>
#include <optional>

namespace sumstack::fitcheck {

namespace {

    // Only the corner is mapped, since child widgets are shifted against their parents but not
    // scaled. The control must be the window or lie below it, as mapTo requires.
    QRect InWindow(const QWidget& window, const QWidget& control, const QRect& rect)
    {
        return QRect(control.mapTo(&window, rect.topLeft()), rect.size());
    }

    // What of the control its parents up to the window leave on the screen.
    QRect VisiblePart(const QWidget& window, const QWidget& control)
    {
        // Starts with the whole control and narrows it parent by parent. The loop stops short of
        // the window, whose own rectangle is applied in the last return.
        QRect visible = InWindow(window, control, control.rect());
        for (const QWidget* parent = control.parentWidget(); parent && parent != &window;
             parent = parent->parentWidget()) {
            // What a scroll area holds can be scrolled into view.
            if (parent->objectName() == QLatin1String("qt_scrollarea_viewport"))
                return visible;
            // A parent that lies wholly beside the control leaves an empty rectangle here, which
            // MisfitsOf then reports as a cut text.
            visible &= InWindow(window, *parent, parent->rect());
        }
        return visible & window.rect();
    }

    // Turns a caption with shortcut markers into the characters painted, so that widths are
    // measured without the markers.
    QString WithoutMarkers(QString text)
    {
        // Doubled ampersands are parked as \x01 before single ones are dropped; otherwise both
        // halves would go. "Save && &Quit" becomes "Save \x01 Quit" and then "Save & Quit".
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        text.remove(QLatin1Char('&'));
        text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
        return text;
    }

    // What a text draws: its glyphs' ink (and a button's picture), each as a box.
    struct Ink {
        std::vector<QRect> boxes;
        QRect Bounds() const
        {
            // Starts as a null rectangle, which a union ignores, so the result is not stretched to
            // the origin. Without boxes it stays null.
            QRect all;
            for (const QRect& box : boxes)
                all |= box;
            return all;
        }
    };

    // The ink of one line of text laid out in the box of a line (its advance and the
    // font's height): blanks draw nothing, capitals leave the descent empty.
    Ink LineInk(const QFontMetrics& metrics, const QString& text, const QRect& line)
    {
        Ink ink;
        // tightBoundingRect measures from the baseline, with negative tops for what rises above
        // it. With a line top of 5 and an ascent of 12 the baseline is 17, and a glyph top of -9
        // lands at 8.
        const int baseline = line.top() + metrics.ascent();
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i].isSpace())
                continue;
            const QRect glyph = metrics.tightBoundingRect(QString(text[i]));
            if (!glyph.isEmpty())
                ink.boxes.push_back(glyph.translated(
                    line.left() + metrics.horizontalAdvance(text.left(i)), baseline));
        }
        return ink;
    }

    // Follows the label's own choice between rich and plain text. The result may reach beyond the
    // label, because neither layout is clipped to the area; MisfitsOf depends on that to see an
    // overflow. A label with a picture or without text gives nothing.
    std::optional<Ink> LabelText(const QLabel& label)
    {
        if (label.text().isEmpty() || (label.pixmap().isNull() == false))
            return std::nullopt;
        const int margin = label.margin();
        QRect area = label.contentsRect().adjusted(margin, margin, -margin, -margin);
        const bool rich = label.textFormat() == Qt::RichText
            || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
        if (rich) {
            QTextDocument document;
            // A document brings a margin of its own by default, which would make the text look
            // larger than the label draws it.
            document.setDocumentMargin(0);
            document.setDefaultFont(label.font());
            document.setHtml(label.text());
            if (label.wordWrap())
                document.setTextWidth(area.width());
            // The ideal width is read after the wrap width is set, so it reflects the wrapped
            // lines. Adding 0.999 rounds a fraction up: 57.2 gives 58, while 57.0 stays 57. Rich
            // text counts as one box, blanks included.
            const QSize size(int(document.idealWidth() + 0.999), int(document.size().height()));
            return Ink { { QStyle::alignedRect(
                label.layoutDirection(), label.alignment(), size, area) } };
        }
        // An indent that was not set is negative, hence the test for more than zero.
        if (label.indent() > 0 && (label.alignment() & Qt::AlignLeft))
            area.setLeft(area.left() + label.indent());
        const QFontMetrics metrics = label.fontMetrics();
        const QString text = WithoutMarkers(label.text());
        const QRect laidOut = metrics.boundingRect(
            area, int(label.alignment()) | (label.wordWrap() ? int(Qt::TextWordWrap) : 0), text);
        // One and a half line heights separate one line from several: at a height of 16 the limit
        // is 24, so one line (16) goes on to LineInk and two lines (32) do not.
        if (laidOut.height() >= metrics.height() * 3 / 2) // more than one line: their box
            return Ink { { laidOut } };
        return LineInk(metrics, text, laidOut);
    }

    // Gives the ink of the caption and of the picture beside it. A button with a picture but no
    // caption gives nothing, as there is no text to judge.
    std::optional<Ink> ButtonText(const QAbstractButton& button)
    {
        const QString text = WithoutMarkers(button.text());
        if (text.trimmed().isEmpty())
            return std::nullopt;
        QStyleOptionButton option;
        option.initFrom(&button);
        // The style gets the caption with its markers, as the button holds it; the width below is
        // measured from the text without them.
        option.text = button.text();
        option.icon = button.icon();
        option.iconSize = button.iconSize();
        const QRect area
            = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
        const QFontMetrics metrics = button.fontMetrics();
        const int width = metrics.horizontalAdvance(text);
        if (button.icon().isNull())
            return LineInk(metrics, text,
                QStyle::alignedRect(
                    Qt::LeftToRight, Qt::AlignCenter, QSize(width, metrics.height()), area));
        // The picture stands left of the caption, the two centred together.
        const QSize icon = button.iconSize();
        // Picture, a gap of 4 and caption form one block. A 16x16 picture with a caption 40 wide
        // and 14 high makes a block of 60x16: the caption starts 20 from its left and 1 below its
        // top.
        const QRect both = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
            QSize(icon.width() + 4 + width, std::max(metrics.height(), icon.height())), area);
        Ink ink = LineInk(metrics, text,
            QRect(both.left() + icon.width() + 4,
                both.top() + (both.height() - metrics.height()) / 2, width, metrics.height()));
        // As part of the ink, the picture also counts when the button is tested for overflow,
        // cover and overlap.
        ink.boxes.push_back(
            QRect(QPoint(both.left(), both.top() + (both.height() - icon.height()) / 2), icon));
        return ink;
    }

    std::optional<Ink> PanelText(const widgets::Panel& panel)
    {
        const QString caption = panel.Caption();
        if (caption.trimmed().isEmpty())
            return std::nullopt;
        const QFontMetrics metrics = panel.fontMetrics();
        // The blanks around a caption are kept: they move the caption but draw nothing.
        const QSize size(metrics.horizontalAdvance(caption), metrics.height());
        return LineInk(metrics, caption,
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, panel.rect()));
    }

    // Places the text from its first character, whatever the cursor position. With left alignment
    // a text wider than the box therefore runs out on the right and is reported.
    std::optional<Ink> EditText(const QLineEdit& edit)
    {
        if (edit.text().isEmpty())
            return std::nullopt;
        const QRect area = edit.contentsRect().adjusted(2, 1, -2, -1);
        const QFontMetrics metrics = edit.fontMetrics();
        const QSize size(metrics.horizontalAdvance(edit.text()), metrics.height());
        return LineInk(metrics, edit.text(),
            QStyle::alignedRect(Qt::LeftToRight, edit.alignment(), size, area));
    }

    // The limit a text is held to, which is wider than the area it was laid out in: a label's
    // margin and a button's border may be touched without a report. Only the frames of labels and
    // edit boxes are taken off.
    QRect TextArea(const QWidget& control)
    {
        if (const auto* label = qobject_cast<const QLabel*>(&control))
            return label->contentsRect();
        if (const auto* edit = qobject_cast<const QLineEdit*>(&control))
            return edit->contentsRect();
        return control.rect();
    }

    // Declared ahead because CanvasTexts needs it, while its definition follows Opaque, on which
    // it relies.
    QString CoveredBy(const QWidget& window, const QWidget& control, const std::vector<QRect>& ink);

    // The texts painted on a picture: each must lie on the part of the picture shown.
    void CanvasTexts(
        const QWidget& window, const widgets::CanvasView& view, std::vector<DrawnText>& texts)
    {
        const widgets::ImageCanvas& canvas = view.Canvas();
        // An empty picture has no texts to place, and its size is the divisor in the scales below.
        if (canvas.Width() <= 0 || canvas.Height() <= 0)
            return;
        const qreal sx = view.Stretched() ? qreal(view.width()) / canvas.Width() : 1.0;
        const qreal sy = view.Stretched() ? qreal(view.height()) / canvas.Height() : 1.0;
        // A picture smaller than the view ends before the view does, and a larger one is cut by
        // it; the smaller extent counts.
        const QRect shown
            = view.rect() & QRect(0, 0, int(canvas.Width() * sx), int(canvas.Height() * sy));
        for (const widgets::ImageCanvas::DrawnText& text : canvas.Texts()) {
            // Scaled edges are widened outwards to whole pixels. At a scale of 1.5 a box with left
            // 5 and width 3 spans 7.5 to 12 and becomes left 7, width 5.
            const QRect ink = QRectF(text.ink.left() * sx, text.ink.top() * sy,
                text.ink.width() * sx, text.ink.height() * sy)
                                  .toAlignedRect();
            const std::vector<QRect> boxes { InWindow(window, view, ink) };
            texts.push_back({ ControlName(window, view), text.text, InWindow(window, view, shown),
                boxes[0], boxes, VisiblePart(window, view), CoveredBy(window, view, boxes) });
        }
    }

    // Asks about visibility relative to the window, so the controls of a window that is itself
    // still hidden can be measured too.
    bool Shown(const QWidget& window, const QWidget& control)
    {
        return control.isVisibleTo(&window) && !control.size().isEmpty();
    }

    // Whether the widget paints over what lies beneath it.
    bool Opaque(const QWidget& widget)
    {
        // Panels, buttons and canvas views count as painting their whole rectangle. Other widgets,
        // such as labels, count only when they fill their background.
        return widget.autoFillBackground() || qobject_cast<const widgets::Panel*>(&widget)
            || qobject_cast<const QAbstractButton*>(&widget)
            || qobject_cast<const widgets::CanvasView*>(&widget);
    }

    // The first control stacked above the text's control (or above one of its parents)
    // that paints over part of the text.
    QString CoveredBy(const QWidget& window, const QWidget& control, const std::vector<QRect>& ink)
    {
        // Climbs towards the window because a sibling of a parent, stacked above it, also covers
        // what the parent holds.
        for (const QWidget* w = &control; w && w != &window; w = w->parentWidget()) {
            const QWidget* parent = w->parentWidget();
            if (!parent)
                break;
            const QObjectList& siblings = parent->children();
            // Qt keeps children in stacking order, the topmost last, so only siblings after this
            // one can lie above it. The const_cast serves the lookup alone; nothing is changed
            // through it.
            for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size();
                 ++i) {
                const auto* above = qobject_cast<const QWidget*>(siblings[i]);
                if (!above || above->isWindow() || !Shown(window, *above) || !Opaque(*above))
                    continue;
                const QRect covered = InWindow(window, *above, above->rect());
                // Boxes are shrunk by a pixel on each side, so a neighbour that merely touches the
                // edge of a glyph is not taken for a cover.
                for (const QRect& box : ink)
                    if (covered.intersects(box.adjusted(1, 1, -1, -1)))
                        return ControlName(window, *above);
            }
        }
        return {};
    }

} // namespace

QString ControlName(const QWidget& window, const QWidget& control)
{
    QString name;
    // Names are put in front while climbing, so the outermost comes first. Nameless widgets and
    // Qt's inner ones are skipped: BitBtn1 in a scroll area's viewport inside Panel3 still reads
    // "Panel3/BitBtn1". The window's own name is left out.
    for (const QWidget* w = &control; w && w != &window; w = w->parentWidget()) {
        const QString own = w->objectName();
        if (own.isEmpty() || own.startsWith(QLatin1String("qt_")))
            continue;
        name = name.isEmpty() ? own : own + QLatin1Char('/') + name;
    }
    return name.isEmpty() ? QString::fromLatin1(control.metaObject()->className()) : name;
}

std::vector<DrawnText> TextsOf(const QWidget& window)
{
    std::vector<DrawnText> texts;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // findChildren also descends into dialogs parented to this window; their controls belong
        // to another window and have other coordinates.
        if (!Shown(window, *control) || control->window() != &window)
            continue;
        std::optional<Ink> drawn;
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            drawn = LabelText(*label);
            // The text is recorded as set, markers included, and serves only to identify it in the
            // report; the geometry comes from the ink.
            text = label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            drawn = ButtonText(*button);
            text = button->text();
        } else if (const auto* panel = qobject_cast<const widgets::Panel*>(control)) {
            drawn = PanelText(*panel);
            text = panel->Caption();
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
            drawn = EditText(*edit);
            text = edit->text();
        }
        // One view can carry many texts, so CanvasTexts appends the records itself.
        if (const auto* view = qobject_cast<const widgets::CanvasView*>(control)) {
            CanvasTexts(window, *view, texts);
            continue;
        }
        // Captions made of blanks end here: they leave no ink that could fail to fit.
        if (!drawn || drawn->boxes.empty())
            continue;
        std::vector<QRect> boxes;
        for (const QRect& box : drawn->boxes)
            boxes.push_back(InWindow(window, *control, box));
        texts.push_back(
            { ControlName(window, *control), text, InWindow(window, *control, TextArea(*control)),
                InWindow(window, *control, drawn->Bounds()), boxes, VisiblePart(window, *control),
                CoveredBy(window, *control, boxes) });
    }
    return texts;
}

// Reports at most one of overflow, cut or cover for a text, in that order, and in addition one
// misfit for each later text it overlaps.
std::vector<Misfit> MisfitsOf(const std::vector<DrawnText>& texts)
{
    auto describe = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4")
            .arg(r.left())
            .arg(r.top())
            .arg(r.width())
            .arg(r.height());
    };
    std::vector<Misfit> misfits;
    for (size_t i = 0; i < texts.size(); ++i) {
        const DrawnText& t = texts[i];
        // Line breaks are folded into blanks to keep the problem on one line. The quoted text is
        // joined on after arg() has filled the message, so a "%1" inside it is left alone.
        const QString quoted = QLatin1Char('"') + t.text.simplified() + QLatin1Char('"');
        // Ink bounds are whole pixels around antialiased edges: one pixel is let pass.
        const QRect drawn = t.drawn.adjusted(1, 1, -1, -1);
        if (!t.area.contains(drawn))
            misfits.push_back({ t.control,
                quoted
                    + QStringLiteral(" drawn at %1 runs out of its control %2")
                          .arg(describe(t.drawn), describe(t.area)) });
        else if (!t.visible.contains(drawn))
            misfits.push_back({ t.control,
                quoted
                    + QStringLiteral(" drawn at %1 is cut: only %2 of it can be seen")
                          .arg(describe(t.drawn), describe(t.visible)) });
        else if (!t.coveredBy.isEmpty())
            misfits.push_back({ t.control,
                quoted
                    + QStringLiteral(" drawn at %1 is covered by %2")
                          .arg(describe(t.drawn), t.coveredBy) });
        // Starting after i tests each pair once; the overlap is reported under the earlier text,
        // with the later one named.
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const DrawnText& other = texts[j];
            QRect both;
            // Ink is compared box by box, so a text lying in another's blank space passes. Columns
            // 10 to 19 and 18 to 27 shrink to 11 to 18 and 19 to 26 and do not meet; had the
            // second begun at 17, column 18 would be shared. Parts hidden by parents are cut away
            // first, and the shared pieces are united into one rectangle for the report.
            for (const QRect& mine : t.ink)
                for (const QRect& theirs : other.ink)
                    both |= (mine.adjusted(1, 1, -1, -1) & t.visible)
                        & (theirs.adjusted(1, 1, -1, -1) & other.visible);
            if (!both.isEmpty())
                misfits.push_back({ t.control,
                    quoted
                        + QStringLiteral(" overlaps %1 \"%2\" at %3")
                              .arg(other.control, other.text.simplified(), describe(both)) });
        }
    }
    return misfits;
}

} // namespace sumstack::fitcheck
