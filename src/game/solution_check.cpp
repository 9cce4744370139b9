#include "game/solution_check.h"

#include "engine/grid_string.h"
#include "game/solution_count.h"

namespace norvane {

namespace {

// The engine's guessing solve of puzzle; true when it solved it.
bool SolveWithGuessing(Engine& engine, const QString& puzzle) {
  const bool guessingWas = engine.GuessingAllowed();
  engine.SetGuessingAllowed(true);
  LoadGridString(engine, puzzle.toStdString());
  const bool solved = engine.SolveGrid(true);
  engine.SetGuessingAllowed(guessingWas);
  return solved;
}

// The status and solution the backtracking count gives, where the engine's solve leaves the
// question open.
SolutionCheck CheckByCount(const QString& puzzle, int blockSize, long budget) {
  const SolutionCount count = CountSolutions(puzzle, blockSize, 2, budget);
  SolutionCheck check;
  if (count.found >= 2) {
    check.status = SolutionCheck::Status::Several;
  } else if (!count.finished) {
    check.status = SolutionCheck::Status::GaveUp;
  } else if (count.found == 0) {
    check.status = SolutionCheck::Status::NoSolution;
  } else {
    check.status = SolutionCheck::Status::Unique;
    check.solution = QString::fromStdString(count.first);
  }
  return check;
}

// The status and solution after the engine's solve: its own word where it proves enough,
// otherwise the count's.
SolutionCheck CheckBySolve(Engine& engine, const QString& puzzle, long budget) {
  const bool solved = SolveWithGuessing(engine, puzzle);
  SolutionCheck check;
  if (solved && engine.SolutionCount() > 1) {
    check.status = SolutionCheck::Status::Several;
  } else if (solved && !engine.GuessUsed()) {
    check.status = SolutionCheck::Status::Unique;
    check.solution = QString::fromStdString(SettledGrid(engine));
  } else {
    check = CheckByCount(puzzle, engine.BlockSize(), budget);
  }
  return check;
}

}  // namespace

SolutionCheck CheckAgainstSolution(Engine& engine, const QString& puzzle, const QString& shown,
                                   long countBudget) {
  SolutionCheck check = CheckBySolve(engine, puzzle, countBudget);
  for (int k = 1; k <= check.solution.size() && k <= shown.size(); ++k) {
    const QChar symbol = shown[k - 1];
    if (symbol != QLatin1Char('0') && symbol != check.solution[k - 1])
      check.wrongCells.push_back(k);
  }
  return check;
}

}  // namespace norvane
