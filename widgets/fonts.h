#pragma once

#include <QFont>
#include <QString>

namespace sumstack::widgets {

// Loads the faces compiled into the program (DejaVu Sans, Sans Condensed, Serif and Serif
// Condensed, each normal and bold), so texts look the same on every machine whatever fonts
// and font configuration it has. Returns how many faces loaded. Safe to call more than once.
int LoadProgramFonts();

// Gives the font configuration library an empty configuration of the program's own, so
// that it reads none of the machine's settings files and font caches and matches among
// the compiled-in faces alone: captions look the same either way, and every font the
// windows ask for is found at once. To be called before the QApplication is made.
void UseProgramFontsOnly();

// The program's face for one of the design's families ("Verdana", "Tahoma",
// "MS Sans Serif", "Small Fonts": DejaVu Sans; "MS Serif": DejaVu Serif); any other
// family is returned as it is.
QString StandInFamily(const QString& family);

// Loads the program's faces, makes the design's families resolve to them and gives the
// application's default font the program's sans-serif face. Safe to call more than once.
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
