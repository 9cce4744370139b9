// The built-in templates against the quality bar, and the engine-free checks it relies on.
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "creation/creator.h"
#include "creation/random.h"
#include "engine/engine.h"
#include "engine/grid_string.h"
#include "template_checks.h"

namespace norvane {
namespace {

using templates::CountSolutions;
using templates::FormatProblem;
using templates::GivenCount;
using templates::SamePuzzle;
using templates::TemplateToGrid;

struct Range {
  int low, high;
};
constexpr std::array<Range, 7> kGivens = {
    {{28, 32}, {26, 32}, {25, 34}, {24, 31}, {25, 30}, {24, 31}, {26, 32}}};

class TemplatesTest : public ::testing::Test {
 protected:
  TemplatesTest() : random_(1), creator_(engine_, random_) { creator_.FillLevelTemplates(); }

  // The engine's solve of grid with guessing; "" when it fails.
  std::string EngineSolution(const std::string& grid) {
    engine_.SetGuessingAllowed(true);
    LoadGridString(engine_, grid);
    return engine_.SolveGrid(true) ? SettledGrid(engine_) : "";
  }

  Engine engine_;
  Random random_;
  Creator creator_;
};

TEST(TemplateChecksTest, SolutionCounter) {
  const std::string unique =
      "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
  EXPECT_EQ(CountSolutions(unique), 1);
  EXPECT_EQ(CountSolutions(std::string(81, '0')), 2);
  std::string two = unique;  // without this given the puzzle has several solutions
  std::string clash = unique;
  two[0] = '0';
  two[1] = '0';
  two[4] = '0';
  two[9] = '0';
  EXPECT_EQ(CountSolutions(two), 2);
  clash[2] = '5';  // a second 5 in the first row
  EXPECT_EQ(CountSolutions(clash), 0);
}

TEST(TemplateChecksTest, FormatProblems) {
  const std::string good = templates::GridToTemplate(
      "530070000600195000098000060800060003400803001700020006060000280000419005000080079");
  EXPECT_EQ(FormatProblem(good), "");
  EXPECT_NE(FormatProblem(good.substr(1)), "");
  std::string digit = good, row = good, column = good, block = good;
  digit[2] = '4';
  row[2] = row[0];       // same row as cell 1
  column[72] = good[0];  // same column as cell 1
  block[20] = good[0];   // same block as cell 1
  for (const std::string& bad : {digit, row, column, block}) EXPECT_NE(FormatProblem(bad), "");
}

// The distinctness check must see through a shuffle with relabelling, and tell two
// templates apart.
TEST_F(TemplatesTest, SamePuzzleSeesThroughShufflesAndRelabelling) {
  const std::string& a = creator_.LevelTemplates(4)[0];
  const std::string& b = creator_.LevelTemplates(4)[1];
  random_.Seed(3);
  for (int shift = 1; shift <= 5; ++shift) {
    std::string renamed = TemplateToGrid(a);  // symbol d becomes d + shift, wrapping at 9
    for (char& ch : renamed)
      if (ch != '0') ch = static_cast<char>('1' + (ch - '1' + shift) % 9);
    const std::string disguised = templates::GridToTemplate(creator_.ShuffleGrid(renamed));
    EXPECT_TRUE(SamePuzzle(a, disguised));
    EXPECT_FALSE(SamePuzzle(b, disguised));
  }
  std::string transposed = a;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) transposed[c * 9 + r] = a[r * 9 + c];
  EXPECT_TRUE(SamePuzzle(a, transposed));
}

TEST_F(TemplatesTest, EveryTemplateMeetsTheQualityBar) {
  for (int level = 1; level <= 7; ++level) {
    const auto& table = creator_.LevelTemplates(level);
    for (std::size_t t = 0; t < table.size(); ++t) {
      SCOPED_TRACE("level " + std::to_string(level) + " entry " + std::to_string(t + 1));
      const std::string& tmpl = table[t];
      EXPECT_EQ(FormatProblem(tmpl), "");
      if (tmpl.size() != 81) continue;
      const int givens = GivenCount(tmpl);
      EXPECT_GE(givens, kGivens[level - 1].low);
      EXPECT_LE(givens, kGivens[level - 1].high);
      const std::string grid = TemplateToGrid(tmpl);
      EXPECT_EQ(CountSolutions(grid), 1);
      std::string solution;
      ASSERT_TRUE(templates::SolveOnce(grid, solution));
      EXPECT_EQ(EngineSolution(grid), solution);
      for (std::size_t u = 0; u < t; ++u)
        EXPECT_FALSE(SamePuzzle(table[u], tmpl)) << "same puzzle as entry " << u + 1;
    }
  }
}

// A light version of the maker's statistics: three seeded ratings per template, counted per
// level. (The maker rates every template fifty times; see tools/templates/statistics.txt.)
TEST_F(TemplatesTest, TemplatesRateAtTheirLevel) {
  const std::array<double, 7> least = {0.9, 0.7, 0.7, 0.7, 0.7, 0.7, 0.9};
  for (int level = 1; level <= 7; ++level) {
    int at_level = 0, ratings = 0;
    for (const std::string& tmpl : creator_.LevelTemplates(level))
      for (std::uint32_t seed : {101u, 202u, 303u}) {
        random_.Seed(seed);
        at_level += creator_.RateLevel(TemplateToGrid(tmpl)) == level - 1;
        ++ratings;
      }
    EXPECT_GE(at_level, least[level - 1] * ratings) << "level " << level;
  }
}

}  // namespace
}  // namespace norvane
