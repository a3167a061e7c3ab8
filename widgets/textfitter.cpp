/*
 * Shrinks the font of a label, button or captioned panel until its text fits the visible part of
 * the control. FitText is the centre: RoomOf measures the space and the text, FittedFont looks for
 * a font, and the result is set on the control. The state between fits is kept on the control
 * itself, in two dynamic properties: the design font and the font of the last fit. The event
 * filter runs FitText ahead of a widget's paint event, so a fit must settle and not keep asking
 * for new paints.
 */
#include "widgets/textfitter.h"

#include "widgets/canvasview.h"
#include "widgets/fonts.h"
#include "widgets/panel.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>

#include <algorithm>
#include <optional>

namespace sumstack::widgets {

namespace {

    constexpr const char* DesignFontKey = "sumstackDesignFont";
    constexpr const char* FittedFontKey = "sumstackFittedFont";

    // The room a text has and how it is laid out in it.
    struct Room {
        QRect area;
        int flags = Qt::AlignCenter;
        QString text;
    };

    // The text as it appears on screen: a single "&" only marks a shortcut letter, a doubled one
    // is a real ampersand. The pairs are parked as \x01 while the single ones go, so "A && &B"
    // becomes "A & B".
    QString Drawn(QString text)
    {
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        text.remove(QLatin1Char('&'));
        text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
        return text;
    }

    // The control's rectangle as far as its parents show it, in its own coordinates.
    QRect Unclipped(const QWidget& control, QRect area)
    {
        QPoint offset(0, 0);
        for (const QWidget* w = &control; w->parentWidget() && !w->isWindow();
             w = w->parentWidget()) {
            // What a scroll area holds can be scrolled into view.
            if (w->parentWidget()->objectName() == QLatin1String("qt_scrollarea_viewport"))
                break;
            // The offset must grow before the parent's rectangle is used: for a control at x 10 in
            // a parent 100 wide, that rectangle runs from -10 to 89 in the control's own
            // coordinates.
            offset += w->pos();
            area &= w->parentWidget()->rect().translated(-offset);
        }
        return area;
    }

    // Only these widgets count as hiding what lies beneath them; a plain label without a filled
    // background lets the text below show through.
    bool Opaque(const QWidget& widget)
    {
        return widget.autoFillBackground() || qobject_cast<const Panel*>(&widget)
            || qobject_cast<const QAbstractButton*>(&widget)
            || qobject_cast<const CanvasView*>(&widget);
    }

    // A left-aligned text ends where a control stacked above it on the same line begins.
    QRect BeforeCovering(const QWidget& control, QRect area)
    {
        const QWidget* parent = control.parentWidget();
        if (!parent)
            return area;
        const QObjectList& siblings = parent->children();
        // Qt keeps children in stacking order, so only siblings after the control can lie above
        // it.
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(&control)) + 1;
             i < siblings.size(); ++i) {
            const auto* above = qobject_cast<const QWidget*>(siblings[i]);
            if (!above || above->isWindow() || above->isHidden() || !Opaque(*above))
                continue;
            // A picture that only grazes the line's edge leaves the letters alone.
            const QRect covering = above->geometry().translated(-control.pos());
            // In an area 30 high, an overlap of 10 is ignored and one of 11 cuts the text short. A
            // cover that starts at or left of the area's own left edge is passed over.
            if (covering.intersected(area).height() > area.height() / 3
                && covering.left() > area.left())
                area.setRight(covering.left() - 1);
        }
        return area;
    }

    // Gives nothing when there is no text to fit: an empty caption, a picture, rich text or
    // another kind of widget. FitText then leaves the font alone.
    std::optional<Room> RoomOf(const QWidget& control)
    {
        if (const auto* label = qobject_cast<const QLabel*>(&control)) {
            if (label->text().isEmpty() || !label->pixmap().isNull()
                || label->textFormat() == Qt::RichText
                || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
                return std::nullopt;
            const int m = label->margin();
            int flags = int(label->alignment());
            if (label->wordWrap())
                flags |= Qt::TextWordWrap;
            QRect area = Unclipped(control, label->contentsRect().adjusted(m, m, -m, -m));
            if (label->indent() > 0 && (label->alignment() & Qt::AlignLeft))
                area.setLeft(area.left() + label->indent());
            if (label->alignment() & Qt::AlignLeft)
                area = BeforeCovering(control, area);
            return Room { area, flags, Drawn(label->text()) };
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
            const QString text = Drawn(button->text());
            if (text.trimmed().isEmpty())
                return std::nullopt;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            option.icon = button->icon();
            option.iconSize = button->iconSize();
            QRect area
                = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            // An icon 16 wide takes 20 pixels from the text. Which side loses them hardly matters,
            // as Fits compares sizes and not positions.
            if (!button->icon().isNull())
                area.adjust(0, 0, -(button->iconSize().width() + 4), 0);
            return Room { Unclipped(control, area), Qt::AlignCenter, text };
        }
        if (const auto* panel = qobject_cast<const Panel*>(&control)) {
            if (panel->Caption().trimmed().isEmpty())
                return std::nullopt;
            return Room { Unclipped(control, panel->rect()), Qt::AlignCenter,
                panel->Caption().trimmed() };
        }
        return std::nullopt;
    }

    bool Fits(const QFont& font, const Room& room)
    {
        const QFontMetrics metrics(font);
        const QRect laidOut = metrics.boundingRect(room.area, room.flags, room.text);
        // A pixel of antialiased edge may fall outside, as a laid-out box rounds up.
        if (laidOut.width() > room.area.width() + 1)
            return false;
        // Only the ink must fit in height: capitals leave the descent empty.
        const QRect ink = metrics.tightBoundingRect(room.text.simplified());
        const int blank = std::max(0, metrics.ascent() + ink.top())
            + std::max(0, metrics.descent() - ink.bottom() - 1);
        return laidOut.height() - blank <= room.area.height();
    }

    QFont Condensed(QFont font)
    {
        const QString family = StandInFamily(font.family());
        if (!family.endsWith(QLatin1String(" Condensed"))
            && family.startsWith(QLatin1String("DejaVu S")))
            font.setFamilies({ family + QStringLiteral(" Condensed") });
        return font;
    }

    QFont FittedFont(const QFont& design, const Room& room)
    {
        if (Fits(design, room))
            return design;
        QFont font = Condensed(design);
        // A font sized in points reports pixel size -1, so the size really in use is asked for.
        const int size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
        // Half the size rounded up, but not below 7: 20 stops at 10, and 10 stops at 7.
        const int smallest = std::max(7, (size + 1) / 2);
        // Starts at the full size, since the narrower face alone may be enough.
        for (int pixels = size; pixels >= smallest; --pixels) {
            font.setPixelSize(pixels);
            if (Fits(font, room))
                return font;
        }
        // Nothing fitted: the text gets the smallest size tried, or the unchanged size if that was
        // already below 7.
        return font;
    }

    class PaintTimeFitter : public QObject {
    public:
        using QObject::QObject;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && watched->isWidgetType())
                FitText(*static_cast<QWidget*>(watched));
            // False lets the paint event go on to the widget, which now draws with the fitted
            // font.
            return false;
        }
    };

} // namespace

