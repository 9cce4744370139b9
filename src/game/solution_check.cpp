#include "game/solution_check.h"

#include "engine/grid_string.h"
#include "game/solution_count.h"

namespace norvane {

namespace {

// The status the backtracking count gives, when it has to decide.
SolutionCheck::Status StatusOfCount(const SolutionCount& count) {
  if (count.found >= 2) return SolutionCheck::Status::Several;
  if (!count.finished) return SolutionCheck::Status::GaveUp;
  return count.found == 1 ? SolutionCheck::Status::Unique : SolutionCheck::Status::NoSolution;
}

// The engine's guessing solve of puzzle; true when it solved it.
bool SolveWithGuessing(Engine& engine, const QString& puzzle) {
  const bool guessingWas = engine.GuessingAllowed();
  engine.SetGuessingAllowed(true);
  LoadGridString(engine, puzzle.toStdString());
  const bool solved = engine.SolveGrid(true);
  engine.SetGuessingAllowed(guessingWas);
  return solved;
}

// Decides what the engine's solve left open.
SolutionCheck::Status StatusAfterSolve(const Engine& engine, bool solved, const QString& puzzle) {
  if (solved && engine.SolutionCount() > 1) return SolutionCheck::Status::Several;
  if (solved && !engine.GuessUsed()) return SolutionCheck::Status::Unique;
  const int blockSize = engine.BlockSize();
  const SolutionCount count = CountSolutions(puzzle, blockSize, 2, kSolutionCountBudget);
  // One solution that the engine did not find: the check gives up rather than show another
  // solver's grid than the one Solve would show.
  if (!solved && count.finished && count.found == 1) return SolutionCheck::Status::GaveUp;
  return StatusOfCount(count);
}

}  // namespace

SolutionCheck CheckAgainstSolution(Engine& engine, const QString& puzzle, const QString& shown) {
  const bool solved = SolveWithGuessing(engine, puzzle);
  SolutionCheck check;
  check.status = StatusAfterSolve(engine, solved, puzzle);
  if (check.status != SolutionCheck::Status::Unique) return check;
  check.solution = QString::fromStdString(SettledGrid(engine));
  for (int k = 1; k <= check.solution.size() && k <= shown.size(); ++k) {
    const QChar symbol = shown[k - 1];
    if (symbol != QLatin1Char('0') && symbol != check.solution[k - 1])
      check.wrongCells.push_back(k);
  }
  return check;
}

}  // namespace norvane
