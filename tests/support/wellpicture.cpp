/*
 * Translates between wells and short text tokens, so that a test can write a well down and read it
 * back. Pictures and columns are split at white space, each token becomes a cell, and rows are
 * counted so that the last one lands in row 19. ColumnText() goes the other way through TokenOf().
 */
#include "tests/support/wellpicture.h"

#include <cassert>
#include <charconv>
#include <sstream>
#include <vector>

namespace sumstack::testing {

namespace {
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
        // The whole token must be a number: "12a" stops at the "a" and fails the assertion.
        assert(result.ec == std::errc {} && result.ptr == digits.data() + digits.size());
        (void)result;
        return n;
    }
} // namespace

Cell CellFromToken(std::string_view token)
{
    if (token == ".")
        return {};
    if (token == "#")
        return { 0, CellKind::Floor };
    if (token == "X")
        return { 0, CellKind::Obstacle };
    // The token must not be empty, because front() needs a character. "B12" keeps 12, a bare "B"
    // keeps 0.
    if (token.front() == 'B')
        return { int16_t(token.size() > 1 ? Number(token.substr(1)) : 0), CellKind::Brick };
    const int n = Number(token);
    return { int16_t(n), ColourClass(n) };
}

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
        // A brick with value 0 is written without its number, so "B0" comes back as "B".
        return cell.value ? "B" + std::to_string(cell.value) : "B";
    default:
        return std::to_string(cell.value);
    }
}

Well WellFromPicture(std::initializer_list<std::string_view> lines)
{
    Well well;
    InitWell(well);
    DrawPicture(well, lines);
    return well;
}

void DrawPicture(Well& well, std::initializer_list<std::string_view> lines)
{
    // Three lines start at row 17 and fill 17, 18 and 19. More than 19 lines would start above row
    // 1.
    int row = 20 - int(lines.size());
    for (std::string_view line : lines) {
        const std::vector<std::string> tokens = Tokens(line);
        assert(tokens.size() == size_t(WellColumns));
        for (int c = 1; c <= WellColumns; ++c)
            well.at(c, row) = CellFromToken(tokens[size_t(c - 1)]);
        ++row;
    }
}

int PutColumn(Well& well, int column, std::string_view tokens)
{
    const std::vector<std::string> cells = Tokens(tokens);
    // Cells above the first token keep what they held.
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

} // namespace sumstack::testing
