#pragma once

#include <QIcon>
#include <QProxyStyle>

class QApplication;

namespace sumstack::widgets {

// The program's one look, the same in every window: bevelled silver picture buttons with
// navy captions that light up under the mouse, pale yellow hints, navy selections, and
// message boxes that are always wide enough for their title.
class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    ProgramStyle();

    QPalette standardPalette() const override;
    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    int pixelMetric(
        PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* returnData) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The program's icon, a stack of three cubes on a navy tile, at every size a window offers
// the desktop, drawn from its SVG when the program was built.
QIcon ProgramIcon();

// Installs the style, its palette and the icon for every window of the application.
// Safe to call more than once.
void InstallProgramLook(QApplication& application);

// The style and its palette alone, for a start-up that gives the windows their icon later.
void InstallProgramStyle();

// The width a message box needs so that the window manager can show its whole title
// beside its buttons.
int MessageBoxWidthFor(const QString& title, const QFont& font);

} // namespace sumstack::widgets
