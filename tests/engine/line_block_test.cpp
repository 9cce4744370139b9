// ApplyClaiming (a line's symbol confined to one block) and ApplyPointing (a block's symbol
// confined to one line).
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace norvane::testing {
namespace {

using Texts = std::vector<std::string>;

class LineBlockTest : public EngineTest {
 protected:
  // Takes symbol out of every listed cell ("A1 B2 ..."), starting from its current candidates.
  void Remove(const std::string& labels, char symbol) {
    std::istringstream in(labels);
    std::string label;
    while (in >> label)
      engine.SetCandidates(Cell(label), static_cast<Mask>(engine.Candidates(Cell(label)) &
                                                          ~engine.SymbolMask(symbol)));
  }
};

struct ClaimCase {
  const char* name;
  const char* cleared;  // cells that lose symbol 6
  const char* text;     // the one pattern report, "" for none
  const char* lost;     // a cell that loses 6
  const char* kept;     // a cell that keeps 6
};

void PrintTo(const ClaimCase& c, std::ostream* os) {
  *os << "6 cleared from " << c.cleared;
}

const ClaimCase kClaimCases[] = {
    {"RowToMiddleBlock", "E1 E2 E3 E7 E8 E9", "Number 6 could only exist in block [D4] in row E",
     "F6", "E5"},
    {"ColumnToBottomBlock", "A1 B1 C1 D1 E1 F1",
     "Number 6 could only exist in block [G1] in column 1", "I3", "H1"},
    {"RowInTwoBlocks", "E1 E2 E3", "", "", "E4"},
};

class ClaimingTest : public LineBlockTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(ClaimingTest, RemovesTheSymbolFromTheRestOfTheBlock) {
  const ClaimCase& c = GetParam();
  Remove(c.cleared, '6');
  const bool found = std::string(c.text) != "";
  EXPECT_EQ(engine.ApplyClaiming(), found);
  EXPECT_EQ(Steps(), found ? Texts{c.text} : Texts{});
  EXPECT_EQ(engine.DifficultyScore(), found ? 100 : 0);
  EXPECT_EQ(engine.MethodTrail(), found ? "3" : "");
  if (found) {
    EXPECT_EQ(Cands(c.lost), "12345789");
  }
  EXPECT_EQ(Cands(c.kept), "123456789");
}

INSTANTIATE_TEST_SUITE_P(Lines, ClaimingTest, ::testing::ValuesIn(kClaimCases),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

TEST_F(LineBlockTest, ClaimingSettlesACellLeftWithOneCandidate) {
  Remove("E1 E2 E3 E7 E8 E9", '6');
  Set("F5", "67");
  EXPECT_TRUE(engine.ApplyClaiming());
  const Texts steps = Steps();
  ASSERT_GE(steps.size(), 3u);
  EXPECT_EQ(steps[0], "Number 6 could only exist in block [D4] in row E");
  EXPECT_EQ(steps[1], "Removing 6 from [F5] leaves only 7");
  EXPECT_EQ(steps[2], "Set cell [F5] to 7: Removing 7 from related row, column & block (80 to go)");
  EXPECT_EQ(Cands("F6"), "1234589");  // lost 6 to the claim and 7 to the settle
}

TEST_F(LineBlockTest, ClaimingInHintModeStopsAtTheFirstSingle) {
  Remove("E1 E2 E3 E7 E8 E9", '6');
  Set("F5", "67");
  engine.SetHintMode(true);
  engine.SetHintFound(false);
  EXPECT_TRUE(engine.ApplyClaiming());
  EXPECT_EQ(engine.HintText(), "Row 6 column 5 could only be 7");
  EXPECT_EQ(engine.HintSymbol(), "7");
  EXPECT_EQ(Steps(), (Texts{"Number 6 could only exist in block [D4] in row E",
                            "Removing 6 from [F5] leaves only 7"}));
  EXPECT_EQ(Cands("F6"), "123456789");  // after F5 in the block: not reached
  EXPECT_EQ(engine.CellsToGo(), 81);
}

TEST_F(LineBlockTest, ClaimingJudgesALineByTheBandsTakenBeforeItsRemovals) {
  // A contradictory line: row E holds 6 and 7 only in the middle block, and F5 is 67. Removing
  // 6 settles F5 as 7, which takes 7 out of E4..E6; 7 is still worked from the bands taken
  // before, and the settled F5 loses it without a report.
  Remove("E1 E2 E3 E7 E8 E9", '6');
  Remove("E1 E2 E3 E7 E8 E9", '7');
  Set("F5", "67");
  EXPECT_TRUE(engine.ApplyClaiming());
  const Texts steps = Steps();
  ASSERT_GE(steps.size(), 4u);
  EXPECT_EQ(steps[3], "Number 7 could only exist in block [D4] in row E");
  EXPECT_EQ(Cands("F5"), "");
}

TEST_F(LineBlockTest, PointingRemovesAlongTheRowOutsideTheBlock) {
  // In block 0, 3 and 4 are left only in row A; A9 is settled with 3 and is never touched.
  Remove("B1 B2 B3 C1 C2 C3", '3');
  Remove("B1 B2 B3 C1 C2 C3", '4');
  Set("A9", "3");
  EXPECT_TRUE(engine.ApplyPointing());
  EXPECT_EQ(Steps(), (Texts{
                         "in block [A1] number 3 could only be in row A",
                         "removing 3 from [A4] leaves 12456789",
                         "removing 3 from [A5] leaves 12456789",
                         "removing 3 from [A6] leaves 12456789",
                         "removing 3 from [A7] leaves 12456789",
                         "removing 3 from [A8] leaves 12456789",
                         "in block [A1] number 4 could only be in row A",
                         "removing 4 from [A4] leaves 1256789",
                         "removing 4 from [A5] leaves 1256789",
                         "removing 4 from [A6] leaves 1256789",
                         "removing 4 from [A7] leaves 1256789",
                         "removing 4 from [A8] leaves 1256789",
                     }));
  EXPECT_EQ(Cands("A9"), "3");
  EXPECT_EQ(engine.DifficultyScore(), 2 * 200 + 10 * 100);
}

TEST_F(LineBlockTest, PointingFromOneCellWorksBothPasses) {
  Remove("A1 A2 A3 B1 B3 C1 C2 C3", '3');  // 3 only at B2
  EXPECT_TRUE(engine.ApplyPointing());
  const Texts steps = Steps();
  ASSERT_EQ(steps.size(), 1u + 6u + 1u + 6u);
  EXPECT_EQ(steps[0], "in block [A1] number 3 could only be in row B");
  EXPECT_EQ(steps[1], "removing 3 from [B4] leaves 12456789");
  EXPECT_EQ(steps[7], "in block [A1] number 3 could only be in column 2");
  EXPECT_EQ(steps[8], "removing 3 from [D2] leaves 12456789");
  EXPECT_EQ(steps[13], "removing 3 from [I2] leaves 12456789");
  EXPECT_EQ(engine.MethodTrail(), "4");
}

TEST_F(LineBlockTest, PointingSettlesAtOnceOrStopsForAHint) {
  for (const bool hint : {false, true}) {
    SCOPED_TRACE(hint ? "hint mode" : "solve");
    engine.ResetEngine();
    ClearTrace();
    engine.SetHintMode(hint);
    engine.SetHintFound(false);
    Remove("B1 B2 B3 C1 C2 C3", '3');
    Set("A5", "23");
    EXPECT_TRUE(engine.ApplyPointing());
    const Texts steps = Steps();
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps[2], "removing 3 from [A5] leaves only 2");
    EXPECT_EQ(engine.HintFound(), hint);
    if (hint) {
      EXPECT_EQ(engine.HintText(), "Row 1 column 5 could only be 2");
      EXPECT_EQ(steps.size(), 3u);
      EXPECT_EQ(Cands("A6"), "123456789");
    } else {
      EXPECT_EQ(steps[3],
                "Set cell [A5] to 2: Removing 2 from related row, column & block (80 to go)");
      EXPECT_EQ(steps[4], "removing 3 from [A6] leaves 1456789");
    }
  }
}

TEST_F(LineBlockTest, NeitherFindsAnythingInAFullGridOfCandidates) {
  EXPECT_FALSE(engine.ApplyClaiming());
  EXPECT_FALSE(engine.ApplyPointing());
  EXPECT_TRUE(host.traces.empty());
  EXPECT_EQ(engine.DifficultyScore(), 0);
}

}  // namespace
}  // namespace norvane::testing
