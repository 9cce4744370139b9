/*
 * Turns a puzzle string into a verdict, and a verdict into a sentence for the user. Clashing
 * digits are looked for first, and only a puzzle without a clash goes to the solution counter,
 * whose result is sorted into several, unknown, one or none. The wording is a separate step, so
 * the caller can find the level in between.
 */
#include "ui/picture/reading_verdict.h"

#include <QCoreApplication>
#include <algorithm>

#include "engine/cell_geometry.h"
#include "engine/solution_count.h"

namespace norvane {
namespace {

constexpr int kSide = 9;
constexpr int kBlock = 3;

bool IsDigit(char c) {
  return c >= '1' && c <= '9';
}

// Whether cells a and b (0-80) share a row, a column or a block.
bool SeeEachOther(int a, int b) {
  // The geometry functions number cells from 1, so index 80 goes in as 81.
  const int ca = a + 1;
  const int cb = b + 1;
  return RowOfCell(ca, kSide) == RowOfCell(cb, kSide) ||
         ColumnOfCell(ca, kSide) == ColumnOfCell(cb, kSide) ||
         BlockOfCell(ca, kBlock) == BlockOfCell(cb, kBlock);
}

}  // namespace

std::vector<int> ClashingCells(const std::string& puzzle) {
  std::vector<int> clashing;
  // A shorter string is compared only as far as it reaches; characters past the 81st are ignored.
  const int cells = std::min<int>(static_cast<int>(puzzle.size()), kSide * kSide);
  for (int a = 0; a < cells; ++a) {
    if (!IsDigit(puzzle[a])) continue;
    for (int b = 0; b < cells; ++b) {
      // Each cell takes its turn as a, so both partners of a clash are listed: equal digits at 0
      // and 8 give 0 and 8. The break keeps a cell with several partners from being listed twice.
      if (b != a && puzzle[b] == puzzle[a] && SeeEachOther(a, b)) {
        clashing.push_back(a);
        break;
      }
    }
  }
  return clashing;
}

ReadingVerdict JudgeReading(const std::string& puzzle, long budget) {
  ReadingVerdict verdict;
  verdict.clashing = ClashingCells(puzzle);
  if (!verdict.clashing.empty()) {
    verdict.kind = ReadingVerdict::Kind::Clash;
    return verdict;
  }
  const SolutionCount count = CountSolutions(puzzle, kBlock, 2, budget);
  // Tested before finished, because two solutions settle the matter even if the count stopped
  // early. With fewer than two, an unfinished count proves nothing: one found may still have a
  // second.
  if (count.found >= 2) {
    verdict.kind = ReadingVerdict::Kind::Several;
  } else if (!count.finished) {
    verdict.kind = ReadingVerdict::Kind::Unknown;
  } else {
    verdict.kind = count.found == 1 ? ReadingVerdict::Kind::One : ReadingVerdict::Kind::None;
  }
  return verdict;
}

QString VerdictText(const ReadingVerdict& verdict, const QString& level) {
  switch (verdict.kind) {
    case ReadingVerdict::Kind::Clash:
      return QCoreApplication::translate(
          "ReadingVerdict", "The digits clash: the same digit twice in a row, column or block.");
    case ReadingVerdict::Kind::None:
      return QCoreApplication::translate("ReadingVerdict",
                                         "No solution: the digits as read admit none.");
    case ReadingVerdict::Kind::One:
      if (level.isEmpty())
        return QCoreApplication::translate("ReadingVerdict", "Exactly one solution.");
      //: %1 is the level's number
      return QCoreApplication::translate("ReadingVerdict", "Exactly one solution, level %1.")
          .arg(level);
    case ReadingVerdict::Kind::Several:
      return QCoreApplication::translate("ReadingVerdict",
                                         "Several solutions: the puzzle as read is not unique.");
    case ReadingVerdict::Kind::Unknown:
      break;
  }
  return QCoreApplication::translate(
      "ReadingVerdict",
      "Could not tell how many solutions there are (the count ran out of "
      "steps).");
}

}  // namespace norvane
