#pragma once

#include <QFont>

namespace sumstack::widgets {

// Makes the families the game names ("Verdana", "Tahoma", "MS Sans Serif", "MS Serif",
// "Small Fonts") resolve to the DejaVu fonts every Linux desktop has, so texts keep their
// look and size wherever those families are missing. Safe to call more than once.
void InstallFontSubstitutions();

// The pixel size of a font given in points, at 96 dots per inch whatever the screen
// reports, so that texts fit their panels on every screen.
int PixelSizeForPoints(int pointSize);

// A font of the window given by family and pixel height.
QFont PixelFont(const char* family, int pixels, bool bold = false);

// The window's sans-serif text where it has to fit a narrow control (button captions,
// the lines of the instructions): the condensed face of the stand-in family, whose normal
// face runs wider than the design's font.
QFont NarrowFont(int pixels, bool bold = false);

} // namespace sumstack::widgets
