// ReportStep: step texts, score weights, counters, headings, hint capture and the grid picture.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace norvane::testing {
namespace {

using enum StepKind;

// A unit of 0 means that the report names no unit; written out as a char it would put a zero byte
// into the message.
std::string UnitName(char unit) {
  return unit == 0 ? std::string("none") : std::string(1, unit);
}

struct ReportCase {
  // Becomes the last part of the test's name, so GoogleTest needs it to be unique and made of
  // letters, digits and underscores.
  const char* name;
  StepKind kind;
  // R, C or B for row, column or block, or 0 for none. For claiming, pointing and pairs it also
  // tells the pattern report, which has a unit, from the report of a single removal, which has
  // none.
  char unit;
  const char* cell;   // label
  // In the removal cases this is what is left after the value has gone: 7 in the cell with value 4
  // gives "Removing 4 from [B3] leaves only 7".
  const char* cands;  // the cell's candidates at the report
  const char* value;
  // The extra texts depend on the kind: the line for claiming and pointing, the two cells and the
  // block for a pair, the assumed cell and its candidates for cell forcing.
  const char* d1;
  const char* d2;
  const char* d3;
  const char* text;  // "" when no text is composed
  int score;         // added to DifficultyScore
};

// How a case shows in test names and failure messages.
void PrintTo(const ReportCase& c, std::ostream* os) {
  *os << "kind " << static_cast<int>(c.kind) << " unit " << UnitName(c.unit) << " cell " << c.cell;
}

// Text and score are decided separately. Pointing with unit B composes no text yet adds 100, and a
// hidden single without a unit still adds 30, while settling with X and claiming with B add 0.
// Removals differ as well: 100 each for pointing, nothing for claiming and pairs.
const ReportCase kReportCases[] = {
    {"SettleInRow", kSettle, 'R', "B3", "7", "4", "", "", "", "Removing 4 from [B3] leaves only 7",
     1},
    {"SettleInColumn", kSettle, 'C', "B3", "7", "4", "", "", "",
     "Removing 4 from [B3] leaves only 7", 1},
    {"SettleInBlock", kSettle, 'B', "B3", "7", "4", "", "", "",
     "Removing 4 from [B3] leaves only 7", 1},
    {"SettleLowerCaseUnit", kSettle, 'r', "B3", "7", "4", "", "", "",
     "Removing 4 from [B3] leaves only 7", 1},
    {"SettleUnknownUnit", kSettle, 'X', "B3", "7", "4", "", "", "", "", 0},
    {"HiddenSingleRow", kHiddenSingles, 'R', "B3", "127", "7", "", "", "",
     "Number 7 appearce only once at [B3] in row B", 30},
    {"HiddenSingleColumn", kHiddenSingles, 'C', "B3", "127", "7", "", "", "",
     "Number 7 appearce only once at [B3] in column 3", 30},
    {"HiddenSingleBlock", kHiddenSingles, 'B', "B3", "127", "7", "A1", "", "",
     "Number 7 appearce only once at [B3] in block [A1]", 30},
    {"HiddenSingleNoUnit", kHiddenSingles, 0, "B3", "127", "7", "", "", "", "", 30},
    {"ClaimingRemoval", kClaiming, 0, "B3", "7", "4", "", "", "",
     "Removing 4 from [B3] leaves only 7", 0},
    {"ClaimingRow", kClaiming, 'R', "D4", "123", "6", "E", "", "",
     "Number 6 could only exist in block [D4] in row E", 100},
    {"ClaimingColumn", kClaiming, 'C', "G1", "123", "6", "1", "", "",
     "Number 6 could only exist in block [G1] in column 1", 100},
    {"ClaimingBlockUnit", kClaiming, 'B', "G1", "123", "6", "1", "", "", "", 0},
    {"PointingRemovalLeavesOne", kPointing, 0, "B3", "7", "4", "", "", "",
     "removing 4 from [B3] leaves only 7", 100},
    {"PointingRemovalLeavesTwo", kPointing, 0, "B3", "27", "4", "", "", "",
     "removing 4 from [B3] leaves 27", 100},
    {"PointingRow", kPointing, 'R', "A1", "123", "3", "B", "", "",
     "in block [A1] number 3 could only be in row B", 200},
    {"PointingColumn", kPointing, 'C', "A1", "123", "3", "2", "", "",
     "in block [A1] number 3 could only be in column 2", 200},
    {"PointingBlockUnit", kPointing, 'B', "A1", "123", "3", "2", "", "", "", 100},
    {"Subset", kHiddenSubsets, 0, "A1", "123", "The values 3 and 7 are set to field [A1] and [A5]",
     "", "", "", "The values 3 and 7 are set to field [A1] and [A5]", 80},
    {"Square", kSquares, 0, "A1", "123", "A1", "B5", "", "", "Found square from [A1] to [B5]", 50},
    {"PairRemovalLeavesOne", kNakedPairs, 0, "B3", "7", "3", "", "", "",
     "removing 3 from [B3] leaves only 7", 0},
    {"PairRemovalLeavesTwo", kNakedPairs, 0, "B3", "17", "3", "", "", "",
     "removing 3 from [B3] leaves 17", 0},
    {"PairRow", kNakedPairs, 'R', "A1", "123", "37", "A1", "A5", "",
     "found 37 in cell [A1] and [A5] in row A", 50},
    {"PairColumn", kNakedPairs, 'C', "A1", "123", "37", "A5", "E5", "",
     "found 37 in cell [A5] and [E5] in column 5", 50},
    {"PairBlock", kNakedPairs, 'B', "A1", "123", "37", "A1", "B2", "A1",
     "found 37 in cell [A1] and [B2] in Block A1", 50},
    {"Forcing", kCellForcing, 0, "B3", "123", "7", "A1", "258", "",
     "Putting 2 or 5 or 8 in [A1] gives 7 in [B3]", 200},
    {"Guess", kGuess, 0, "B3", "127", "4", "", "", "", "Guessing 4 at position [B3]", 0},
    {"UnknownKind", static_cast<StepKind>(42), 'R', "B3", "127", "4", "", "", "", "", 0},
};

class ReportStepTest : public EngineTest, public ::testing::WithParamInterface<ReportCase> {};

// A fresh engine has TechniqueNumber 0, so no heading leads these texts.
TEST_P(ReportStepTest, ComposesTextAndWeighsTheStep) {
  const ReportCase& c = GetParam();
  Set(c.cell, c.cands);
  const int score = engine.DifficultyScore();
  engine.ReportStep(c.kind, c.unit, Cell(c.cell), c.value, c.d1, c.d2, c.d3);
  // A case without text expects no trace at all, not an empty one.
  const std::vector<std::string> expected =
      std::string(c.text).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.text};
  EXPECT_EQ(host.traces, expected);
  EXPECT_EQ(engine.DifficultyScore() - score, c.score);
  EXPECT_EQ(engine.CellsToGo(), 81);
  EXPECT_FALSE(engine.HintFound());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReportStepTest, ::testing::ValuesIn(kReportCases),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

TEST_F(EngineTest, SettleReportCountsDownCellsToGo) {
  Set("A1", "5");
  // With unit 0 the settle kind announces the cell itself as settled, so the symbol is read from
  // its candidates and the value stays empty. With a unit the same kind announces a removal, which
  // leaves CellsToGo alone.
  engine.ReportStep(kSettle, 0, 1, {});
  EXPECT_EQ(Steps(), std::vector<std::string>{"Set cell [A1] to 5: Removing 5 from related row, "
                                              "column & block (80 to go)"});
  EXPECT_EQ(engine.CellsToGo(), 80);
  EXPECT_EQ(engine.DifficultyScore(), 0);
}

TEST_F(EngineTest, SquareReportsDoubleTheSolutionCount) {
  // The count starts at 1 and each square doubles it, so six give 64; the score grows by 6 * 50 =
  // 300.
  for (int i = 0; i < 6; ++i) engine.ReportStep(kSquares, 0, 1, "A1", "B2");
  EXPECT_EQ(engine.SolutionCount(), 64);
  EXPECT_EQ(engine.DifficultyScore(), 300);
}

TEST_F(EngineTest, AccountingDoesNotDependOnTracing) {
  host.tracing = false;
  Set("B3", "7");
  engine.ReportStep(kSettle, 'B', Cell("B3"), "4");
  engine.ReportStep(kPointing, 0, Cell("B3"), "4");
  engine.ReportStep(kSettle, 0, Cell("B3"), {});
  engine.ReportStep(kSquares, 0, 1, {});
  EXPECT_TRUE(host.traces.empty());
  // 1 for the removal, 100 for pointing and 50 for the square; the plain settle report adds 0 and
  // only lowers CellsToGo.
  EXPECT_EQ(engine.DifficultyScore(), 1 + 100 + 50);
  EXPECT_EQ(engine.CellsToGo(), 80);
  EXPECT_EQ(engine.SolutionCount(), 2);
}

// The heading comes from TechniqueNumber, which the Apply calls set, and not from the kind passed
// to ReportStep. That is why each group of reports follows a call that is expected to find
// nothing.
TEST_F(EngineTest, HeadingAppearsWhenTheTechniqueChanges) {
  SetAllCells(kSolution);  // every rung finds nothing, but sets its TechniqueNumber
  Set("B3", "7");
  ASSERT_FALSE(engine.ApplyHiddenSingles());
  engine.ReportStep(kHiddenSingles, 'R', Cell("B3"), "7");
  engine.ReportStep(kHiddenSingles, 'C', Cell("B3"), "7");
  ASSERT_FALSE(engine.ApplyClaiming());
  engine.ReportStep(kClaiming, 'R', 1, "6", "A");

  // The first heading shares a trace with its step, and the second step under the same technique
  // stands alone. The change from 2 to 3 then puts a grid picture in a trace of its own before the
  // next heading and step, which makes four.
  ASSERT_EQ(host.traces.size(), 4u);
  EXPECT_EQ(host.traces[0],
            "\r\nSolving using method 2\r\nNumber 7 appearce only once at [B3] in row B");
  EXPECT_EQ(host.traces[1], "Number 7 appearce only once at [B3] in column 3");
  EXPECT_TRUE(IsGridPicture(host.traces[2]));
  EXPECT_EQ(host.traces[2], engine.FormatGridText());
  EXPECT_EQ(host.traces[3],
            "\r\nSolving using method 3\r\nNumber 6 could only exist in block [A1] in row A");
}

TEST_F(EngineTest, FinalReportMakesTheNextHeadingComeWithoutAPicture) {
  LoadPuzzle(kSolution);
  ASSERT_TRUE(engine.SolveGrid(true));  // its last report is the final one, technique 0
  engine.ResetEngine();
  ClearTrace();
  // Takes 1 out of the rest of the first block. Row A and column 1 have other cells with a 1, so
  // the block is the only unit in which A1 is a hidden single, and the report must name it.
  for (const char* cell : {"A2", "A3", "B1", "B2", "B3", "C1", "C2", "C3"}) Set(cell, "23456789");
  ASSERT_TRUE(engine.ApplyHiddenSingles());
  ASSERT_FALSE(host.traces.empty());
  // A picture would be a separate trace at index 0, as it is between methods 2 and 3 in the test
  // above.
  EXPECT_EQ(host.traces[0],
            "\r\nSolving using method 2\r\nNumber 1 appearce only once at [A1] in block [A1]");
}

struct CaptureCase {
  const char* name;
  StepKind kind;
  char unit;
  const char* cands;  // of cell B3
  bool given;         // B3 has a given
  const char* value;
  const char* symbol;  // "" when nothing is captured
  const char* text;
};

void PrintTo(const CaptureCase& c, std::ostream* os) {
  *os << "kind " << static_cast<int>(c.kind) << " unit " << UnitName(c.unit) << " candidates "
      << c.cands << (c.given ? " given" : "");
}

// The symbol comes from two places. After a removal it is the one candidate left, here 7 once 4 is
// gone. For a hidden single or cell forcing it is the value, since the cell still lists 127 or
// 123. Pattern reports and guesses capture nothing, nor does a removal that leaves two candidates
// or one in a cell with a given.
const CaptureCase kCaptureCases[] = {
    {"SettleInBlock", kSettle, 'B', "7", false, "4", "7", "Row 2 column 3 can only be 7"},
    {"SettleInRowLowerCase", kSettle, 'r', "7", false, "4", "7", "Row 2 column 3 can only be 7"},
    {"SettleOfGivenCell", kSettle, 'B', "7", true, "4", "", ""},
    {"SettleReport", kSettle, 0, "7", false, "", "", ""},
    {"HiddenSingle", kHiddenSingles, 'C', "127", false, "7", "7", "Row 2 column 3 could only be 7"},
    {"HiddenSingleNoUnit", kHiddenSingles, 0, "127", false, "7", "", ""},
    {"ClaimingRemoval", kClaiming, 0, "7", false, "4", "7", "Row 2 column 3 could only be 7"},
    {"ClaimingPattern", kClaiming, 'R', "7", false, "4", "", ""},
    {"PointingRemovalLeavesOne", kPointing, 0, "7", false, "4", "7",
     "Row 2 column 3 could only be 7"},
    {"PointingRemovalLeavesTwo", kPointing, 0, "27", false, "4", "", ""},
    {"PointingRemovalOfGivenCell", kPointing, 0, "7", true, "4", "", ""},
    {"PairRemovalLeavesOne", kNakedPairs, 0, "7", false, "3", "7",
     "By ruling out possibilities, row 2 column 3 could only be 7"},
    {"PairRemovalLeavesTwo", kNakedPairs, 0, "17", false, "3", "", ""},
    {"Forcing", kCellForcing, 0, "123", false, "7", "7",
     "By making certain assumptions in a field it seems that row 2 column 3 could only be 7"},
    {"FinalReport", kEnd, 0, "7", false, "1", "", ""},
    {"Subset", kHiddenSubsets, 0, "7", false, "x", "", ""},
    {"Square", kSquares, 0, "7", false, "A1", "", ""},
    {"Guess", kGuess, 0, "7", false, "7", "", ""},
};

class HintCaptureTest : public EngineTest, public ::testing::WithParamInterface<CaptureCase> {};

TEST_P(HintCaptureTest, CapturesOnlyQualifyingSteps) {
  const CaptureCase& c = GetParam();
  Set("B3", c.cands);
  if (c.given) engine.SetGiven(Cell("B3"), "7");
  engine.SetHintMode(true);
  // The flag has to be down at the start, or an earlier hint could not be told from a capture by
  // this report.
  engine.SetHintFound(false);
  engine.ReportStep(c.kind, c.unit, Cell("B3"), c.value, "A1", "258");
  const bool captured = std::string(c.symbol) != "";
  EXPECT_EQ(engine.HintFound(), captured);
  // Position, symbol and text are checked only after a capture. Rows and columns count from 1, so
  // B3 is row 2, column 3.
  if (captured) {
    EXPECT_EQ(engine.HintRow(), 2);
    EXPECT_EQ(engine.HintColumn(), 3);
    EXPECT_EQ(engine.HintSymbol(), c.symbol);
    EXPECT_EQ(engine.HintText(), c.text);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, HintCaptureTest, ::testing::ValuesIn(kCaptureCases),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// The same step as the SettleInBlock capture case with hint mode left off, so the mode alone makes
// the difference.
TEST_F(EngineTest, NoCaptureOutsideHintMode) {
  Set("B3", "7");
  engine.ReportStep(kSettle, 'B', Cell("B3"), "4");
  EXPECT_FALSE(engine.HintFound());
  EXPECT_EQ(engine.HintText(), "");
}

TEST_F(EngineTest, GridPictureCentresSingleSymbols) {
  SetAllCells(kSolution);
  Set("A1", "12");
  Set("B1", "");
  // The longest list here has two symbols and the fields are six wide, hence 9 * 6 = 54 dashes. A
  // single symbol has three spaces before it and two after, 12 has two on either side, and the
  // empty B1 still fills its six places, so the columns after it stay in line.
  const std::string picture = engine.FormatGridText();
  const std::string expected =
      "\r\n"
      " |   1     2     3     4     5     6     7     8     9  \r\n" +
      std::string(54, '-') +
      "\r\n"
      "A|  12     3     4     6     7     8     9     1     2  \r\n"
      "B|         7     2     1     9     5     3     4     8  \r\n"
      "C|   1     9     8     3     4     2     5     6     7  \r\n"
      "D|   8     5     9     7     6     1     4     2     3  \r\n"
      "E|   4     2     6     8     5     3     7     9     1  \r\n"
      "F|   7     1     3     9     2     4     8     5     6  \r\n"
      "G|   9     6     1     5     3     7     2     8     4  \r\n"
      "H|   2     8     7     4     1     9     6     3     5  \r\n"
      "I|   3     4     5     2     8     6     1     7     9  \r\n";
  EXPECT_EQ(picture, expected);
}

TEST_F(EngineTest, GridPictureWidensFieldsForLongCandidateLists) {
  // Every cell holds the whole alphabet: fields of 9, half width 4.
  const std::string picture = engine.FormatGridText();
  std::string expected = "\r\n |";
  // Four spaces on either side of the digit make 4 + 1 + 4 = 9, the length of a full candidate
  // list.
  for (int k = 1; k <= 9; ++k) expected += "    " + std::to_string(k) + "    ";
  // Nine fields of nine make 81 dashes; the two places taken by the row letter and its bar are not
  // counted in.
  expected += "\r\n" + std::string(81, '-') + "\r\n";
  for (char row = 'A'; row <= 'I'; ++row) {
    expected += std::string(1, row) + "|";
    // A full list fills its whole field, so neighbouring cells touch without a gap.
    for (int k = 0; k < 9; ++k) expected += "123456789";
    expected += "\r\n";
  }
  EXPECT_EQ(picture, expected);
}

}  // namespace
}  // namespace norvane::testing
