#include "tools/fitcheck/textfit.h"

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

    QRect InWindow(const QWidget& window, const QWidget& control, const QRect& rect)
    {
        return QRect(control.mapTo(&window, rect.topLeft()), rect.size());
    }

    // What of the control its parents up to the window leave on the screen.
    QRect VisiblePart(const QWidget& window, const QWidget& control)
    {
        QRect visible = InWindow(window, control, control.rect());
        for (const QWidget* parent = control.parentWidget(); parent && parent != &window;
             parent = parent->parentWidget())
            visible &= InWindow(window, *parent, parent->rect());
        return visible & window.rect();
    }

    QString WithoutMarkers(QString text)
    {
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        text.remove(QLatin1Char('&'));
        text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
        return text;
    }

    // The laid-out lines of a text keep the font's full line height; what is drawn runs only
    // from the highest to the lowest ink of its glyphs (capitals leave the descent empty).
    QRect Inked(const QRect& laidOut, const QFontMetrics& metrics, const QString& text)
    {
        const QRect ink = metrics.tightBoundingRect(text.simplified());
        if (ink.isEmpty())
            return laidOut;
        const int above = std::max(0, metrics.ascent() + ink.top());
        const int below = std::max(0, metrics.descent() - ink.bottom() - 1);
        return laidOut.adjusted(0, above, 0, -below);
    }

    std::optional<QRect> LabelText(const QLabel& label)
    {
        if (label.text().isEmpty() || (label.pixmap().isNull() == false))
            return std::nullopt;
        const int margin = label.margin();
        QRect area = label.contentsRect().adjusted(margin, margin, -margin, -margin);
        const bool rich = label.textFormat() == Qt::RichText
            || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
        if (rich) {
            QTextDocument document;
            document.setDocumentMargin(0);
            document.setDefaultFont(label.font());
            document.setHtml(label.text());
            if (label.wordWrap())
                document.setTextWidth(area.width());
            const QSize size(int(document.idealWidth() + 0.999), int(document.size().height()));
            return QStyle::alignedRect(
                label.layoutDirection(), label.alignment(), size, area);
        }
        int flags = int(label.alignment()) | Qt::TextShowMnemonic;
        if (label.wordWrap())
            flags |= Qt::TextWordWrap;
        const QString text = label.text();
        return Inked(label.fontMetrics().boundingRect(area, flags, text), label.fontMetrics(),
            WithoutMarkers(text));
    }

    std::optional<QRect> ButtonText(const QAbstractButton& button)
    {
        const QString text = WithoutMarkers(button.text());
        if (text.trimmed().isEmpty())
            return std::nullopt;
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        option.icon = button.icon();
        option.iconSize = button.iconSize();
        const QRect area = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
        const QFontMetrics metrics = button.fontMetrics();
        const int width = metrics.horizontalAdvance(text);
        const QRect caption = Inked(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                        QSize(width, metrics.height()), area),
            metrics, text);
        if (button.icon().isNull())
            return caption;
        // The picture stands left of the caption, the two centred together.
        const QSize icon = button.iconSize();
        const QRect both = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
            QSize(width + icon.width() + 4, std::max(caption.height(), icon.height())), area);
        const int iconTop = both.top() + (both.height() - icon.height()) / 2;
        return QRect(both.left(), std::min(iconTop, caption.top()), both.width(),
            std::max(icon.height(), caption.height()));
    }

    std::optional<QRect> PanelText(const widgets::Panel& panel)
    {
        const QString caption = panel.Caption().trimmed();
        if (caption.isEmpty())
            return std::nullopt;
        const QFontMetrics metrics = panel.fontMetrics();
        // The blanks around a caption are kept but draw nothing.
        const QSize size(metrics.horizontalAdvance(caption), metrics.height());
        return Inked(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, panel.rect()),
            metrics, caption);
    }

    std::optional<QRect> EditText(const QLineEdit& edit)
    {
        if (edit.text().isEmpty())
            return std::nullopt;
        const QRect area = edit.contentsRect().adjusted(2, 1, -2, -1);
        const QFontMetrics metrics = edit.fontMetrics();
        const QSize size(metrics.horizontalAdvance(edit.text()), metrics.height());
        return Inked(QStyle::alignedRect(Qt::LeftToRight, edit.alignment(), size, area), metrics,
            edit.text());
    }

    QRect TextArea(const QWidget& control)
    {
        if (const auto* label = qobject_cast<const QLabel*>(&control))
            return label->contentsRect();
        if (const auto* edit = qobject_cast<const QLineEdit*>(&control))
            return edit->contentsRect();
        return control.rect();
    }

    bool Shown(const QWidget& window, const QWidget& control)
    {
        return control.isVisibleTo(&window) && !control.size().isEmpty();
    }

} // namespace

QString ControlName(const QWidget& window, const QWidget& control)
{
    QString name;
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
        if (!Shown(window, *control) || control->window() != &window)
            continue;
        std::optional<QRect> drawn;
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            drawn = LabelText(*label);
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
        if (!drawn)
            continue;
        texts.push_back({ ControlName(window, *control), text,
            InWindow(window, *control, TextArea(*control)), InWindow(window, *control, *drawn),
            VisiblePart(window, *control) });
    }
    return texts;
}

std::vector<Misfit> MisfitsOf(const std::vector<DrawnText>& texts)
{
    auto describe = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
    };
    std::vector<Misfit> misfits;
    for (size_t i = 0; i < texts.size(); ++i) {
        const DrawnText& t = texts[i];
        const QString quoted = QLatin1Char('"') + t.text.simplified() + QLatin1Char('"');
        if (!t.area.contains(t.drawn))
            misfits.push_back({ t.control,
                quoted + QStringLiteral(" drawn at %1 runs out of its control %2")
                             .arg(describe(t.drawn), describe(t.area)) });
        else if (!t.visible.contains(t.drawn))
            misfits.push_back({ t.control,
                quoted + QStringLiteral(" drawn at %1 is cut: only %2 of it can be seen")
                             .arg(describe(t.drawn), describe(t.visible)) });
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const DrawnText& other = texts[j];
            const QRect both = (t.drawn & t.visible) & (other.drawn & other.visible);
            if (!both.isEmpty())
                misfits.push_back({ t.control,
                    quoted + QStringLiteral(" overlaps %1 \"%2\" at %3")
                                 .arg(other.control, other.text.simplified(), describe(both)) });
        }
    }
    return misfits;
}

} // namespace sumstack::fitcheck
