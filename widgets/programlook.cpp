#include "widgets/programlook.h"

#include "widgets/programiconpixels.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace sumstack::widgets {

namespace {

    const QColor Face(0xE6, 0xE2, 0xD8);
    const QColor FaceHover(0xFF, 0xF3, 0xB8);
    const QColor FacePressed(0xCC, 0xC7, 0xBA);
    const QColor Navy(0x00, 0x00, 0x80);
    const QColor Outline(0x1C, 0x1C, 0x50);
    const QColor Shadow(0x80, 0x7C, 0x74);
    const QColor Hint(0xFF, 0xFF, 0xDD);

    // The room the window manager's title bar needs beside the title: its buttons and
    // margins.
    constexpr int TitleBarExtra = 150;
    const char* const Widened = "sumstackWidened";

    // The mark of the control that has the keyboard focus: a dotted navy rectangle, crisp
    // on whole pixels.
    void DrawFocusMark(QPainter& painter, const QRect& rect)
    {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Navy, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
        painter.restore();
    }

    void DrawButtonPanel(const QStyleOption& option, QPainter& painter, bool isDefault)
    {
        const bool pressed = option.state & (QStyle::State_Sunken | QStyle::State_On);
        const bool hover
            = (option.state & QStyle::State_MouseOver) && (option.state & QStyle::State_Enabled);
        const QRectF outer = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        QColor face = pressed ? FacePressed : hover ? FaceHover : Face;
        if (!(option.state & QStyle::State_Enabled))
            face = face.darker(108);
        QLinearGradient fill(outer.topLeft(), outer.bottomLeft());
        fill.setColorAt(0, pressed ? face : face.lighter(112));
        fill.setColorAt(1, pressed ? face.lighter(104) : face.darker(106));
        painter.setPen(QPen(isDefault ? Navy : Outline, isDefault ? 1.6 : 1.0));
        painter.setBrush(fill);
        painter.drawRoundedRect(outer, 3, 3);
        // The bevel: light along the top and left, shadow along the bottom and right,
        // swapped while the button is held down.
        const QRectF inner = outer.adjusted(1.5, 1.5, -1.5, -1.5);
        const QColor light = pressed ? Shadow : QColor(Qt::white);
        const QColor dark = pressed ? QColor(Qt::white) : Shadow;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(light, 1.2));
        painter.drawLine(inner.bottomLeft(), inner.topLeft());
        painter.drawLine(inner.topLeft(), inner.topRight());
        painter.setPen(QPen(dark, 1.2));
        painter.drawLine(inner.topRight(), inner.bottomRight());
        painter.drawLine(inner.bottomRight(), inner.bottomLeft());
        if (option.state & QStyle::State_HasFocus)
            DrawFocusMark(painter, option.rect.adjusted(3, 3, -4, -4));
        painter.restore();
    }

    // The menu bar's button for the items that do not fit: two chevrons pointing right, or
    // down, drawn at the sizes a menu bar asks for.
    QIcon ExtensionIcon(bool down)
    {
        QIcon icon;
        for (const int size : { 16, 32 }) {
            QPixmap pixmap(size, size);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(size / 16.0, size / 16.0);
            if (down) {
                painter.translate(16, 0);
                painter.rotate(90);
            }
            QPainterPath chevrons;
            for (const qreal x : { 4.0, 9.0 }) {
                chevrons.moveTo(x, 4);
                chevrons.lineTo(x + 3.5, 8);
                chevrons.lineTo(x, 12);
            }
            painter.setPen(QPen(Outline, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(chevrons);
            painter.end();
            icon.addPixmap(pixmap);
        }
        return icon;
    }

} // namespace

ProgramStyle::ProgramStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

QPalette ProgramStyle::standardPalette() const
{
    QPalette p = baseStyle()->standardPalette();
    p.setColor(QPalette::Window, QColor(0xEE, 0xEB, 0xE4));
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Button, Face);
    p.setColor(QPalette::ButtonText, Navy);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Highlight, Navy);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, Hint);
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Dark, Shadow);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x98));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    return p;
}

void ProgramStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    if (qobject_cast<QAbstractButton*>(widget))
        widget->setAttribute(Qt::WA_Hover);
    if (qobject_cast<QMessageBox*>(widget))
        widget->installEventFilter(this);
}

void ProgramStyle::unpolish(QWidget* widget)
{
    if (qobject_cast<QMessageBox*>(widget))
        widget->removeEventFilter(this);
    QProxyStyle::unpolish(widget);
}

bool ProgramStyle::eventFilter(QObject* watched, QEvent* event)
{
    // A message box sizes itself for its text alone; a short text under a long title got
    // a box so narrow that the title was cut. It is widened just before it sizes itself.
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box && event->type() == QEvent::Show && !box->property(Widened).toBool()) {
        if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
            box->setProperty(Widened, true);
            const int width = MessageBoxWidthFor(box->windowTitle(), box->font());
            grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
        }
    }
    return QProxyStyle::eventFilter(watched, event);
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
    QPainter* painter, const QWidget* widget) const
{
    if (element == PE_PanelButtonCommand) {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        const bool isDefault = button && (button->features & QStyleOptionButton::DefaultButton);
        DrawButtonPanel(*option, *painter, isDefault);
        return;
    }
    if (element == PE_FrameFocusRect) {
        DrawFocusMark(*painter, option->rect.adjusted(0, 0, -1, -1));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

int ProgramStyle::pixelMetric(
    PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == PM_ButtonShiftHorizontal || metric == PM_ButtonShiftVertical)
        return 1; // the face moves under the finger
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
    QStyleHintReturn* returnData) const
{
    if (hint == SH_UnderlineShortcut)
        return 1; // accelerators are always shown underlined
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QIcon ProgramStyle::standardIcon(
    StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // The base style reads this one from an image file, which loads every image reader
    // there is; every menu bar asks for it when it is made.
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
        return ExtensionIcon(icon == SP_ToolBarVerticalExtensionButton);
    return QProxyStyle::standardIcon(icon, option, widget);
}

QIcon ProgramIcon()
{
    static const QIcon icon = [] {
        QIcon result;
        for (const BakedIcon& baked : BakedProgramIcon()) {
            // Over the pixels where they lie in the program, kept in their format: they are
            // what a window hands the desktop, so no window converts or copies them first.
            const QImage image(reinterpret_cast<const uchar*>(baked.pixels), baked.size, baked.size,
                qsizetype(baked.size) * 4, QImage::Format_ARGB32);
            result.addPixmap(QPixmap::fromImage(image, Qt::NoFormatConversion));
        }
        return result;
    }();
    return icon;
}

void InstallProgramStyle()
{
    if (!qobject_cast<ProgramStyle*>(QApplication::style())) {
        auto* style = new ProgramStyle;
        QApplication::setStyle(style);
        QApplication::setPalette(style->standardPalette());
    }
}

void InstallProgramLook(QApplication& application)
{
    InstallProgramStyle();
    application.setWindowIcon(ProgramIcon());
}

int MessageBoxWidthFor(const QString& title, const QFont& font)
{
    QFont bold = font;
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(title) + TitleBarExtra;
}

} // namespace sumstack::widgets
