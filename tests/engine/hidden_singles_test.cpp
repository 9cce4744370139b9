// ApplyHiddenSingles: blocks, then rows, then columns; units examined again after a placement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"

namespace norvane::testing {
namespace {

using Texts = std::vector<std::string>;

std::string Label(int row, int column) {
  return std::string(1, static_cast<char>('A' + row)) + std::to_string(column + 1);
}

class HiddenSingleInBlockTest : public EngineTest, public ::testing::WithParamInterface<int> {
 protected:
  // Symbol 1 is left only in the centre cell of block b; every other cell keeps all symbols.
  std::string OnlyCentreHoldsOne(int b) {
    const int top = 3 * (b / 3), left = 3 * (b % 3);
    for (int r = top; r < top + 3; ++r)
      for (int c = left; c < left + 3; ++c)
        if (r != top + 1 || c != left + 1) Set(Label(r, c), "23456789");
    return Label(top + 1, left + 1);
  }
};

TEST_P(HiddenSingleInBlockTest, PlacesTheSymbolAndNamesTheBlockByItsFirstCell) {
  const int b = GetParam();
  const std::string centre = OnlyCentreHoldsOne(b);
  const std::string first = Label(3 * (b / 3), 3 * (b % 3));
  EXPECT_TRUE(engine.ApplyHiddenSingles());
  const Texts steps = Steps();
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0], "Number 1 appearce only once at [" + centre + "] in block [" + first + "]");
  EXPECT_EQ(steps[1], "Set cell [" + centre +
                          "] to 1: Removing 1 from related row, column & "
                          "block (80 to go)");
  EXPECT_EQ(Cands(centre), "1");
  EXPECT_EQ(engine.DifficultyScore(), 30);
  EXPECT_EQ(engine.MethodTrail(), "2");
  EXPECT_EQ(engine.TechniqueNumber(), StepKind::kHiddenSingles);
}

INSTANTIATE_TEST_SUITE_P(Blocks, HiddenSingleInBlockTest, ::testing::Range(0, 9),
                         [](const auto& test_case) {
                           return "Block" + std::to_string(test_case.param);
                         });

TEST_F(HiddenSingleInBlockTest, HintModeCapturesTheFirstSingleWithoutPlacingIt) {
  OnlyCentreHoldsOne(0);
  engine.SetHintMode(true);
  engine.SetHintFound(false);
  EXPECT_TRUE(engine.ApplyHiddenSingles());
  EXPECT_TRUE(engine.HintFound());
  EXPECT_EQ(engine.HintText(), "Row 2 column 2 could only be 1");
  EXPECT_EQ(engine.HintSymbol(), "1");
  EXPECT_EQ(Steps(), (Texts{"Number 1 appearce only once at [B2] in block [A1]"}));
  EXPECT_EQ(Cands("B2"), "123456789");
}

TEST_F(EngineTest, BlockIsExaminedAgainAfterAPlacement) {
  // Block 0 holds 3, 5, 6, 7 in four open cells; the rest of the grid is open.
  Set("A1", "35");
  Set("A2", "37");
  Set("A3", "4");
  Set("B1", "67");
  Set("B2", "67");
  Set("B3", "2");
  Set("C1", "1");
  Set("C2", "9");
  Set("C3", "8");
  EXPECT_TRUE(engine.ApplyHiddenSingles());
  // 3 is in two cells at the first examination; only the second finds it, still in block 0.
  EXPECT_EQ(Steps(),
            (Texts{
                "Number 5 appearce only once at [A1] in block [A1]",
                "Set cell [A1] to 5: Removing 5 from related row, column & block (80 to go)",
                "Number 3 appearce only once at [A2] in block [A1]",
                "Set cell [A2] to 3: Removing 3 from related row, column & block (79 to go)",
            }));
  EXPECT_EQ(Cands("B1"), "67");
}

TEST_F(EngineTest, OneExaminationJudgesAllSymbolsByItsFirstCounts) {
  // A2 is the only open cell of block 0; the settled 5 in A1 is not counted, so both of A2's
  // symbols have count 1 and A2 is set twice, the second time over the first.
  SetAllCells(kSolution);
  Set("A2", "35");
  EXPECT_TRUE(engine.ApplyHiddenSingles());
  EXPECT_EQ(Steps(),
            (Texts{
                "Number 3 appearce only once at [A2] in block [A1]",
                "Set cell [A2] to 3: Removing 3 from related row, column & block (80 to go)",
                "Number 5 appearce only once at [A2] in block [A1]",
                "Set cell [A2] to 5: Removing 5 from related row, column & block (79 to go)",
            }));
  EXPECT_EQ(Cands("A2"), "5");
}

TEST_F(EngineTest, HiddenSinglesFindRowsAndColumnsAfterBlocks) {
  // 4 is taken from the rest of row E (or of column 9): every block still has several holders,
  // so the row (or column) pass finds E9.
  struct Case {
    const char* clear;  // cells that lose symbol 4
    const char* text;
  };
  const Case cases[] = {
      {"E1 E2 E3 E4 E5 E6 E7 E8", "Number 4 appearce only once at [E9] in row E"},
      {"A9 B9 C9 D9 F9 G9 H9 I9", "Number 4 appearce only once at [E9] in column 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine.ResetEngine();
    ClearTrace();
    for (std::string labels = c.clear; !labels.empty();) {
      const std::string label = labels.substr(0, 2);
      Set(label, "12356789");
      labels.erase(0, labels.size() > 2 ? 3 : 2);
    }
    EXPECT_TRUE(engine.ApplyHiddenSingles());
    ASSERT_FALSE(Steps().empty());
    EXPECT_EQ(Steps()[0], c.text);
    EXPECT_EQ(Cands("E9"), "4");
  }
}

TEST_F(EngineTest, HiddenSinglesFindNothingInASettledGrid) {
  SetAllCells(kSolution);
  EXPECT_FALSE(engine.ApplyHiddenSingles());
  EXPECT_TRUE(host.traces.empty());
  EXPECT_EQ(engine.DifficultyScore(), 0);
  EXPECT_EQ(engine.MethodTrail(), "");
}

}  // namespace
}  // namespace norvane::testing
