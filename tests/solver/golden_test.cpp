// The engine's results on every puzzle of the sets in tests/data (a sample in the sanitizer
// build), compared with the golden file next to each set: scripts/make-golden.sh writes
// <set>.golden from norvane-cli, one line per puzzle:
//   PUZZLE SOLVED SCORE TRAIL SOLUTION_COUNT GUESS_USED | SOLVED SCORE TRAIL | HINT TEXT
// (a solve with guessing, one without, and the hint; an empty trail or hint is "-"). A change of
// any score, trail or hint fails here until the golden files are regenerated on purpose.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/puzzle_files.h"
#include "engine/engine.h"
#include "engine/grid_string.h"
#include "solver/sample.h"

namespace norvane {
namespace {

using testing::InSample;
using testing::ReadPuzzles;

constexpr std::size_t kFieldCount = 10;
constexpr const char* kFieldNames[kFieldCount] = {
    "puzzle",     "solved",          "score",          "trail",          "solution_count",
    "guess_used", "no-guess solved", "no-guess score", "no-guess trail", "hint"};
using Fields = std::array<std::string, kFieldCount>;

// The words of text parted by blanks.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The fields of a golden line; nullopt when the line has another shape.
std::optional<Fields> ParseGoldenLine(const std::string& line) {
  const auto first_bar = line.find(" | ");
  const auto second_bar = line.find(" | ", first_bar + 3);
  if (second_bar == std::string::npos) return std::nullopt;
  const auto solve = Words(line.substr(0, first_bar));
  const auto no_guess = Words(line.substr(first_bar + 3, second_bar - first_bar - 3));
  if (solve.size() != 6 || no_guess.size() != 3) return std::nullopt;
  Fields fields;
  std::copy(solve.begin(), solve.end(), fields.begin());
  std::copy(no_guess.begin(), no_guess.end(), fields.begin() + 6);
  fields[9] = line.substr(second_bar + 3);
  return fields;
}

const char* Word(bool value) {
  return value ? "true" : "false";
}

std::string OrDash(const std::string& text) {
  return text.empty() ? "-" : text;
}

// The engines of the tool's three commands, each kept over all puzzles of a set as the tool keeps
// its one.
struct Engines {
  Engines() {
    for (Engine* engine : {&solve, &no_guess, &hint}) engine->InitGeometry();
    no_guess.SetGuessingAllowed(false);
  }
  Engine solve;
  Engine no_guess;
  Engine hint;
};

// What the engines make of puzzle, in the golden line's fields.
Fields Observe(Engines& engines, const std::string& puzzle) {
  Fields fields;
  fields[0] = puzzle;
  LoadGridString(engines.solve, puzzle);
  fields[1] = Word(engines.solve.SolveGrid(true));
  fields[2] = std::to_string(engines.solve.DifficultyScore());
  fields[3] = OrDash(engines.solve.MethodTrail());
  fields[4] = std::to_string(engines.solve.SolutionCount());
  fields[5] = Word(engines.solve.GuessUsed());
  LoadGridString(engines.no_guess, puzzle);
  fields[6] = Word(engines.no_guess.SolveGrid(true));
  fields[7] = std::to_string(engines.no_guess.DifficultyScore());
  fields[8] = OrDash(engines.no_guess.MethodTrail());
  LoadGridString(engines.hint, puzzle);
  const std::string result = engines.hint.FindHint();
  fields[9] = result.empty() ? "-" : result + " " + engines.hint.HintText();
  return fields;
}

// The names of the puzzle sets in tests/data (file names without ".txt"), sorted.
std::vector<std::string> PuzzleSets() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(NORVANE_TEST_DATA))
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class GoldenTest : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenTest, EngineGivesTheGoldenResultsForEveryPuzzle) {
  const std::string golden_file = GetParam() + ".golden";
  const auto puzzles = ReadPuzzles(GetParam() + ".txt");
  const auto lines = ReadLines(std::string(NORVANE_TEST_DATA) + "/" + golden_file);
  ASSERT_FALSE(puzzles.empty());
  ASSERT_EQ(lines.size(), puzzles.size())
      << golden_file << " must hold one line per puzzle: run scripts/make-golden.sh";

  constexpr int kReportedLines = 10;  // the rest of the differing lines are only counted
  int differing = 0;
  Engines engines;
  for (std::size_t i = 0; i < puzzles.size(); ++i) {
    if (!InSample(i, puzzles.size())) continue;
    const std::string where = golden_file + " line " + std::to_string(i + 1);
    const auto golden = ParseGoldenLine(lines[i]);
    ASSERT_TRUE(golden.has_value()) << where << " is malformed: " << lines[i];
    ASSERT_EQ((*golden)[0], puzzles[i]) << where << " is not about the set's puzzle " << i + 1;
    const Fields observed = Observe(engines, puzzles[i]);
    std::string differences;
    for (std::size_t f = 1; f < kFieldCount; ++f) {
      if (observed[f] != (*golden)[f])
        differences += std::string("\n  ") + kFieldNames[f] + ": golden \"" + (*golden)[f] +
                       "\", engine \"" + observed[f] + "\"";
    }
    if (differences.empty()) continue;
    if (++differing <= kReportedLines)
      ADD_FAILURE() << where << ", puzzle " << puzzles[i] << differences;
  }
  EXPECT_EQ(differing, 0) << golden_file << ": lines whose results differ ("
                          << std::min(differing, kReportedLines) << " shown above)";
}

INSTANTIATE_TEST_SUITE_P(Sets, GoldenTest, ::testing::ValuesIn(PuzzleSets()),
                         [](const auto& test_case) { return test_case.param; });

}  // namespace
}  // namespace norvane
