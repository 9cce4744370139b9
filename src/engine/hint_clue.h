// Where a hint comes from, for hints that lead the player to a step before giving it away: the
// technique whose step found it, and the unit (or cell) that step looked at.
//
//   hidden single in row 5          -> {kHiddenSingles, 'R', 5}
//   naked pair in block 4           -> {kNakedPairs,    'B', 4}
//   a single the placed symbols leave, the last of them in column 3 -> {kSettle, 'C', 3}
//   cell forcing, trying cell 41    -> {kCellForcing,   'K', 41}
#pragma once

#include "engine/techniques.h"

namespace norvane {

struct HintClue {
  StepKind technique = StepKind::kEnd;  // kSettle: a cell left with one candidate; kEnd: none
  char unit = 0;  // 'R' row, 'C' column, 'B' block, 'K' one cell; 0 when none is known
  int index = 0;  // the row, column or block counted from 1; for 'K' the cell number

  bool operator==(const HintClue& other) const = default;
};

}  // namespace norvane
