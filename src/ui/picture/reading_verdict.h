// What a grid as read from a picture amounts to as a puzzle: digits that clash in a row, column
// or block; no solution; exactly one; several; or a count that ran out of steps before it could
// tell. The count is the project's backtracking counter (engine/solution_count.h) with a budget,
// so a verdict never takes long.
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace norvane {

// Search steps the count may take for one verdict: a few milliseconds.
inline constexpr long kVerdictCountBudget = 200000;

struct ReadingVerdict {
  enum class Kind {
    Clash,    // two equal digits share a row, column or block
    None,     // the digits admit no solution
    One,      // exactly one solution
    Several,  // more than one
    Unknown,  // the count ran out of steps before it could tell
  };
  Kind kind = Kind::Unknown;
  std::vector<int> clashing;  // Clash: the cells (0-80, ascending) whose digit repeats
};

// The verdict on puzzle: 81 characters row by row, "1"-"9" a digit, anything else empty.
// budget: the count's step budget.
ReadingVerdict JudgeReading(const std::string& puzzle, long budget = kVerdictCountBudget);

// The cells (0-80, ascending) whose digit also stands elsewhere in their row, column or block.
std::vector<int> ClashingCells(const std::string& puzzle);

// One line for the user: the verdict, and for one solution the level (a level name; "" while it
// is not known).
QString VerdictText(const ReadingVerdict& verdict, const QString& level);

}  // namespace norvane
