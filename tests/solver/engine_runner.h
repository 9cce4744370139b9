// Loads a puzzle string into an engine and reads its grid back.
#pragma once

#include <string>

#include "engine/engine.h"

namespace norvane::testing {

inline void LoadPuzzle(Engine& engine, const std::string& puzzle) {
  engine.ResetEngine();
  for (int cell = 1; cell <= 81; ++cell) {
    const char ch = puzzle[cell - 1];
    if (ch >= '1' && ch <= '9') engine.SetGiven(cell, std::string(1, ch));
  }
}

// The grid as the window shows it: a cell's symbol when it has one candidate, else "0".
inline std::string ShownGrid(const Engine& engine) {
  std::string grid;
  for (int cell = 1; cell <= 81; ++cell) {
    const std::string c = engine.CandidateString(cell);
    grid += c.size() == 1 ? c[0] : '0';
  }
  return grid;
}

}  // namespace norvane::testing
