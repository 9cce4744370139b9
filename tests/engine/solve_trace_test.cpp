// The kept trace: its steps are the printed trace's step lines, each with the grid just before it,
// and the hint sentences are the hint's own.
#include "engine/solve_trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/bits.h"
#include "engine_fixture.h"

namespace norvane::testing {
namespace {

// Needs guesses; a few of them succeed.
constexpr std::string_view kFewGuesses =
    "300000000201094086000800010103040920008002070400900800600003090000020100000000700";

// The printed lines that are steps: no heading, grid picture, blank line or closing report.
std::vector<std::string> StepLines(const std::string& printed) {
  std::vector<std::string> lines;
  std::istringstream in(printed);
  for (std::string line; std::getline(in, line);) {
    const bool picture = line.rfind(" |", 0) == 0 || line.rfind("---", 0) == 0 ||
                         (line.size() > 1 && line[1] == '|');
    const bool closing = line.rfind("number of possible solution is", 0) == 0 ||
                         line.rfind("minimum possible solution is", 0) == 0 ||
                         line == "Last status";
    if (line.empty() || picture || closing || line.rfind("Solving using ", 0) == 0) continue;
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> StepTexts(const SolveTrace& trace) {
  std::vector<std::string> texts;
  for (const SolveStep& step : trace.steps) texts.push_back(step.text);
  return texts;
}

class SolveTraceTest : public EngineTest {
 protected:
  SolveTrace Trace(std::string_view puzzle) {
    engine.SetGuessingAllowed(true);
    return TraceSolve(engine, puzzle, true, &host);
  }

  // What a step says of the cell it names, checked against the grid before it.
  void ExpectBeforeFits(const SolveStep& step) {
    const Mask before = step.before[step.cell];
    const Mask value = step.value.size() == 1 ? engine.SymbolMask(step.value[0]) : Mask{0};
    const bool removal = (step.kind == StepKind::kSettle && step.unit != 0) ||
                         ((step.kind == StepKind::kClaiming || step.kind == StepKind::kPointing ||
                           step.kind == StepKind::kNakedPairs) &&
                          step.unit == 0);
    if (step.kind == StepKind::kSettle && step.unit == 0) {
      EXPECT_TRUE(IsSingle(before)) << "a settled cell holds its one value: " << step.text;
    } else if (removal || step.kind == StepKind::kGuess) {
      EXPECT_NE(before & value, 0) << "the symbol was still a candidate: " << step.text;
    }
    if (step.kind == StepKind::kGuess) {
      EXPECT_GE(CountOf(before), 2) << "a guess picks one of several: " << step.text;
    }
    if (step.kind != StepKind::kHiddenSubsets && step.kind != StepKind::kSquares &&
        !(step.kind == StepKind::kNakedPairs && step.unit != 0)) {
      EXPECT_NE(std::find(step.cells.begin(), step.cells.end(), step.cell), step.cells.end())
          << "the step's own cell is among those it names: " << step.text;
    }
  }
};

TEST_F(SolveTraceTest, PrintedTextDropsOnlyTheCrOfALineBreak) {
  EXPECT_EQ(PrintedTraceText("\r\nSolving using method 2\r\nNumber 5"),
            "\nSolving using method 2\nNumber 5\n");
  EXPECT_EQ(PrintedTraceText("a\rb\r"), "a\rb\r\n");
  EXPECT_EQ(PrintedTraceText(""), "\n");
}

TEST_F(SolveTraceTest, LabelsNameCellsOfTheGridOnly) {
  EXPECT_EQ(CellOfLabel(engine, "A1"), 1);
  EXPECT_EQ(CellOfLabel(engine, "B3"), 12);
  EXPECT_EQ(CellOfLabel(engine, "I9"), 81);
  for (const char* bad : {"", "A", "A0", "A10", "J1", "a1", "A1x", "1A"})
    EXPECT_EQ(CellOfLabel(engine, bad), 0) << bad;
}

TEST_F(SolveTraceTest, GuessesAreStepsWithTheGridOfTheirBase) {
  const SolveTrace trace = Trace(kFewGuesses);
  ASSERT_TRUE(trace.solved);
  EXPECT_TRUE(trace.guess_used);
  int guesses = 0;
  for (const SolveStep& step : trace.steps) {
    if (step.kind != StepKind::kGuess) continue;
    ++guesses;
    EXPECT_EQ(step.technique, StepKind::kGuess);
    EXPECT_EQ(step.text.rfind("Guessing ", 0), 0u) << step.text;
    ExpectBeforeFits(step);
  }
  EXPECT_GT(guesses, 0);
  EXPECT_EQ(StepTexts(trace), StepLines(trace.printed));
}

TEST_F(SolveTraceTest, WithoutGuessesTheSolveGivesUp) {
  engine.SetGuessingAllowed(false);
  const SolveTrace logic = TraceSolve(engine, kFewGuesses, true, nullptr);
  EXPECT_FALSE(logic.solved);
  EXPECT_FALSE(logic.guessing_allowed);
  EXPECT_FALSE(logic.guess_used);
  EXPECT_GT(logic.cells_to_go, 0);
}

TEST_F(SolveTraceTest, TheHostGetsItsOtherHooksAndComesBack) {
  host.yields = 0;
  host.traces.clear();
  Trace(kFewGuesses);
  EXPECT_GT(host.yields, 0);
  EXPECT_TRUE(host.traces.empty()) << "the trace is kept, not passed on";
  LoadPuzzle(kFewGuesses);
  const int before = host.yields;
  engine.SolveGrid(true);
  EXPECT_GT(host.yields, before) << "the engine's host is the forwarded one again";
}

class SolveTraceCorpusTest : public SolveTraceTest,
                             public ::testing::WithParamInterface<const char*> {};

TEST_P(SolveTraceCorpusTest, StepsAreThePrintedStepsWithTheirGridsAndHints) {
  const auto puzzles = ReadPuzzles(GetParam());
  ASSERT_FALSE(puzzles.empty());
  const std::size_t stride = puzzles.size() > 50 ? puzzles.size() / 20 : 1;
  for (std::size_t i = 0; i < puzzles.size(); i += stride) {
    SCOPED_TRACE(puzzles[i]);
    const SolveTrace trace = Trace(puzzles[i]);
    ASSERT_FALSE(trace.steps.empty());
    EXPECT_EQ(StepTexts(trace), StepLines(trace.printed));
    for (const SolveStep& step : trace.steps) ExpectBeforeFits(step);

    // The same solve without the trace ends the same way.
    host.tracing = false;
    LoadPuzzle(puzzles[i]);
    EXPECT_EQ(engine.SolveGrid(true), trace.solved);
    for (int cell = 1; cell <= 81; ++cell) EXPECT_EQ(engine.Candidates(cell), trace.end[cell]);
    EXPECT_EQ(engine.DifficultyScore(), trace.score);
    if (!trace.guess_used) {
      EXPECT_EQ(trace.steps.back().score, trace.score);
    }

    // The hint solves without guessing: the first step before any guess that gives a hint gives
    // the hint's own sentence.
    LoadPuzzle(puzzles[i]);
    engine.FindHint();
    host.tracing = true;
    std::string first_hint;
    for (const SolveStep& step : trace.steps) {
      if (step.kind == StepKind::kGuess || !first_hint.empty()) break;
      first_hint = step.hint;
    }
    EXPECT_EQ(first_hint, engine.HintText());
  }
}

INSTANTIATE_TEST_SUITE_P(Corpora, SolveTraceCorpusTest,
                         ::testing::Values("qqwing_simple.txt", "qqwing_intermediate.txt",
                                           "qqwing_expert.txt", "hard.txt"),
                         [](const auto& test_case) {
                           std::string name = test_case.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace norvane::testing
