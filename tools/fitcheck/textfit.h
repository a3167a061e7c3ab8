#pragma once

#include <QRect>
#include <QString>

#include <vector>

class QWidget;

namespace sumstack::fitcheck {

// One text a window shows: the control that shows it, the rectangle the control gives
// its text, where the text is drawn (the picture beside a button's caption included) and
// what of the control its parents leave visible, all in the window's coordinates; and
// which control stacked above it paints over it, if any.
struct DrawnText {
    QString control;
    QString text;
    QRect area;
    QRect drawn;
    std::vector<QRect> ink; // each glyph's ink (a picture beside a caption as one)
    QRect visible;
    QString coveredBy; // a control stacked above that paints over the text, if any
};

// A text that does not fit: the control and what is wrong with it.
struct Misfit {
    QString control;
    QString problem;
};

// Every text the window shows now (labels, buttons, captioned panels, edit boxes), as the
// controls draw it with their fonts.
std::vector<DrawnText> TextsOf(const QWidget& window);

// The texts that run out of their control, are cut by a parent, or overlap another text.
std::vector<Misfit> MisfitsOf(const std::vector<DrawnText>& texts);

// The path of a control below the window ("Panel3/BitBtn1"), by object names.
QString ControlName(const QWidget& window, const QWidget& control);

} // namespace sumstack::fitcheck
