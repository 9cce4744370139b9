// SettleCell, RemoveCandidate and SettleGivens: eliminations, the singles stack and its order.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace norvane::testing {
namespace {

using Texts = std::vector<std::string>;

TEST_F(EngineTest, SettleRemovesTheValueFromBlockRowAndColumn) {
  Set("A1", "5");
  // Cells are numbered from 1 along the rows, so 1 is A1. The value to settle is the one candidate
  // the cell holds, which is why it is narrowed to 5 first.
  engine.SettleCell(1);
  EXPECT_EQ(Steps(), (Texts{"Set cell [A1] to 5: Removing 5 from related row, column & block "
                            "(80 to go)"}));
  EXPECT_EQ(engine.CellsToGo(), 80);
  EXPECT_EQ(engine.DifficultyScore(), 0);
  // A9 can be reached only through the row, B3 and C2 only through the block, I1 and E1 only
  // through the column; a missing pass would leave a 5 in one of them.
  for (const char* peer : {"A2", "A9", "B3", "C2", "I1", "E1"}) EXPECT_EQ(Cands(peer), "12346789");
  for (const char* other : {"B4", "D2", "I9"}) EXPECT_EQ(Cands(other), "123456789");
  EXPECT_EQ(Cands("A1"), "5");
  EXPECT_EQ(engine.StackCount(), 0);
}

// In the solution E5 already holds 5 and none of its peers does, so there is nothing to take away.
// The cell is still counted, from 81 to 80.
TEST_F(EngineTest, SettleWithNothingToRemoveMakesOnlyTheSettleReport) {
  SetAllCells(kSolution);
  const auto before = AllCandidates();
  engine.SettleCell(Cell("E5"));
  EXPECT_EQ(Steps(), (Texts{"Set cell [E5] to 5: Removing 5 from related row, column & block "
                            "(80 to go)"}));
  EXPECT_EQ(AllCandidates(), before);
}

// A peer down to one candidate is not reduced to none, even where it conflicts with A1, and an
// empty peer stays empty. The single report shows that none of the three was settled in turn.
TEST_F(EngineTest, SettledPeersKeepTheirValueEvenWhenItIsTheSame) {
  Set("A1", "5");
  Set("A9", "5");
  Set("B2", "5");
  Set("I1", "");
  engine.SettleCell(1);
  EXPECT_EQ(Cands("A9"), "5");
  EXPECT_EQ(Cands("B2"), "5");
  EXPECT_EQ(Cands("I1"), "");
  EXPECT_EQ(Steps().size(), 1u);
}

// Taking 5 away leaves A2 with 7 and B1 with 37. Settling A2 takes 7 from B1, which leaves 3 and
// settles B1 as well, all before SettleCell returns.
TEST_F(EngineTest, PeerLeftWithOneCandidateIsReportedAndSettledInTheSameCall) {
  Set("A1", "5");
  Set("A2", "57");   // block peer: two candidates -> one
  Set("B1", "357");  // three -> two: neither reported nor pushed, until A2 settles
  engine.SettleCell(1);
  EXPECT_EQ(Steps(),
            (Texts{
                "Set cell [A1] to 5: Removing 5 from related row, column & block (80 to go)",
                "Removing 5 from [A2] leaves only 7",
                "Set cell [A2] to 7: Removing 7 from related row, column & block (79 to go)",
                "Removing 7 from [B1] leaves only 3",
                "Set cell [B1] to 3: Removing 3 from related row, column & block (78 to go)",
            }));
  // Two removals that left a single count 1 each; the three settle reports add nothing.
  EXPECT_EQ(engine.DifficultyScore(), 2);
  EXPECT_EQ(engine.CellsToGo(), 78);
  EXPECT_EQ(engine.StackCount(), 0);
  EXPECT_EQ(Cands("C3"), "124689");  // lost 5, 7 and 3
}

// A2 and A5 are both singles before either is settled. A5, pushed last, is taken first, and E5,
// which it forces, goes on top of the waiting A2. So A2 is settled last although it was found
// first.
TEST_F(EngineTest, StackIsWorkedDepthFirstMostRecentFirst) {
  Set("A1", "1");
  Set("A2", "12");  // pushed first (block pass)
  Set("A5", "14");  // pushed second (row pass)
  Set("E5", "48");  // forced by A5
  engine.SettleCell(1);
  EXPECT_EQ(Steps(),
            (Texts{
                "Set cell [A1] to 1: Removing 1 from related row, column & block (80 to go)",
                "Removing 1 from [A2] leaves only 2",
                "Removing 1 from [A5] leaves only 4",
                "Set cell [A5] to 4: Removing 4 from related row, column & block (79 to go)",
                "Removing 4 from [E5] leaves only 8",
                "Set cell [E5] to 8: Removing 8 from related row, column & block (78 to go)",
                "Set cell [A2] to 2: Removing 2 from related row, column & block (77 to go)",
            }));
}

// I1 lies outside row A and the first block, so only the column pass can reduce it. Index 0 is the
// settle report of A1 itself.
TEST_F(EngineTest, ColumnPeerLeftWithOneCandidateIsReported) {
  Set("A1", "5");
  Set("I1", "56");
  engine.SettleCell(1);
  EXPECT_EQ(Steps()[1], "Removing 5 from [I1] leaves only 6");
  EXPECT_EQ(engine.DifficultyScore(), 1);
}

// A2 is already on the stack when its report captures the hint. The call then ends without working
// the stack, so A2 is not settled and one entry remains.
TEST_F(EngineTest, CaptureDuringSettleStopsAndLeavesTheStack) {
  engine.SetHintMode(true);
  engine.SetHintFound(false);
  Set("A1", "5");
  Set("A2", "57");
  engine.SettleCell(1);
  EXPECT_TRUE(engine.HintFound());
  EXPECT_EQ(engine.HintText(), "Row 1 column 2 can only be 7");
  EXPECT_EQ(engine.StackCount(), 1);
  EXPECT_EQ(Cands("A3"), "123456789");  // the block pass stopped at A2
}

// A hint found earlier holds back the eliminations, but the settle report still comes and still
// lowers CellsToGo.
TEST_F(EngineTest, AfterACaptureSettleOnlyReports) {
  engine.SetHintMode(true);
  engine.SetHintFound(true);
  Set("A1", "5");
  Set("A2", "57");
  engine.SettleCell(1);
  EXPECT_EQ(Steps(), (Texts{"Set cell [A1] to 5: Removing 5 from related row, column & block "
                            "(80 to go)"}));
  EXPECT_EQ(Cands("A2"), "57");
  EXPECT_EQ(engine.CellsToGo(), 80);
}

struct RemoveCase {
  const char* target;
  const char* source;
  const char* after;
  // Whether the removal leaves exactly one candidate, which puts the target on the singles stack.
  bool pushed;
};

// Also the test's name: "target 123 source 2".
void PrintTo(const RemoveCase& c, std::ostream* os) {
  auto shown = [](const char* text) { return *text ? std::string(text) : std::string("none"); };
  *os << "target " << shown(c.target) << " source " << shown(c.source);
}

class RemoveCandidateTest : public EngineTest, public ::testing::WithParamInterface<RemoveCase> {};

TEST_P(RemoveCandidateTest, RemovesTheSourceTextOnce) {
  const RemoveCase& c = GetParam();
  Set("A1", c.target);
  Set("A2", c.source);
  // The first argument is the cell that loses a candidate, the second the cell whose text is
  // looked for in it; the second must come out unchanged.
  engine.RemoveCandidate(1, 2);
  EXPECT_EQ(Cands("A1"), c.after);
  EXPECT_EQ(engine.StackCount(), c.pushed ? 1 : 0);
  EXPECT_EQ(Cands("A2"), c.source);
}

// The source is matched as a piece of text, not symbol by symbol. In 1234 the run 23 is found and
// only its first character goes, which leaves 134. In 1345 the run 24 does not occur, so nothing
// goes although 4 is there.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveCandidateTest,
    ::testing::Values(RemoveCase{"123", "2", "13", false}, RemoveCase{"12", "2", "1", true},
                      RemoveCase{"13", "2", "13", false},
                      // An empty text is found at the first position.
                      RemoveCase{"123", "", "23", false}, RemoveCase{"12", "", "2", true},
                      RemoveCase{"", "", "", false},
                      // Several symbols: found only as one run, and one character goes.
                      RemoveCase{"1234", "23", "134", false},
                      RemoveCase{"1345", "24", "1345", false}),
    [](const auto& test_case) {
      auto shown = [](const char* text) { return *text ? std::string(text) : std::string("None"); };
      return "Target" + shown(test_case.param.target) + "Source" + shown(test_case.param.source);
    });

