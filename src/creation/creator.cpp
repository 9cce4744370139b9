// The Creator's construction and the loading of a grid into the engine.
#include "creation/creator.h"

#include <string_view>

namespace norvane {

Creator::Creator(Engine& engine, Random& random, EngineHost* host)
    : engine_(engine), random_(random), host_(host) {}

void Creator::LoadGrid(const std::string& grid) {
  engine_.ResetEngine();
  const int cells = engine_.CellCount();
  for (int cell = 1; cell <= cells && cell <= static_cast<int>(grid.size()); ++cell)
    if (grid[cell - 1] != '0') engine_.SetGiven(cell, std::string_view(&grid[cell - 1], 1));
}

}  // namespace norvane
