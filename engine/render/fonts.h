#pragma once

namespace sumstack {

// Makes the families the game names ("Verdana", "Tahoma", "MS Sans Serif", "MS Serif",
// "Small Fonts") resolve to the DejaVu fonts every Linux desktop has, so texts keep their
// look and size wherever those families are missing. Safe to call more than once.
void InstallFontSubstitutions();

// The pixel size of a font given in points, at 96 dots per inch whatever the screen
// reports, so that texts fit their panels on every screen.
int PixelSizeForPoints(int pointSize);

} // namespace sumstack
