#pragma once

#include "engine/core/appstate.h"
#include "engine/core/console.h"
#include "engine/core/music.h"
#include "engine/core/panels.h"
#include "engine/core/well.h"
#include "engine/core/wellcanvas.h"

#include <array>

namespace sumstack::engine {

// The cell grid of the well canvas for one screen class and mode.
struct CellGeometry {
    int width = 41; // W
    int height = 29; // H
    int wellWidth = 369; // well area, x 0 .. wellWidth - 1
    int wellHeight = 551; // well area, y 0 .. wellHeight - 1

    int ColumnX(int column) const; // x where the one-based column starts
    int RowY(int row) const; // y where the one-based row starts
};

CellGeometry GeometryFor(ScreenClass screenClass, ScreenMode mode);

// Rim, face and shadow of a bevelled plate.
struct PlateColours {
    Rgb rim;
    Rgb face;
    Rgb shadow;
};

PlateColours PlateFor(CellKind kind, ColourScheme scheme); // number cubes, Brick, Obstacle, Floor
PlateColours OperationPlate(Operation operation, ColourScheme scheme);
Rgb OperationMid(Operation operation, ColourScheme scheme); // message panel background

// Paints a bevelled plate from (x0, y0) to (x1, y1), corners included: the rim over the
// whole rectangle, the face inset by 2 pixels, the shadow along the bottom and right
// edges. Target is anything with FillRect(x0, y0, x1, y1, colour) and
// FillPolygon(points, colour), such as an ImageCanvas.
template <typename Target>
void PaintPlate(Target& target, int x0, int y0, int x1, int y1, const PlateColours& colours)
{
    target.FillRect(x0, y0, x1, y1, colours.rim);
    target.FillRect(x0 + 2, y0 + 2, x1 - 2, y1 - 2, colours.face);
    const std::array<Point, 7> shadow { { { x0, y1 }, { x1, y1 }, { x1, y0 }, { x1 - 2, y0 + 2 },
        { x1 - 2, y1 - 2 }, { x0 + 2, y1 - 2 }, { x0, y1 } } };
    target.FillPolygon(shadow, colours.shadow);
}

// The text written on a cube: "  7", " 42", "512", "*" for 1000 and more.
std::string CubeText(int value);

// Where and how large the number is written on a cube: the size in points and the
// offset from the cell's top-left corner.
struct TextPlace {
    int pointSize = 12;
    int dx = 3;
    int dy = 5;
};
TextPlace CubeTextPlace(int value, ScreenClass screenClass, ScreenMode mode);

// The next box (Image2) in logical pixels, the same in every size case.
inline constexpr int NextBoxWidth = 73;
inline constexpr int NextBoxHeight = 65;

// Paints the well, the next box and the information panels of the play window. Every
// call paints at once; nothing is kept to be redrawn later.
class WellRenderer {
public:
    WellRenderer(
        AppState& state, WellCanvas& canvas, Panels& panels, Console& console, Music& music);

    CellGeometry Geometry() const;

    void DrawCube(int value, CellKind kind, int column, int row);
    void EraseCell(int column, int row);
    void DrawBrick(int column, int row);
    void DrawObstacle(int column, int row);
    // Repaints rows 1..18 and the raised floor rows after RaiseFloor.
    void RedrawAfterRaise(const Well& well, int raisedRows);

    void ShowNext(int n);
    void ShowLevel(int n);
    void ShowScore(int n);
    void ShowStill(int n); // -1 shows the label alone
    void ShowLevelUp(int n);
    void ShowBonus(int n);
    void ColourMessagePanels(); // level and bonus panels in the operation's mid colour

    // The level-end show and the wipe.
    void PaintRowPlate(int row);
    void PaintRowBlack(int row);
    void PaintWellBlack();
    // The game-over curtain over the top 2 x step rows; step 9 covers the whole well.
    void PaintCurtain(int step);

    // Starts the music again from the beginning once about 290 seconds have passed since
    // musicStartTime (read on the console's clock), and stamps the restart there. Every
    // DrawCube checks it while the music is on.
    void RestartMusicIfDue();

private:
    void DrawCell(CellKind kind, int column, int row);
    void DrawPlate(Canvas canvas, int x0, int y0, int x1, int y1, const PlateColours& colours);

    AppState& m_state;
    WellCanvas& m_canvas;
    Panels& m_panels;
    Console& m_console;
    Music& m_music;
};

} // namespace sumstack::engine
