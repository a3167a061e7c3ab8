/*
 * Paints cubes, bricks, obstacles and floor rows as bevelled plates on the well canvas, the coming
 * cube on the canvas of the next box, and writes level, score and messages into panels. The grid,
 * colours and language are looked up in the shared AppState at each call, so a changed setting
 * shows only in what is painted afterwards. Single cells pass a bounds check first, while
 * full-width rows are painted as given. DrawCube does more than paint: it can also reset the pause
 * button's caption and restart the music, and a redraw of the well that contains number cubes does
 * the same.
 */
#include "engine/render/wellrenderer.h"

#include "engine/render/welltexts.h"

#include <array>

namespace sumstack::engine {

namespace {
    constexpr Rgb Black {};

    struct Box {
        int x0, y0, x1, y1; // corners included
    };

    // The cell rectangle; row 19's bottom edge reaches the foot of the well area.
    Box CellBox(const CellGeometry& g, int column, int row)
    {
        const int x0 = g.ColumnX(column), y0 = g.RowY(row);
        // In the large grid row 19 starts at y 522 and would end at 550; the longer edge takes it
        // to 551.
        return { x0, y0, x0 + g.width - 1, row == WellRows - 1 ? g.wellHeight : y0 + g.height - 1 };
    }

    bool IsDrawnCell(int column, int row)
    {
        // The base floor and anything outside the well are never drawn.
        return row >= 1 && row < WellRows && column >= 1 && column <= WellColumns;
    }
}

WellRenderer::WellRenderer(
    AppState& state, WellCanvas& canvas, Panels& panels, Console& console, Music& music)
    : m_state(state)
    , m_canvas(canvas)
    , m_panels(panels)
    , m_console(console)
    , m_music(music)
{
}

CellGeometry WellRenderer::Geometry() const
{
    return GeometryFor(m_state.screenClass, m_state.screenMode);
}

void WellRenderer::DrawPlate(
    Canvas canvas, int x0, int y0, int x1, int y1, const PlateColours& colours)
{
    // One canvas of the surface, in the shape PaintPlate paints on.
    struct OnCanvas {
        // A borrowed reference: the adapter lives only for the one PaintPlate call below.
        WellCanvas& surface;
        Canvas canvas;
        void FillRect(int ax, int ay, int bx, int by, Rgb colour)
        {
            surface.FillRect(canvas, ax, ay, bx, by, colour);
        }
        void FillPolygon(std::span<const Point> points, Rgb colour)
        {
            surface.FillPolygon(canvas, points, colour);
        }
    } target { m_canvas, canvas };
    PaintPlate(target, x0, y0, x1, y1, colours);
}

void WellRenderer::DrawCell(CellKind kind, int column, int row)
{
    if (!IsDrawnCell(column, row))
        return;
    const Box b = CellBox(Geometry(), column, row);
    DrawPlate(Canvas::Well, b.x0, b.y0, b.x1, b.y1, PlateFor(kind, m_state.colourScheme));
}

void WellRenderer::DrawCube(int value, CellKind kind, int column, int row)
{
    // Runs ahead of the cell check, so even a cube outside the drawn rows can restart the music.
    if (m_state.musicOn == 1)
        RestartMusicIfDue();
    if (!IsPauseCaption(m_panels.Caption(Control::PauseButton)))
        m_panels.SetCaption(Control::PauseButton, TextOrEnglish(welltext::Pause, m_state.language));
    DrawCell(kind, column, row);
    // DrawCell returns silently for a cell outside the well, so the check is repeated before the
    // text is written. A value below 1 leaves a bare plate.
    if (value < 1 || !IsDrawnCell(column, row))
        return;
    const CellGeometry g = Geometry();
    // For 42 in column 5, row 1 of the large grid, the text starts at x 164 + 3 and y 0 + 5, in 11
    // points.
    const TextPlace place = CubeTextPlace(value, m_state.screenClass, m_state.screenMode);
    const std::string text = CubeText(value);
    m_canvas.DrawText(Canvas::Well, g.ColumnX(column) + place.dx, g.RowY(row) + place.dy, text,
        TextStyle { "Verdana", place.pointSize, true, Black });
}

void WellRenderer::EraseCell(int column, int row)
{
    if (!IsDrawnCell(column, row))
        return;
    const CellGeometry g = Geometry();
    const Box b = CellBox(g, column, row);
    // Exactly the cell's width: cells stand edge to edge, so one pixel more would cut the
    // rim off the cube to the right.
    m_canvas.FillRect(Canvas::Well, b.x0, b.y0, b.x0 + g.width - 1, b.y1, Black);
}

void WellRenderer::DrawBrick(int column, int row) { DrawCell(CellKind::Brick, column, row); }

void WellRenderer::DrawObstacle(int column, int row) { DrawCell(CellKind::Obstacle, column, row); }

void WellRenderer::RedrawAfterRaise(const Well& well, int raisedRows)
{
    // Empty cells are passed over and keep the picture they have. RiseTones therefore erases a
    // falling cube before the well moves; otherwise its old picture could stay behind.
    for (int row = 1; row <= WellRows - 2; ++row) {
        for (int column = 1; column <= WellColumns; ++column) {
            const Cell& cell = well.at(column, row);
            if (cell.kind == CellKind::Brick)
                DrawBrick(column, row);
            else if (cell.kind == CellKind::Obstacle)
                DrawObstacle(column, row);
            else if (cell.value != 0 && IsNumberCube(cell.kind))
                DrawCube(cell.value, cell.kind, column, row);
        }
    }
    const CellGeometry g = Geometry();
    const PlateColours floor = PlateFor(CellKind::Floor, m_state.colourScheme);
    // Works upward from row 19, over anything the cell loop drew there. With raisedRows 2 in the
    // large grid, j = 1 covers y 522 to 551 and j = 2 covers 493 to 521. The second condition ends
    // the loop at row 1, however large the count is.
    for (int j = 1; j <= raisedRows && WellRows - j >= 1; ++j) {
        const int row = WellRows - j;
        const int y0 = g.RowY(row);
        const int y1 = j == 1 ? g.wellHeight : y0 + g.height - 1;
        DrawPlate(Canvas::Well, 0, y0, g.wellWidth - 1, y1, floor);
    }
}

void WellRenderer::ShowNext(int n)
{
    m_canvas.FillRect(Canvas::Next, 0, 0, NextBoxWidth - 1, NextBoxHeight - 1, Black);
    DrawPlate(Canvas::Next, 15, 20, 56, 49, PlateFor(ColourClass(n), m_state.colourScheme));
    // These values fit one digit; 42 changes only the size, to 11. From 1000 on, CubeText gives a
    // star without leading spaces, so x moves right to 28.
    int size = 12, x = 18, y = 25;
    if (n >= 1000) {
        size = 13, x = 28, y = 26;
    } else if (n >= 100) {
        size = 10, x = 20, y = 27;
    } else if (n >= 10) {
        size = 11;
    }
    m_canvas.DrawText(Canvas::Next, x, y, CubeText(n), TextStyle { "Verdana", size, true, Black });
}

void WellRenderer::ShowLevel(int n)
{
    m_panels.SetCaption(Control::LevelPanel,
        std::string(TextOrEnglish(welltext::Level, m_state.language)) + std::to_string(n));
}

void WellRenderer::ShowScore(int n)
{
    // The second space makes up for the missing digit, so 7 and 42 give captions of equal length.
    m_panels.SetCaption(
        Control::ScorePanel, std::string("Score:") + (n < 10 ? "  " : " ") + std::to_string(n));
    if (n > 1000)
        m_panels.SetFontSize(Control::ScorePanel, 7); // the wide number must still fit
}

void WellRenderer::ShowStill(int n)
{
    m_panels.SetFontColour(Control::StillPanel, Black);
    std::string caption(TextOrEnglish(welltext::Still, m_state.language));
    if (n != -1)
        caption += std::to_string(n);
    m_panels.SetCaption(Control::StillPanel, caption);
}

void WellRenderer::ShowLevelUp(int n)
{
    m_panels.SetColour(
        Control::LevelUpLabel, OperationMid(m_state.operation, m_state.colourScheme));
    m_panels.SetVisible(Control::LevelUpLabel, true);
    m_panels.SetCaption(Control::LevelUpLabel,
        std::string(TextOrEnglish(welltext::GoToLevel, m_state.language)) + std::to_string(n)
            + std::string(TextOrEnglish(welltext::GoToLevelEnd, m_state.language)));
}

void WellRenderer::ShowBonus(int n)
{
    m_panels.SetColour(Control::BonusLabel, OperationMid(m_state.operation, m_state.colourScheme));
    // Zero or less takes the message away: the caption is emptied as well as hidden, so no old
    // bonus text is left in the label.
    if (n <= 0) {
        m_panels.SetCaption(Control::BonusLabel, "");
        m_panels.SetVisible(Control::BonusLabel, false);
        return;
    }
    m_panels.SetVisible(Control::BonusLabel, true);
    m_panels.SetCaption(Control::BonusLabel,
        std::to_string(n)
            + std::string(TextOrEnglish(
                n == 1 ? welltext::PointBonus : welltext::PointsBonus, m_state.language)));
}

void WellRenderer::ColourMessagePanels()
{
    const Rgb mid = OperationMid(m_state.operation, m_state.colourScheme);
    m_panels.SetColour(Control::LevelUpLabel, mid);
    m_panels.SetColour(Control::BonusLabel, mid);
}

void WellRenderer::PaintRowPlate(int row)
{
    const CellGeometry g = Geometry();
    DrawPlate(Canvas::Well, 0, g.RowY(row), g.wellWidth - 1, g.RowY(row) + g.height - 1,
        OperationPlate(m_state.operation, m_state.colourScheme));
}

void WellRenderer::PaintRowBlack(int row)
{
    const CellGeometry g = Geometry();
    // The same rectangle as in PaintRowPlate, so black removes that plate completely.
    m_canvas.FillRect(
        Canvas::Well, 0, g.RowY(row), g.wellWidth - 1, g.RowY(row) + g.height - 1, Black);
}

void WellRenderer::PaintWellBlack()
{
    const CellGeometry g = Geometry();
    // Down to row 19's extended bottom edge.
    m_canvas.FillRect(Canvas::Well, 0, 0, g.wellWidth - 1, g.wellHeight, Black);
}

void WellRenderer::PaintCurtain(int step)
{
    const CellGeometry g = Geometry();
    // Every step paints again from the top, so the bevel surrounds the whole covered area. In the
    // large grid step 3 ends at y 174 and step 8 at 464; step 9 would end at 522 and leave most of
    // row 19 open, hence the jump to the foot.
    const int y1 = step >= 9 ? g.wellHeight : step * 2 * g.height;
    DrawPlate(Canvas::Well, 0, 0, g.wellWidth - 1, y1,
        OperationPlate(m_state.operation, m_state.colourScheme));
}

void WellRenderer::RestartMusicIfDue()
{
    ClockReading& start = m_state.musicStartTime;
    const ClockReading now = m_console.GetTime();
    int minute = now.minute;
    // A start at 10:58:00 read again at 11:03:00 gives minute 63, so 3780 - 3480 = 300 seconds and
    // a restart.
    if (now.hour != start.hour)
        minute += 60; // the hour of the start is kept, so later minutes run on past 59
    const int startSeconds = start.minute * 60 + start.second;
    const int nowSeconds = minute * 60 + now.second;
    // A clock that went backwards gives a large value, and so a restart.
    const uint16_t elapsed = static_cast<uint16_t>(nowSeconds - startSeconds);
    // Exactly 290 seconds still plays on; 291 restarts. A difference of -10 wraps to 65526 and
    // restarts too.
    if (elapsed <= 290)
        return;
    // May store a minute above 59, such as 63. That fits the next reading, which gets the same 60
    // added while the hour still differs from the stored one.
    start.minute = static_cast<uint16_t>(minute);
    start.second = now.second;
    m_music.Stop();
    m_music.Rewind();
    m_music.Play();
}

} // namespace sumstack::engine
