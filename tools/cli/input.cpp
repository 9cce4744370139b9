#include "input.h"

#include <cstdio>
#include <ostream>

#include "json.h"

namespace norvane::cli {

namespace {

constexpr std::size_t kCells = 81;

bool IsBlank(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\r';
}

std::string Describe(unsigned char ch) {
  if (ch >= 0x20 && ch < 0x7f) return std::string("'") + static_cast<char>(ch) + "'";
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "byte 0x%02X", ch);
  return buffer;
}

}  // namespace

bool ParsePuzzleLine(const std::string& raw, std::string& grid, std::string& error) {
  error.clear();
  std::size_t begin = 0, end = raw.size();
  while (begin < end && IsBlank(raw[begin])) ++begin;
  while (end > begin && IsBlank(raw[end - 1])) --end;
  if (begin == end) return false;

  const std::string_view text(raw.data() + begin, end - begin);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if ((ch < '0' || ch > '9') && ch != '.') {
      error = "unexpected character " + Describe(static_cast<unsigned char>(ch)) + " at position " +
              std::to_string(i + 1) + " (expected 1-9 for a given, 0 or . for an empty cell)";
      return false;
    }
  }
  if (text.size() != kCells) {
    error = "expected 81 cells, found " + std::to_string(text.size());
    return false;
  }
  grid.assign(text);
  for (char& ch : grid)
    if (ch == '.') ch = '0';
  return true;
}

bool ForEachPuzzle(std::istream& in, std::ostream& out,
                   const std::function<void(const PuzzleLine&)>& on_puzzle) {
  bool all_good = true;
  std::string raw, error;
  PuzzleLine puzzle;
  int line_number = 0;
  while (std::getline(in, raw)) {
    ++line_number;
    if (ParsePuzzleLine(raw, puzzle.grid, error)) {
      puzzle.line_number = line_number;
      on_puzzle(puzzle);
    } else if (!error.empty()) {
      all_good = false;
      out << "{\"line\": " << line_number << ", \"error\": " << JsonString(error) << "}\n";
    }
  }
  return all_good;
}

}  // namespace norvane::cli
