// When a puzzle counts as finished by the user: the sound solved test, on the grid as shown.
#pragma once

#include "game/puzzle_state.h"

namespace norvane {

// True when every cell is filled, each row, column and block holds every symbol once, and every
// given still shows in its cell. Who filled the cells is the caller's business: the ink does not
// tell, since an entry into a loaded puzzle's empty cell takes the program's ink.
bool IsSolvedGrid(const PuzzleState& state, int blockSize);

}  // namespace norvane