void InstallTextFitting()
{
    static PaintTimeFitter* fitter = nullptr;
    if (fitter || !QCoreApplication::instance())
        return;
    fitter = new PaintTimeFitter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(fitter);
}

// A left-aligned label whose first letter reaches left of where it stands ("J") is moved
// right by as much, so that no ink falls outside the label.
void KeepFirstLetterInside(QLabel& label)
{
    constexpr const char* OwnIndentKey = "sumstackOwnIndent";
    const QString text = Drawn(label.text()).trimmed();
    // Tells an indent set here from one the window chose; the latter is left alone, while a
    // negative indent is QLabel's default and free to change.
    const bool ours = label.property(OwnIndentKey).toBool();
    if (text.isEmpty() || !(label.alignment() & Qt::AlignLeft) || label.wordWrap()
        || (label.indent() >= 0 && !ours))
        return;
    const QString drawn = Drawn(label.text());
    const qsizetype first = drawn.indexOf(text.front());
    // A negative left bearing means ink left of the letter's origin, and leading spaces make up
    // for it. Bearing -2 without spaces gives indent 2; with a space 4 wide the reach is 2 and the
    // indent goes back to -1.
    const int reach = QFontMetrics(label.font()).leftBearing(text.front())
        + QFontMetrics(label.font()).horizontalAdvance(drawn.left(first));
    const int indent = reach < 0 ? -reach : -1;
    // Setting an indent repaints the label, so doing it unconditionally would make each paint ask
    // for another.
    if (label.indent() != indent)
        label.setIndent(indent);
    label.setProperty(OwnIndentKey, true);
}

void FitText(QWidget& control)
{
    // Comes before RoomOf, because the indent narrows the room.
    if (auto* label = qobject_cast<QLabel*>(&control))
        KeepFirstLetterInside(*label);
    const std::optional<Room> room = RoomOf(control);
    const QVariant fitted = control.property(FittedFontKey);
    // A font the window set since the last fit is the control's new design font.
    if (!fitted.isValid() || fitted.value<QFont>() != control.font())
        control.setProperty(DesignFontKey, control.font());
    if (!room || room->area.isEmpty())
        return;
    const QFont design = control.property(DesignFontKey).value<QFont>();
    const QFont font = FittedFont(design, *room);
    // A changed font brings another paint and so another fit; that one finds the same font and
    // stops here.
    if (font != control.font())
        control.setFont(font);
    // Read back from the control, not taken from the local font, because setFont may fill in
    // attributes from the parent and the next comparison is with the control's font.
    control.setProperty(FittedFontKey, control.font());
}

void FitTexts(QWidget& widget)
{
    FitText(widget);
    for (QWidget* child : widget.findChildren<QWidget*>())
        FitText(*child);
}

} // namespace sumstack::widgets
