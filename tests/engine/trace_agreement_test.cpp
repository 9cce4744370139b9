// The step trace is only an output: a solve or a hint with the trace on must leave exactly the
// state, score and trail of the same call with the trace off (the quiet paths skip the reports).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"

namespace norvane::testing {
namespace {

// What a solve and then a hint leave behind, gathered so that one comparison covers both. Each
// sampled puzzle runs twice on the same fixture engine, quiet and then traced, and the two
// outcomes must be equal.
struct Outcome {
  bool solved;
  std::vector<std::string> candidates;
  int score;
  std::string trail;
  int to_go;
  long long solution_count;
  bool guess_used;
  std::string hint;
  std::string hint_text;

  bool operator==(const Outcome&) const = default;
};

// Leaves out candidates and hint_text, so outcomes that differ only there print alike.
void PrintTo(const Outcome& o, std::ostream* os) {
  *os << "solved " << o.solved << " score " << o.score << " trail " << o.trail << " to go "
      << o.to_go << " count " << o.solution_count << " guess " << o.guess_used << " hint "
      << o.hint;
}

class TraceAgreementTest : public EngineTest, public ::testing::WithParamInterface<const char*> {
 protected:
  Outcome Solve(const std::string& puzzle, bool traced) {
    host.tracing = traced;
    LoadPuzzle(puzzle);
    engine.SetGuessingAllowed(true);
    const bool solved = engine.SolveGrid(true);
    // Copied before the reload below replaces the solved grid; the braces follow the order of
    // Outcome's fields, and the two hint strings are filled in afterwards.
    Outcome o{solved,
              AllCandidates(),
              engine.DifficultyScore(),
              engine.MethodTrail(),
              engine.CellsToGo(),
              engine.SolutionCount(),
              engine.GuessUsed(),
              "",
              ""};
    // The hint has to start from the puzzle as given, not from the grid the solve left.
    LoadPuzzle(puzzle);
    o.hint = engine.FindHint();
    o.hint_text = engine.HintText();
    return o;
  }
};

TEST_P(TraceAgreementTest, TracedAndQuietSolvesAgree) {
  const auto puzzles = ReadPuzzles(GetParam());
  ASSERT_FALSE(puzzles.empty());
  // Up to 50 puzzles all run; larger corpora are sampled evenly, so 200 puzzles give a step of 8
  // and 25 runs.
  const std::size_t step = puzzles.size() > 50 ? puzzles.size() / 25 : 1;
  for (std::size_t i = 0; i < puzzles.size(); i += step) {
    SCOPED_TRACE(puzzles[i]);
    const Outcome quiet = Solve(puzzles[i], false);
    const Outcome traced = Solve(puzzles[i], true);
    EXPECT_EQ(quiet, traced);
  }
}

INSTANTIATE_TEST_SUITE_P(Corpora, TraceAgreementTest,
                         ::testing::Values("qqwing_simple.txt", "qqwing_easy.txt",
                                           "qqwing_intermediate.txt", "qqwing_expert.txt",
                                           "hard.txt"),
                         [](const auto& test_case) {
                           std::string name = test_case.param;
                           // Cuts the extension, as GoogleTest allows no dot in a test name:
                           // "hard.txt" becomes "hard".
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace norvane::testing
