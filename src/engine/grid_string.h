// Moving a puzzle between GridString form (CellCount characters, row by row, "0" for an empty
// cell) and the engine.
#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace norvane {

// ResetEngine, then SetGiven for every cell whose character is not "0". Characters past the
// end of a short text are empty cells.
void LoadGridString(Engine& engine, std::string_view grid);

// The grid as the window shows it after a solve: each cell's symbol where its candidates are
// down to one, else "0".
std::string SettledGrid(const Engine& engine);

}  // namespace norvane
