#pragma once

class QWidget;

namespace sumstack::widgets {

// The stand-in faces run wider than the design's fonts, so a caption that filled its
// control in the design can run out of it. These fit a text to its control, never the
// control to its text: the control's own font when the text fits; otherwise the condensed
// face of the same family; otherwise that face one pixel smaller at a time, down to half
// the design size. Each control remembers the font its window gave it (its
// design font) and starts from it at every fit, so a shorter text gets its font back.

// Fits the text of one label (plain text), button or captioned panel to the room the
// control and its parents leave it.
void FitText(QWidget& control);

// Fits every text below the widget (the widget itself included).
void FitTexts(QWidget& widget);

// From now on every label, button and captioned panel of the application fits its text
// just before it is painted, so a caption set at any moment fits. Safe to call more than
// once; does nothing before the application object exists.
void InstallTextFitting();

} // namespace sumstack::widgets
