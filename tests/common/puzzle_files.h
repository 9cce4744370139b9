// The puzzle sets in tests/data: one puzzle per line, 81 characters ("." or "0" empty).
#pragma once

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace norvane::testing {

// The puzzles of a file in tests/data as GridStrings ("0" for an empty cell).
inline std::vector<std::string> ReadPuzzles(const std::string& file) {
  std::ifstream in(std::string(NORVANE_TEST_DATA) + "/" + file);
  std::vector<std::string> puzzles;
  for (std::string line; std::getline(in, line);) {
    if (line.size() < 81) continue;
    std::string puzzle = line.substr(0, 81);
    std::replace(puzzle.begin(), puzzle.end(), '.', '0');
    puzzles.push_back(puzzle);
  }
  return puzzles;
}

}  // namespace norvane::testing
