/*
 * Support code that lets tests write wells as text and read drawings back as pixels. CellFromToken
 * and TokenOf translate between tokens and cells; WellFromPicture, PutColumn and ColumnText build
 * on them for whole wells and single columns. PixelSurface keeps what is drawn in memory, and
 * RulesBench sets up a well and compares colours on that surface. CellFace reads pixels, not
 * cells, so a cell changed directly in the well must be drawn before its face is read.
 */
#include "tests/rules/rulesbench.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <sstream>

namespace sumstack::testing {

namespace {
    // Splits on any run of white space, so pictures may be aligned with extra spaces. No token is
    // ever empty, and blank text gives an empty list.
    std::vector<std::string> Tokens(std::string_view text)
    {
        std::istringstream in { std::string(text) };
        std::vector<std::string> tokens;
        for (std::string t; in >> t;)
            tokens.push_back(t);
        return tokens;
    }

    int Number(std::string_view digits)
    {
        int n = 0;
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        // Both checks are needed: "12x" parses as 12 without an error, and only the end pointer
        // shows that the x was left over.
        assert(result.ec == std::errc {} && result.ptr == digits.data() + digits.size());
        (void)result;
        return n;
    }
}

Rgb PixelSurface::Pixel(Canvas canvas, int x, int y) const
{
    if (x < 0 || y < 0 || x >= Width || y >= Height)
        return {};
    // Pixels are stored row by row, so y * Width skips the full rows above.
    return (canvas == Canvas::Well ? m_well : m_next)[size_t(y * Width + x)];
}

// Both corners are included: x0 = 2 and x1 = 4 colour three columns. Parts outside the surface are
// clipped, and a rectangle wholly outside it draws nothing.
void PixelSurface::FillRect(Canvas canvas, int x0, int y0, int x1, int y1, Rgb colour)
{
    std::vector<Rgb>& pixels = canvas == Canvas::Well ? m_well : m_next;
    for (int y = std::max(y0, 0); y <= std::min(y1, Height - 1); ++y) {
        for (int x = std::max(x0, 0); x <= std::min(x1, Width - 1); ++x)
            pixels[size_t(y * Width + x)] = colour;
    }
}

void PixelSurface::SetCaption(Control control, std::string_view utf8)
{
    m_captions[control] = std::string(utf8);
}

std::string PixelSurface::Caption(Control control) const
{
    // A lookup with find adds no entry, so asking for a caption that was never set gives an empty
    // string and leaves the map alone.
    const auto found = m_captions.find(control);
    return found == m_captions.end() ? std::string() : found->second;
}

// The token may not be empty, since its first character is read. "B3" becomes a brick of value 3
// and a bare "B" one of value 0; what is left must be a number, whose kind comes from ColourClass.
Cell CellFromToken(std::string_view token)
{
    if (token == ".")
        return {};
    if (token == "#")
        return { 0, CellKind::Floor };
    if (token == "X")
        return { 0, CellKind::Obstacle };
    if (token.front() == 'B')
        return { int16_t(token.size() > 1 ? Number(token.substr(1)) : 0), CellKind::Brick };
    const int n = Number(token);
    return { int16_t(n), ColourClass(n) };
}

// Reverses CellFromToken, except that "B0" comes back as "B". Numbered cubes show their value
// only, not their kind.
std::string TokenOf(const Cell& cell)
{
    switch (cell.kind) {
    case CellKind::Empty:
        return ".";
    case CellKind::Floor:
        return "#";
    case CellKind::Obstacle:
        return "X";
    case CellKind::Brick:
        return cell.value ? "B" + std::to_string(cell.value) : "B";
    default:
        return std::to_string(cell.value);
    }
}

Well WellFromPicture(std::initializer_list<std::string_view> lines)
{
    Well well;
    InitWell(well);
    // The picture is aligned to the bottom: three lines start at row 17 and end at row 19. Rows
    // above keep what InitWell gave them.
    int row = 20 - int(lines.size());
    for (std::string_view line : lines) {
        const std::vector<std::string> tokens = Tokens(line);
        assert(tokens.size() == size_t(WellColumns));
        for (int c = 1; c <= WellColumns; ++c)
            well.at(c, row) = CellFromToken(tokens[size_t(c - 1)]);
        ++row;
    }
    return well;
}

// Puts the last token in row 19 and returns the row of the first: "7 3 4" fills rows 17 to 19 and
// returns 17. Cells higher up are not touched.
int PutColumn(Well& well, int column, std::string_view tokens)
{
    const std::vector<std::string> cells = Tokens(tokens);
    const int top = 20 - int(cells.size());
    for (size_t i = 0; i < cells.size(); ++i)
        well.at(column, top + int(i)) = CellFromToken(cells[i]);
    return top;
}

std::string ColumnText(const Well& well, int column, int from)
{
    std::string text;
    for (int r = from; r <= 19; ++r)
        text += (text.empty() ? "" : " ") + TokenOf(well.at(column, r));
    return text;
}

void FillColumns(Well& well, std::initializer_list<int> columns, CellKind kind)
{
    for (int c : columns) {
        for (int r = 1; r <= 19; ++r)
            well.at(c, r) = { 0, kind };
    }
}

// The division drops the fraction, so 440 gives 2711. The frequency must be at least 19, or the
// quotient no longer fits in 16 bits.
uint16_t Divisor(int hz) { return uint16_t(1193181 / hz); }

std::vector<uint16_t> Divisors(const std::vector<int>& hz)
{
    std::vector<uint16_t> divisors;
    // A zero stays zero and is never divided by.
    for (int f : hz)
        divisors.push_back(f ? Divisor(f) : 0);
    return divisors;
}

std::vector<uint16_t> RecordedDivisors(const std::vector<ToneEvent>& events)
{
    std::vector<uint16_t> divisors;
    for (const ToneEvent& e : events)
        divisors.push_back(e.divisor);
    return divisors;
}

RulesBench::RulesBench(Operation operation, TimeOfDay start)
    : device(start)
{
    state.operation = operation;
    InitWell(level.well);
}

// Empty cells are erased rather than skipped, so older drawing there does not survive.
void RulesBench::PaintWell()
{
    for (int c = 1; c <= WellColumns; ++c) {
        for (int r = 1; r <= 19; ++r) {
            const Cell& cell = level.well.at(c, r);
            if (cell.kind == CellKind::Empty)
                render.EraseCell(c, r);
            else if (cell.kind == CellKind::Brick)
                render.DrawBrick(c, r);
            else if (cell.kind == CellKind::Obstacle)
                render.DrawObstacle(c, r);
            else
                render.DrawCube(cell.value, cell.kind, c, r);
        }
    }
}

// Samples the pixel in the middle of the cell.
Rgb RulesBench::CellFace(int column, int row) const
{
    const CellGeometry g = render.Geometry();
    return surface.Pixel(Canvas::Well, g.ColumnX(column) + g.width / 2, g.RowY(row) + g.height / 2);
}

Rgb RulesBench::ExpectedFace(const Cell& cell) const
{
    if (cell.kind == CellKind::Empty)
        return {};
    // Follows the colour scheme held in state at the time of the call.
    return PlateFor(cell.kind, state.colourScheme).face;
}

} // namespace sumstack::testing
