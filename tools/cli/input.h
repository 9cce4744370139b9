// Reading puzzles from a stream: one puzzle per non-blank line.
#pragma once

#include <functional>
#include <istream>
#include <string>

namespace norvane::cli {

// A puzzle line after trimming: exactly 81 characters of "1".."9", "0" or ".".
struct PuzzleLine {
  int line_number = 0;  // counted from 1 over all input lines
  std::string grid;     // 81 characters, "0" for an empty cell
};

// Checks one raw input line. Returns true and fills grid for a puzzle; returns false with
// error empty for a blank line, or with error set for a malformed one.
bool ParsePuzzleLine(const std::string& raw, std::string& grid, std::string& error);

// Calls on_puzzle for every puzzle and prints an error object for every malformed line.
// Returns false when any line was malformed.
bool ForEachPuzzle(std::istream& in, std::ostream& out,
                   const std::function<void(const PuzzleLine&)>& on_puzzle);

}  // namespace norvane::cli
