// The backtracking count of solutions (engine/solution_count.h) for a grid held as a QString.
#pragma once

#include <QString>

#include "engine/solution_count.h"

namespace norvane {

// CountSolutions of grid, one character a cell.
SolutionCount CountSolutions(const QString& grid, int blockSize, int limit, long budget);

}  // namespace norvane
