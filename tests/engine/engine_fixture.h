// Shared fixtures for the engine tests: a host that records every hook call, and helpers to
// load puzzles and to set candidates by cell label ("A1".."I9").
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/puzzle_files.h"
#include "engine/engine.h"
#include "engine/grid_string.h"

namespace norvane {

// A step kind in failure messages, by its number.
inline void PrintTo(StepKind kind, std::ostream* os) {
  *os << "StepKind " << static_cast<int>(kind);
}

}  // namespace norvane

namespace norvane::testing {

// A valid solution, row by row.
inline constexpr std::string_view kSolution =
    "534678912"
    "672195348"
    "198342567"
    "859761423"
    "426853791"
    "713924856"
    "961537284"
    "287419635"
    "345286179";

// Records the step trace (when tracing), busy display calls, yields and hint questions.
class RecordingHost : public EngineHost {
 public:
  void Yield() override {
    ++yields;
    events.push_back("yield");
  }
  void ShowProgress(std::string_view message, bool show, int value) override {
    events.push_back("progress:" + std::string(message) + "|" + (show ? "1" : "0") + "|" +
                     std::to_string(value));
  }
  bool TraceEnabled() const override { return tracing; }
  void Trace(std::string_view text) override { traces.emplace_back(text); }
  bool AskHint(int cell, std::string_view prompt) override {
    asked_cells.push_back(cell);
    prompts.emplace_back(prompt);
    return answer;
  }
  void TellNoHint(std::string_view message) override { no_hint_messages.emplace_back(message); }

  bool tracing = true;
  bool answer = true;
  int yields = 0;
  std::vector<std::string> events;
  std::vector<std::string> traces;
  std::vector<int> asked_cells;
  std::vector<std::string> prompts;
  std::vector<std::string> no_hint_messages;
};

inline bool IsGridPicture(const std::string& text) {
  return text.rfind("\r\n |", 0) == 0;
}

// A step text without the heading that may lead it.
inline std::string WithoutHeading(const std::string& text) {
  if (text.rfind("\r\nSolving using ", 0) != 0) return text;
  const auto end = text.find("\r\n", 2);
  return text.substr(end + 2);
}

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { engine.ResetEngine(); }

  static int Cell(std::string_view label) { return (label[0] - 'A') * 9 + (label[1] - '0'); }
  Mask MaskOf(std::string_view symbols) const {
    Mask m = 0;
    for (char ch : symbols) m = static_cast<Mask>(m | engine.SymbolMask(ch));
    return m;
  }
  void Set(std::string_view label, std::string_view symbols) {
    engine.SetCandidates(Cell(label), MaskOf(symbols));
  }
  std::string Cands(std::string_view label) const { return engine.CandidateString(Cell(label)); }

  // Every cell settled with the symbol of grid ("0" leaves the whole alphabet).
  void SetAllCells(std::string_view grid) {
    for (int cell = 1; cell <= 81; ++cell) {
      const char ch = grid[cell - 1];
      engine.SetCandidates(cell, ch == '0' ? MaskOf("123456789") : MaskOf(std::string(1, ch)));
    }
  }

  // ResetEngine and one SetGiven per filled character ("1".."9"; "0" or "." empty).
  void LoadPuzzle(std::string_view puzzle) {
    std::string grid(puzzle);
    std::replace(grid.begin(), grid.end(), '.', '0');
    LoadGridString(engine, grid);
  }

  // The step texts traced since the last ClearTrace, without grid pictures and headings.
  std::vector<std::string> Steps() const {
    std::vector<std::string> steps;
    for (const auto& t : host.traces)
      if (!IsGridPicture(t)) steps.push_back(WithoutHeading(t));
    return steps;
  }
  void ClearTrace() { host.traces.clear(); }

  // The grid as 81 characters: a settled cell's symbol, else "0".
  std::string SettledGrid() const { return norvane::SettledGrid(engine); }

  std::vector<std::string> AllCandidates() const {
    std::vector<std::string> all;
    for (int cell = 1; cell <= 81; ++cell) all.push_back(engine.CandidateString(cell));
    return all;
  }

  RecordingHost host;
  Engine engine{&host};
};

// Every row, column and block of grid holds every symbol once.
inline bool IsValidSolution(std::string_view grid) {
  if (grid.size() != 81) return false;
  for (int u = 0; u < 9; ++u) {
    unsigned row = 0, column = 0, block = 0;
    for (int k = 0; k < 9; ++k) {
      const int br = 3 * (u / 3) + k / 3, bc = 3 * (u % 3) + k % 3;
      auto bit = [&](int r, int c) {
        const char ch = grid[r * 9 + c];
        return ch >= '1' && ch <= '9' ? 1u << (ch - '1') : 0u;
      };
      row |= bit(u, k);
      column |= bit(k, u);
      block |= bit(br, bc);
    }
    if (row != 0x1ff || column != 0x1ff || block != 0x1ff) return false;
  }
  return true;
}

}  // namespace norvane::testing
