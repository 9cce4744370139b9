// ApplyCellForcing: trial placements of one open cell's candidates, and the cell they force.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"

namespace norvane::testing {
namespace {

using Texts = std::vector<std::string>;

// Row A: the trial cell (258) and a chain through A5 (24), A6 (45), A7 (48) that leaves A9 (14)
// with 1 whichever of 2, 5, 8 the trial cell takes. A2, A4 and A8 are settled; the other rows
// keep the whole alphabet.
class CellForcingTest : public EngineTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    host.tracing = GetParam();
  }
  void SetRowA(const char* trial_cell) {
    const char* row[] = {"", "3", "", "7", "24", "45", "48", "9", "14"};
    for (int k = 0; k < 9; ++k) engine.SetCandidates(k + 1, MaskOf(row[k]));
    Set(trial_cell, "258");
    if (std::string(trial_cell) != "A3") Set("A3", "6");
  }
};

TEST_P(CellForcingTest, PlacesTheCellForcedByEveryTrial) {
  SetRowA("A1");
  Set("B9", "13");  // also forced (to 3), but after A9 in cell order
  EXPECT_TRUE(engine.ApplyCellForcing());
  EXPECT_EQ(Cands("A9"), "1");
  EXPECT_EQ(Cands("B9"), "3");  // settled by A9's placement
  EXPECT_EQ(Cands("A1"), "258");
  EXPECT_EQ(Cands("A5"), "24");
  EXPECT_EQ(Cands("C1"), "123456789");
  EXPECT_EQ(engine.TechniqueNumber(), StepKind::kCellForcing);
  EXPECT_EQ(engine.MethodTrail(), "8");  // the trials ran with no technique to note
  EXPECT_EQ(engine.CellsToGo(), 81 - 2);
  EXPECT_EQ(engine.DifficultyScore(), 200 + 1);  // the report and B9's elimination
  if (GetParam()) {
    const Texts steps = Steps();
    const Texts tail(steps.end() - 4, steps.end());
    EXPECT_EQ(tail,
              (Texts{
                  "Putting 2 or 5 or 8 in [A1] gives 1 in [A9]",
                  "Set cell [A9] to 1: Removing 1 from related row, column & block (80 to go)",
                  "Removing 1 from [B9] leaves only 3",
                  "Set cell [B9] to 3: Removing 3 from related row, column & block (79 to go)",
              }));
  }
}

TEST_P(CellForcingTest, TrialCellWithNoCandidateIsSkipped) {
  SetRowA("A3");
  EXPECT_EQ(Cands("A1"), "");
  EXPECT_TRUE(engine.ApplyCellForcing());
  EXPECT_EQ(Cands("A9"), "1");
  EXPECT_EQ(Cands("A1"), "");
  if (GetParam()) {
    Texts reports;
    for (const auto& s : Steps())
      if (s.rfind("Putting", 0) == 0) reports.push_back(s);
    EXPECT_EQ(reports, Texts{"Putting 2 or 5 or 8 in [A3] gives 1 in [A9]"});
  }
}

TEST_P(CellForcingTest, HintModeCapturesTheForcingReportAndPlacesNothing) {
  SetRowA("A1");
  engine.SetHintMode(true);
  engine.SetHintFound(false);
  const auto before = AllCandidates();
  EXPECT_TRUE(engine.ApplyCellForcing());
  EXPECT_TRUE(engine.HintFound());
  EXPECT_EQ(
      engine.HintText(),
      "By making certain assumptions in a field it seems that row 1 column 9 could only be 1");
  EXPECT_EQ(engine.HintSymbol(), "1");
  EXPECT_EQ(engine.HintRow(), 1);
  EXPECT_EQ(engine.HintColumn(), 9);
  EXPECT_EQ(AllCandidates(), before);
  EXPECT_EQ(engine.CellsToGo(), 81);
  EXPECT_EQ(engine.DifficultyScore(), 200);
}

TEST_P(CellForcingTest, FailedCallRestoresTheGridAndTheCounters) {
  // Four corners of a rectangle open to 2 and 6: each trial settles all four, differently.
  SetAllCells(kSolution);
  for (const char* corner : {"A1", "A5", "E1", "E5"}) Set(corner, "26");
  engine.ReportStep(StepKind::kSettle, 0, 1, {});  // move CellsToGo away from its start
  const auto before = AllCandidates();
  const int to_go = engine.CellsToGo();
  const int score = engine.DifficultyScore();
  EXPECT_FALSE(engine.ApplyCellForcing());
  EXPECT_EQ(AllCandidates(), before);
  EXPECT_EQ(engine.CellsToGo(), to_go);
  EXPECT_EQ(engine.DifficultyScore(), score);
  if (GetParam()) {
    for (const auto& s : Steps()) EXPECT_EQ(s.rfind("Putting", 0), std::string::npos) << s;
  }
}

INSTANTIATE_TEST_SUITE_P(Trace, CellForcingTest, ::testing::Bool(), [](const auto& test_case) {
  return test_case.param ? "Traced" : "Untraced";
});

}  // namespace
}  // namespace norvane::testing
