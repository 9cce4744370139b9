// ApplyHiddenSubsets, ApplySquares and ApplyNakedPairs.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace norvane::testing {
namespace {

using Texts = std::vector<std::string>;

class PatternTest : public EngineTest {
 protected:
  // Gives every listed cell ("A1 B2 ...") the same candidates.
  void SetEach(const std::string& labels, std::string_view symbols) {
    std::istringstream in(labels);
    std::string label;
    while (in >> label) Set(label, symbols);
  }
};

// --- Hidden subsets: only row A is worked out; every other cell keeps the whole alphabet. ----

TEST_F(PatternTest, HiddenPairIsStrippedToItsTwoSymbols) {
  Set("A1", "1237");
  Set("A5", "3579");
  SetEach("A2 A3 A4 A6 A7 A8 A9", "1245689");
  EXPECT_TRUE(engine.ApplyHiddenSubsets());
  EXPECT_EQ(Steps(), Texts{"The values 3 and 7 are set to field [A1] and [A5]"});
  EXPECT_EQ(Cands("A1"), "37");
  EXPECT_EQ(Cands("A5"), "37");
  EXPECT_EQ(engine.DifficultyScore(), 80);
  EXPECT_EQ(engine.MethodTrail(), "5");
  EXPECT_EQ(engine.CellsToGo(), 81);  // nothing is settled
}

TEST_F(PatternTest, HiddenTripleNamesAllThreeCells) {
  // 2, 4 and 8 in A3, A6 and A8 only; A6 already holds just those three.
  Set("A3", "12489");
  Set("A6", "248");
  Set("A8", "2348");
  SetEach("A1 A2 A4 A5 A7 A9", "135679");
  EXPECT_TRUE(engine.ApplyHiddenSubsets());
  EXPECT_EQ(Steps(), Texts{"The values 2 and 4 and 8 are set to field [A3] and [A6] and [A8]"});
  for (const char* cell : {"A3", "A6", "A8"}) EXPECT_EQ(Cands(cell), "248");
}

TEST_F(PatternTest, GroupWithMoreMembersThanItsSizeIsPassedOver) {
  // 3, 7 and 9 occur twice each and all first in A1; 3 and 7 share their second cell too.
  Set("A1", "12379");
  Set("A5", "3578");
  Set("A6", "5689");
  SetEach("A2 A3 A4 A7 A8 A9", "124568");
  EXPECT_FALSE(engine.ApplyHiddenSubsets());
  EXPECT_TRUE(host.traces.empty());
  EXPECT_EQ(Cands("A1"), "12379");
}

TEST_F(PatternTest, SubsetInPlaceIsSkippedAndTheNextGroupStillExamined) {
  // The pair 1 3 is in place and forms the first group; the pair 7 8 is still worked.
  SetEach("A1 A5", "13");
  Set("A2", "2478");
  Set("A9", "6789");
  SetEach("A3 A4 A6 A7 A8", "24569");
  EXPECT_TRUE(engine.ApplyHiddenSubsets());
  EXPECT_EQ(Steps(), Texts{"The values 7 and 8 are set to field [A2] and [A9]"});
  EXPECT_EQ(Cands("A2"), "78");
  EXPECT_EQ(Cands("A1"), "13");
  EXPECT_EQ(engine.DifficultyScore(), 80);
}

TEST_F(PatternTest, ColumnsAreWorkedBeforeRows) {
  // A hidden pair in column 9 (4 and 6 at A9 and I9) and one in row I (1 and 2 at I1 and I2).
  Set("A9", "1456");
  Set("I9", "4678");
  SetEach("B9 C9 D9 E9 F9 G9 H9", "1235789");
  Set("I1", "1239");
  Set("I2", "1259");
  SetEach("I3 I4 I5 I6 I7 I8", "3456789");
  EXPECT_TRUE(engine.ApplyHiddenSubsets());
  EXPECT_EQ(Steps(), (Texts{"The values 4 and 6 are set to field [A9] and [I9]",
                            "The values 1 and 2 are set to field [I1] and [I2]"}));
}

// --- Interchangeable squares: kSolution settled, the corners opened to the same pair. -------

struct SquareCase {
  const char* name;
  const char* corners;  // A B C D
  const char* report;   // "" when no square is found
};

void PrintTo(const SquareCase& c, std::ostream* os) {
  *os << "corners " << c.corners;
}

const SquareCase kSquareCases[] = {
    {"RowsOfOneBand", "A1 A5 B1 B5", "Found square from [A1] to [B5]"},
    {"FirstAndThirdRowOfABand", "D2 D9 F2 F9", "Found square from [D2] to [F9]"},
    {"SecondAndThirdRowOfABand", "H3 H4 I3 I4", "Found square from [H3] to [I4]"},
    {"ColumnsOfOneStack", "A1 A2 E1 E2", "Found square from [A1] to [E2]"},
    {"ThirdAndFourthRow", "C1 C5 D1 D5", ""},
    {"DifferentBandsAndStacks", "A1 A9 I1 I9", ""},
};

class SquaresTest : public PatternTest, public ::testing::WithParamInterface<SquareCase> {};

TEST_P(SquaresTest, FindsRectanglesWithinABandOrStack) {
  const SquareCase& c = GetParam();
  SetAllCells(kSolution);
  SetEach(c.corners, "26");
  const bool found = std::string(c.report) != "";
  EXPECT_EQ(engine.ApplySquares(), found);
  EXPECT_EQ(engine.SolutionCount(), found ? 2 : 1);
  if (found) {
    const Texts steps = Steps();
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[0], c.report);
    EXPECT_EQ(Cands(std::string(c.corners).substr(0, 2)), "2");  // corner A, settled
    EXPECT_EQ(engine.DifficultyScore(), 50 + 3);  // the square, then the other three corners
  } else {
    EXPECT_TRUE(host.traces.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Rectangles, SquaresTest, ::testing::ValuesIn(kSquareCases),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

TEST_F(PatternTest, RowPassSquaresComeBeforeColumnPassSquaresAndEachDoubles) {
  SetAllCells(kSolution);
  SetEach("A1 A2 E1 E2", "26");  // column pass only
  SetEach("G4 G8 H4 H8", "37");  // row pass only
  EXPECT_TRUE(engine.ApplySquares());
  EXPECT_EQ(engine.SolutionCount(), 4);
  Texts squares;
  for (const auto& s : Steps())
    if (s.rfind("Found square", 0) == 0) squares.push_back(s);
  EXPECT_EQ(squares, (Texts{"Found square from [G4] to [H8]", "Found square from [A1] to [E2]"}));
  EXPECT_EQ(engine.MethodTrail(), "6");
}

TEST_F(PatternTest, SquareAfterAHintCaptureIsNotSettled) {
  SetAllCells(kSolution);
  SetEach("A1 A5 B1 B5", "26");
  engine.SetHintMode(true);
  engine.SetHintFound(true);
  EXPECT_TRUE(engine.ApplySquares());
  EXPECT_EQ(Cands("A1"), "2");
  EXPECT_EQ(Cands("A5"), "26");
  EXPECT_EQ(Steps(), Texts{"Found square from [A1] to [B5]"});
}

// --- Naked pairs: row A holds the pair; A4..A9 are settled, rows B..I fully open. -----------

class NakedPairTest : public PatternTest {
 protected:
  void SetUp() override {
    PatternTest::SetUp();
    SetEach("A1 A2", "37");
    Set("A3", "137");
    const char* settled[] = {"2", "4", "5", "6", "8", "9"};
    for (int k = 0; k < 6; ++k) engine.SetCandidates(4 + k, MaskOf(settled[k]));
  }
};

TEST_F(NakedPairTest, PairIsReportedOnceAndItsSymbolsRemovedInOrder) {
  EXPECT_TRUE(engine.ApplyNakedPairs());
  const Texts steps = Steps();
  ASSERT_GE(steps.size(), 5u);
  EXPECT_EQ(steps[0], "found 37 in cell [A1] and [A2] in row A");
  EXPECT_EQ(steps[1], "removing 3 from [A3] leaves 17");
  EXPECT_EQ(steps[2], "removing 7 from [A3] leaves only 1");
  EXPECT_EQ(steps[3], "Set cell [A3] to 1: Removing 1 from related row, column & block (80 to go)");
  // The pair lies in block 0 too, whose other cells still hold 3 and 7.
  EXPECT_EQ(steps[4], "found 37 in cell [A1] and [A2] in Block A1");
  EXPECT_EQ(Cands("B1"), "245689");
  EXPECT_EQ(Cands("A1"), "37");
  EXPECT_EQ(Cands("A2"), "37");
  EXPECT_EQ(engine.DifficultyScore(), 100);  // two pattern reports; removals weigh nothing
  EXPECT_EQ(engine.MethodTrail(), "7");
}

TEST_F(NakedPairTest, HintModeStopsAtTheFirstSingleWithoutSettling) {
  engine.SetHintMode(true);
  engine.SetHintFound(false);
  EXPECT_TRUE(engine.ApplyNakedPairs());
  EXPECT_EQ(engine.HintText(), "By ruling out possibilities, row 1 column 3 could only be 1");
  EXPECT_EQ(Steps().size(), 3u);
  EXPECT_EQ(Cands("A3"), "1");
  EXPECT_EQ(Cands("B1"), "123456789");
  EXPECT_EQ(engine.CellsToGo(), 81);
}

TEST_F(NakedPairTest, AThirdCellWithTheSamePairLosesItsSymbols) {
  // Row A's only other open cell holds the pair too: the row is still worked, before the block.
  Set("A3", "37");
  EXPECT_TRUE(engine.ApplyNakedPairs());
  const Texts steps = Steps();
  ASSERT_GE(steps.size(), 2u);
  EXPECT_EQ(steps[0], "found 37 in cell [A1] and [A2] in row A");
  EXPECT_EQ(steps[1], "removing 3 from [A3] leaves only 7");
}

TEST_F(PatternTest, PairInAColumnNamesTheColumnOfItsSecondCell) {
  SetEach("A5 E5", "12");
  Set("I5", "123");
  EXPECT_TRUE(engine.ApplyNakedPairs());
  const Texts steps = Steps();
  ASSERT_GE(steps.size(), 2u);
  EXPECT_EQ(steps[0], "found 12 in cell [A5] and [E5] in column 5");
  EXPECT_EQ(steps[1], "removing 1 from [B5] leaves 23456789");
  EXPECT_EQ(Cands("I5"), "3");
}

}  // namespace
}  // namespace norvane::testing
