// FindHint: a solve in hint mode with guessing off, the hint result and the host's questions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"

namespace norvane::testing {
namespace {

using Texts = std::vector<std::string>;

// kSolution with one cell emptied: the givens leave that cell a single candidate.
std::string SolutionWithout(int cell) {
  std::string puzzle(kSolution);
  puzzle[cell - 1] = '0';
  return puzzle;
}

// kSolution with the symbols 3 and 9 exchanged, so that I9 holds a 3.
std::string SwappedSolution() {
  std::string grid(kSolution);
  for (char& ch : grid) ch = ch == '3' ? '9' : ch == '9' ? '3' : ch;
  return grid;
}

TEST_F(EngineTest, HintResultIsThePaddedCellNumberAndTheSymbol) {
  struct Case {
    std::string puzzle;
    const char* result;
    const char* text;
    int cell;
  };
  std::string swapped = SwappedSolution();
  swapped[80] = '0';
  const Case cases[] = {
      {SolutionWithout(5), "0057", "Row 1 column 5 can only be 7", 5},
      {swapped, "0813", "Row 9 column 9 can only be 3", 81},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    LoadPuzzle(c.puzzle);
    host.prompts.clear();
    host.asked_cells.clear();
    EXPECT_EQ(engine.FindHint(), c.result);
    EXPECT_EQ(engine.HintText(), c.text);
    EXPECT_EQ(host.asked_cells, std::vector<int>{c.cell});
    EXPECT_EQ(host.prompts, Texts{std::string(c.text) + "\r\nDo you want to enter this number ?"});
  }
}

TEST_F(EngineTest, DecliningTheHintGivesAnEmptyResult) {
  LoadPuzzle(SolutionWithout(5));
  host.answer = false;
  EXPECT_EQ(engine.FindHint(), "");
  EXPECT_EQ(host.asked_cells, std::vector<int>{5});
  EXPECT_EQ(engine.HintSymbol(), "7");  // the capture itself stays
  EXPECT_TRUE(host.no_hint_messages.empty());
}

TEST_F(EngineTest, HiddenSingleHintWhenNoCellIsForcedByTheGivens) {
  // 1 is excluded from rows B and C and columns 2 and 3, so block 0 has it only at A1.
  std::string puzzle(81, '0');
  puzzle[Cell("B4") - 1] = '1';
  puzzle[Cell("C7") - 1] = '1';
  puzzle[Cell("D2") - 1] = '1';
  puzzle[Cell("E3") - 1] = '1';
  LoadPuzzle(puzzle);
  EXPECT_EQ(engine.FindHint(), "0011");
  EXPECT_EQ(engine.HintText(), "Row 1 column 1 could only be 1");
}

TEST_F(EngineTest, HintCluesNameTheTechniqueAndItsUnit) {
  // A9's settle leaves A5 single: they share row 1. Block 0 holds 1 only at A1.
  LoadPuzzle(SolutionWithout(5));
  engine.FindHint();
  EXPECT_EQ(engine.HintClueFound(), (HintClue{StepKind::kSettle, 'R', 1}));

  std::string puzzle(81, '0');
  for (const char* cell : {"B4", "C7", "D2", "E3"}) puzzle[Cell(cell) - 1] = '1';
  LoadPuzzle(puzzle);
  host.answer = false;  // the clue comes with the capture, taken or not
  engine.FindHint();
  EXPECT_EQ(engine.HintClueFound(), (HintClue{StepKind::kHiddenSingles, 'B', 1}));

  // The next hint starts afresh: an empty grid has none, and no clue.
  LoadPuzzle(std::string(81, '0'));
  host.tracing = false;
  engine.FindHint();
  EXPECT_EQ(engine.HintClueFound(), HintClue{});
}

TEST_F(EngineTest, HintRestoresGuessingAndLeavesHintMode) {
  for (const bool allowed : {true, false}) {
    for (const bool found : {true, false}) {
      SCOPED_TRACE(std::string(allowed ? "guessing" : "no guessing") +
                   (found ? ", hint" : ", no hint"));
      LoadPuzzle(found ? SolutionWithout(5) : std::string(81, '0'));
      engine.SetGuessingAllowed(allowed);
      host.tracing = false;  // the empty grid runs every trial of cell forcing
      engine.FindHint();
      EXPECT_EQ(engine.GuessingAllowed(), allowed);
      EXPECT_FALSE(engine.HintMode());
      EXPECT_FALSE(engine.HintFound());
      EXPECT_FALSE(engine.GuessUsed());  // the hint's solve never guesses
    }
  }
}

TEST_F(EngineTest, NoHintIsToldToTheHost) {
  LoadPuzzle(std::string(81, '0'));
  host.tracing = false;
  EXPECT_EQ(engine.FindHint(), "");
  EXPECT_TRUE(host.asked_cells.empty());
  EXPECT_EQ(host.no_hint_messages,
            Texts{"Sorry, but there is no hint available for the current SuDoku."});
}

TEST_F(EngineTest, HintSolveStopsWithoutTheSolvesFinalReport) {
  // The solve stops at the capture; FindHint makes the one final report.
  LoadPuzzle(SolutionWithout(5));
  engine.FindHint();
  int finals = 0;
  for (const auto& t : host.traces)
    if (t.find("Last status") != std::string::npos) ++finals;
  EXPECT_EQ(finals, 1);
  // Still the givens' technique: the ladder never ran.
  EXPECT_EQ(engine.TechniqueNumber(), StepKind::kSettle);
}

TEST_F(EngineTest, GivensAfterTheCaptureAreStillReported) {
  // A9's settle leaves A5 single and is captured; every later given still makes its settle
  // report and removes nothing, and A5 stays on the stack.
  LoadPuzzle(SolutionWithout(5));
  engine.FindHint();
  int settles = 0;
  for (const auto& s : Steps())
    if (s.rfind("Set cell [", 0) == 0) ++settles;
  EXPECT_EQ(settles, 80);
  EXPECT_EQ(engine.CellsToGo(), 1);
  EXPECT_EQ(engine.StackCount(), 1);

  // The next solve starts from an empty stack: A5 is not settled a second time.
  LoadPuzzle(kSolution);
  ClearTrace();
  ASSERT_TRUE(engine.SolveGrid(true));
  settles = 0;
  for (const auto& s : Steps())
    if (s.rfind("Set cell [", 0) == 0) ++settles;
  EXPECT_EQ(settles, 81);
  EXPECT_EQ(engine.CellsToGo(), 0);
}

}  // namespace
}  // namespace norvane::testing
