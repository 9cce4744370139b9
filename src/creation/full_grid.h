// A random complete grid: the start of every fresh puzzle.
#pragma once

#include <string>
#include <vector>

#include "creation/fresh.h"
#include "creation/random.h"

namespace norvane {

// A solved grid of blockSize (1 .. 4) as a GridString over the first blockSize^2 symbols of
// kAllSymbols, every choice drawn from random: the open cell with the fewest choices first, its
// choices in a drawn order. The same generator state gives the same grid.
std::string RandomFullGrid(Random& random, int blockSize);

// The cells (numbered from 1) of a grid of gridSize x gridSize grouped so that each group maps
// onto itself under symmetry: pairs (or single cells on the axis or centre), or every cell
// alone for Symmetry::kNone. Groups are in order of their first cell.
std::vector<std::vector<int>> SymmetryGroups(Symmetry symmetry, int gridSize);

// values in a drawn order (Fisher-Yates, from the back).
template <typename T>
void DrawOrder(std::vector<T>& values, Random& random) {
  for (int i = static_cast<int>(values.size()) - 1; i > 0; --i)
    std::swap(values[i], values[random.Draw(i + 1)]);
}

}  // namespace norvane
