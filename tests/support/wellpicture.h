#pragma once

#include "engine/core/well.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace sumstack::testing {

using namespace sumstack::engine;

// Wells as pictures. A token per cell: "." Empty, "#" Floor, "X" Obstacle, "B" or "B12" a
// Brick (with its kept value), a number a number cube of its colour class.
Cell CellFromToken(std::string_view token);
std::string TokenOf(const Cell& cell);

// Writes the lines of nine tokens into the well, ending at row 19 (the last line).
void DrawPicture(Well& well, std::initializer_list<std::string_view> lines);

// A fresh well (base floor in row 20) with the lines of nine tokens standing on row 20:
// the last line is row 19, the one before it row 18, and so on.
Well WellFromPicture(std::initializer_list<std::string_view> lines);

// Writes the tokens top-down into one column so that the last one lands in row 19, and
// returns the row of the first.
int PutColumn(Well& well, int column, std::string_view tokens);
// The tokens of a column from row `from` down to row 19.
std::string ColumnText(const Well& well, int column, int from);

// Fills whole columns from row 1 to 19 with one kind, so they offer no free base.
void FillColumns(Well& well, std::initializer_list<int> columns, CellKind kind);

} // namespace sumstack::testing
