// Reading puzzles from a stream: one puzzle per non-blank line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace norvane::cli {

// A line longer than this (its line end not counted) is malformed. It is read in pieces and
// never held whole, so one endless line costs no more memory than a short one.
inline constexpr std::size_t kMaxLineLength = 4096;

// A puzzle line after trimming: exactly 81 characters of "1".."9", "0" or ".".
struct PuzzleLine {
  std::int64_t line_number = 0;  // counted from 1 over all input lines
  std::string grid;              // 81 characters, "0" for an empty cell
};

// Checks one raw input line (without its "\n"). Returns true and fills grid for a puzzle;
// returns false with error empty for a blank line, or with error set for a malformed one.
bool ParsePuzzleLine(std::string_view raw, std::string& grid, std::string& error);

// The error reported for a line longer than kMaxLineLength.
std::string LineTooLongError();

// Reads the input line by line and tells what each line is.
class PuzzleReader {
 public:
  enum class Kind { kPuzzle, kMalformed, kBlank };

  explicit PuzzleReader(std::istream& in);
  ~PuzzleReader();

  // The next line: false when the input has ended or failed to read. Otherwise kind tells what
  // the line was, puzzle.line_number is its number, puzzle.grid the puzzle (kPuzzle) and error
  // the reason (kMalformed).
  bool Next(Kind& kind, PuzzleLine& puzzle, std::string& error);

 private:
  class LineReader;
  std::unique_ptr<LineReader> lines_;
  std::int64_t line_number_ = 0;
};

// Writes the report of a malformed line: {"line": N, "error": "..."} and a line end.
void WriteMalformed(std::ostream& out, std::int64_t line_number, const std::string& error);

// Calls on_puzzle for every puzzle of in and writes {"line": N, "error": "..."} to out for every
// malformed line. Stops reading as soon as out has failed. Flushes out and returns the exit
// status: kExitIoFailure, after a message on err, when reading in or writing out failed;
// otherwise kExitMalformed when any line was malformed, kExitOk when none was.
int ForEachPuzzle(std::istream& in, std::ostream& out, std::ostream& err,
                  const std::function<void(const PuzzleLine&)>& on_puzzle);

}  // namespace norvane::cli