// Row A is given as 1 to 9. By the time A8 is settled, A9 has lost 1 to 8, and the stack settles
// it within that same call. The pass over the givens must then skip A9, or it would be reported
// twice and the count would fall to 71.
TEST_F(EngineTest, SettleGivensSkipsAGivenAlreadySettledByTheStack) {
  LoadPuzzle("123456789" + std::string(72, '0'));
  engine.SetGiven(Cell("C2"), "34");  // two characters: not settled
  engine.SettleGivens();
  const Texts steps = Steps();
  int settles_of_a9 = 0;
  for (const auto& s : steps)
    if (s.rfind("Set cell [A9]", 0) == 0) ++settles_of_a9;
  EXPECT_EQ(settles_of_a9, 1);
  EXPECT_EQ(steps[steps.size() - 2], "Removing 8 from [A9] leaves only 9");
  EXPECT_EQ(steps.back(),
            "Set cell [A9] to 9: Removing 9 from related row, column & block (72 to go)");
  EXPECT_EQ(engine.CellsToGo(), 72);
  // C2 loses 1, 2 and 3 to A1, A2 and A3 in its block, but its given of two characters does not
  // narrow it to 34.
  EXPECT_EQ(Cands("C2"), "456789");
  EXPECT_EQ(engine.TechniqueNumber(), StepKind::kSettle);
  EXPECT_EQ(engine.MethodTrail(), "1");
}

}  // namespace
}  // namespace norvane::testing
