/*
 * Loading resets the engine and stores the givens without touching the candidates, while reading
 * back looks at candidates alone, so solved symbols appear only after a solve.
 */
#include "engine/grid_string.h"

#include <algorithm>

#include "engine/bits.h"

namespace norvane {

void LoadGridString(Engine& engine, std::string_view grid) {
  engine.ResetEngine();
  // Text past the last cell is ignored, because SetGiven does no range check.
  const int cells = std::min<int>(engine.CellCount(), static_cast<int>(grid.size()));
  for (int cell = 1; cell <= cells; ++cell)
    if (grid[cell - 1] != '0') engine.SetGiven(cell, grid.substr(cell - 1, 1));
}

std::string SettledGrid(const Engine& engine) {
  std::string grid(engine.CellCount(), '0');
  for (int cell = 1; cell <= engine.CellCount(); ++cell) {
    const Mask m = engine.Candidates(cell);
    if (IsSingle(m)) grid[cell - 1] = engine.SymbolAlphabet()[FirstSymbol(m) - 1];
  }
  return grid;
}

}  // namespace norvane
