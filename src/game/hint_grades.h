// The sentences of graded hints: before the hint itself is offered, a first Hint on a position
// names where to look and a second names the technique that finds the step there.
//
//   {kNakedPairs, 'B', 4}   grade 1: "Look at block 4"
//                           grade 2: "A naked pair in block 4 removes candidates"
//   {kCellForcing, 'K', 41} grade 1: "Look at row 5 column 5"
//
// Every sentence is whole, with its numbers as arguments, so that a translation can reorder
// them; none ends in a full stop.
#pragma once

#include <QString>

#include "engine/hint_clue.h"

namespace norvane {

// The grades of a hint on one position: where to look, the technique, then the hint itself.
enum class HintGrade { kWhere = 1, kTechnique = 2, kFull = 3 };

// "Look at row 5", "Look at column 3", "Look at block 4", "Look at row 5 column 2"; "" when the
// clue names no unit or cell that exists in a grid of gridSize x gridSize.
QString HintWhereText(const HintClue& clue, int gridSize = 9);

// The technique's sentence with the unit or cell of the clue in it, such as "A naked pair in
// block 4 removes candidates" or "Only one symbol is left for a cell in column 3"; "" when the
// technique is none the ladder knows (or the place is unknown).
QString HintTechniqueText(const HintClue& clue, int gridSize = 9);

// The cell a balloon points at for the clue, of a grid of gridSize x gridSize (gridSize a
// square); 0 when the clue names no place. A balloon opens from the point towards the middle of
// the screen, so the cell is chosen to keep the unit in sight where it can: a row's first cell
// (the balloon opens above or below the row), a block's cell nearest the grid's middle (it opens
// over the blocks beyond), a column's first cell, or the clue's cell itself.
int HintClueCell(const HintClue& clue, int gridSize = 9);

// The grade that follows grade on the same position; the full hint stays the last grade.
HintGrade NextHintGrade(HintGrade grade);

}  // namespace norvane
