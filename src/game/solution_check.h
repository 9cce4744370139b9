// The check of the user's entries against the puzzle's solution.
//
// The puzzle is first solved by the engine, with guessing. What the engine knows of the number
// of solutions is limited, and the check says no more than is known:
//  - the engine's SolutionCount() starts at 1 and doubles at each "square" (two symbols that can
//    swap places in four cells), so above 1 the puzzle certainly has several solutions;
//  - a solve by the technique ladder alone with count 1 proves the solution unique;
//  - after a guess the count is only a minimum (one guess that worked proves one solution), and
//    a solve that runs out of guesses never says whether there is no solution or the puzzle is
//    beyond a single guess. There a count by backtracking (engine/solution_count.h) decides,
//    within a step budget, and gives the solution when it finds exactly one; only when the
//    budget runs out before the count is decided does the check give up.
#pragma once

#include <QString>
#include <vector>

#include "engine/engine.h"

namespace norvane {

struct SolutionCheck {
  enum class Status {
    Unique,      // one solution: solution holds it, wrongCells the shown cells that differ
    NoSolution,  // the givens admit no solution
    Several,     // more than one solution: nothing is marked wrong
    GaveUp,      // undecided: the count ran out of steps before it found a second solution
  };
  Status status = Status::GaveUp;
  QString solution;             // Unique: the solved GridString; otherwise empty
  std::vector<int> wrongCells;  // Unique: cells (from 1, ascending) filled in shown but not so
};

// Search steps the backtracking count may take: far beyond what a 9 x 9 grid needs.
inline constexpr long kSolutionCountBudget = 2000000;

// Checks shown (the cells as shown) against the solution of puzzle (the givens); the count by
// backtracking, where it is needed, takes at most countBudget steps.
// Preconditions: engine's geometry is set (InitGeometry); puzzle and shown are GridStrings of
// engine.CellCount() cells holding the alphabet's symbols and "0".
// The engine is loaded with puzzle (LoadGridString) and solved quietly with guessing allowed;
// its GuessingAllowed setting is put back afterwards and its host is left as it is (the solve
// calls the host's Yield once per pass, and traces if the host asks for it).
SolutionCheck CheckAgainstSolution(Engine& engine, const QString& puzzle, const QString& shown,
                                   long countBudget = kSolutionCountBudget);

}  // namespace norvane
