// The kept trace: its steps are the printed trace's step lines but the settling of the givens,
// each with the grid just before it, and the hint sentences are the hint's own.
#include "engine/solve_trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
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

// A printed step line that settles a given of puzzle: "Set cell [A1] ..." or "Removing 5 from
// [A1] leaves only ...", the cell a given (no technique touches a given once it is settled).
bool SettlesAGiven(const std::string& line, std::string_view puzzle) {
  const bool settle = line.rfind("Set cell [", 0) == 0 ||
                      (line.rfind("Removing ", 0) == 0 && line.find(" leaves only ") != line.npos);
  const std::size_t open = line.find('[');
  if (!settle || open == line.npos) return false;
  const int cell = CellOfLabel(9, line.substr(open + 1, line.find(']', open) - open - 1));
  return cell != 0 && puzzle[cell - 1] != '0';
}

// The printed lines that are steps: no heading, grid picture, blank line, closing report or
// settling of a given of puzzle.
std::vector<std::string> StepLines(const std::vector<std::string>& traces,
                                   std::string_view puzzle) {
  std::string printed;
  for (const std::string& text : traces) printed += PrintedTraceText(text);
  std::vector<std::string> lines;
  std::istringstream in(printed);
  for (std::string line; std::getline(in, line);) {
    const bool picture = line.rfind(" |", 0) == 0 || line.rfind("---", 0) == 0 ||
                         (line.size() > 1 && line[1] == '|');
    const bool closing = line.rfind("number of possible solution is", 0) == 0 ||
                         line.rfind("minimum possible solution is", 0) == 0 ||
                         line == "Last status";
    if (line.empty() || picture || closing || line.rfind("Solving using ", 0) == 0) continue;
    if (!SettlesAGiven(line, puzzle)) lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> StepTexts(const SolveTrace& trace) {
  std::vector<std::string> texts;
  for (int i = 0; i < trace.StepCount(); ++i) texts.emplace_back(trace.Step(i).text);
  return texts;
}

// Each step's grid as the engine held it when the step was reported.
class GridAtEachStep : public RecordingHost {
 public:
  explicit GridAtEachStep(const Engine& engine) : engine_(engine) {}
  void TraceStep(const TracedStep& step) override {
    if (step.text.empty()) return;
    if (step.kind == StepKind::kSettle && !engine_.GivenValue(step.cell).empty()) return;
    std::vector<Mask> grid(82, 0);
    for (int cell = 1; cell <= 81; ++cell) grid[cell] = engine_.Candidates(cell);
    grids.push_back(grid);
  }
  std::vector<std::vector<Mask>> grids;

 private:
  const Engine& engine_;
};

class SolveTraceTest : public EngineTest {
 protected:
  SolveTrace Trace(std::string_view puzzle) {
    engine.SetGuessingAllowed(true);
    return TraceSolve(engine, puzzle, true, &host);
  }

  // What step i says of the cell it names, checked against the grid before it.
  void ExpectBeforeFits(const SolveTrace& trace, int i) {
    const SolveStep step = trace.Step(i);
    const std::vector<int> cells = trace.NamedCells(i);
    const Mask before = trace.Before(i)[step.cell];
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
      EXPECT_NE(std::find(cells.begin(), cells.end(), step.cell), cells.end())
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
  host.traces.clear();
  const SolveTrace trace = Trace(kFewGuesses);
  ASSERT_TRUE(trace.solved);
  EXPECT_TRUE(trace.guess_used);
  int guesses = 0;
  for (int i = 0; i < trace.StepCount(); ++i) {
    const SolveStep step = trace.Step(i);
    if (step.kind != StepKind::kGuess) continue;
    ++guesses;
    EXPECT_EQ(step.technique, StepKind::kGuess);
    EXPECT_EQ(step.text.rfind("Guessing ", 0), 0u) << step.text;
    ExpectBeforeFits(trace, i);
  }
  EXPECT_GT(guesses, 0);
  EXPECT_EQ(StepTexts(trace), StepLines(host.traces, kFewGuesses));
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
  host.tracing = false;
  host.traces.clear();
  Trace(kFewGuesses);
  EXPECT_GT(host.yields, 0);
  EXPECT_TRUE(host.traces.empty()) << "the trace text goes only to a host that traces";
  host.tracing = true;
  LoadPuzzle(kFewGuesses);
  const int before = host.yields;
  engine.SolveGrid(true);
  EXPECT_GT(host.yields, before) << "the engine's host is the forwarded one again";
}

// Before(i) is worked out from the kept changes: it must be the grid the engine held at the
// step, after guesses and cell forcing's trials put earlier grids back, across checkpoints.
TEST_F(SolveTraceTest, EachStepsGridIsTheEnginesAtThatStep) {
  const std::string hard = ReadPuzzles("hard.txt").front();
  for (const std::string_view puzzle : {kFewGuesses, std::string_view(hard)}) {
    SCOPED_TRACE(puzzle);
    GridAtEachStep seen(engine);
    engine.SetGuessingAllowed(true);
    const SolveTrace trace = TraceSolve(engine, puzzle, true, &seen);
    ASSERT_EQ(static_cast<int>(seen.grids.size()), trace.StepCount());
    ASSERT_GT(trace.StepCount(), 3 * SolveTrace::kCheckpointSteps);
    for (int i = 0; i < trace.StepCount(); ++i) {
      const SolveStep step = trace.Step(i);
      std::vector<Mask> before = trace.Before(i);
      const Mask value = step.value.size() == 1 ? engine.SymbolMask(step.value[0]) : Mask{0};
      before[step.cell] &= static_cast<Mask>(~value);
      seen.grids[i][step.cell] &= static_cast<Mask>(~value);
      ASSERT_EQ(before, seen.grids[i]) << "step " << i << ": " << step.text;
    }
  }
}

// The givens are the puzzle, not steps: no step settles one, and the scores still count them.
TEST_F(SolveTraceTest, TheGivensAreNotSteps) {
  const SolveTrace trace = Trace(kFewGuesses);
  ASSERT_FALSE(trace.Empty());
  for (int i = 0; i < trace.StepCount(); ++i) {
    const SolveStep step = trace.Step(i);
    if (step.kind == StepKind::kSettle) {
      EXPECT_EQ(kFewGuesses[step.cell - 1], '0') << step.text;
    }
  }
  host.tracing = false;
  LoadPuzzle(kFewGuesses);
  engine.SolveGrid(true);
  EXPECT_EQ(trace.score, engine.DifficultyScore());
}

// A step keeps its texts and a few bytes; the grid is not kept whole for each step.
TEST_F(SolveTraceTest, AStepKeepsLittleMoreThanItsTexts) {
  const SolveTrace trace = Trace(ReadPuzzles("hard.txt").front());
  std::size_t texts = 0;
  for (int i = 0; i < trace.StepCount(); ++i) {
    const SolveStep step = trace.Step(i);
    texts += step.value.size() + step.text.size() + step.hint.size();
  }
  ASSERT_GT(trace.StepCount(), 1000);
  EXPECT_LT(trace.KeptBytes(), texts + 64 * static_cast<std::size_t>(trace.StepCount()));
}

class SolveTraceCorpusTest : public SolveTraceTest,
                             public ::testing::WithParamInterface<const char*> {};

TEST_P(SolveTraceCorpusTest, StepsAreThePrintedStepsWithTheirGridsAndHints) {
  const auto puzzles = ReadPuzzles(GetParam());
  ASSERT_FALSE(puzzles.empty());
  const std::size_t stride = puzzles.size() > 50 ? puzzles.size() / 20 : 1;
  for (std::size_t i = 0; i < puzzles.size(); i += stride) {
    SCOPED_TRACE(puzzles[i]);
    host.traces.clear();
    const SolveTrace trace = Trace(puzzles[i]);
    ASSERT_FALSE(trace.Empty());
    EXPECT_EQ(StepTexts(trace), StepLines(host.traces, puzzles[i]));
    for (int step = 0; step < trace.StepCount(); ++step) ExpectBeforeFits(trace, step);

    // The same solve without the trace ends the same way.
    host.tracing = false;
    LoadPuzzle(puzzles[i]);
    EXPECT_EQ(engine.SolveGrid(true), trace.solved);
    for (int cell = 1; cell <= 81; ++cell) EXPECT_EQ(engine.Candidates(cell), trace.end[cell]);
    EXPECT_EQ(engine.DifficultyScore(), trace.score);
    if (!trace.guess_used) {
      EXPECT_EQ(trace.Step(trace.StepCount() - 1).score, trace.score);
    }

    // The hint solves without guessing: the first step before any guess that gives a hint gives
    // the hint's own sentence.
    LoadPuzzle(puzzles[i]);
    engine.FindHint();
    host.tracing = true;
    std::string first_hint;
    for (int step = 0; step < trace.StepCount(); ++step) {
      if (trace.Step(step).kind == StepKind::kGuess || !first_hint.empty()) break;
      first_hint = trace.Step(step).hint;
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
