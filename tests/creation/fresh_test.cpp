// Fresh and practice puzzles: one solution, the level asked by an independent rating, the
// symmetry asked, minimality, repeatability, the engine left as it was, and the random full grid.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "creation/creator.h"
#include "creation/fresh.h"
#include "creation/full_grid.h"
#include "engine/engine.h"
#include "engine/solution_count.h"

namespace norvane {
namespace {

// A full grid can count as at most one solution, namely itself, so demanding exactly 1 also
// rejects a full grid in which two equal digits clash.
bool IsSolvedGrid(const std::string& grid) {
  return grid.find('0') == std::string::npos && CountSolutions(grid, 3, 2).found == 1;
}

// Whether every given of puzzle has its partner under symmetry.
bool Keeps(const std::string& puzzle, Symmetry symmetry) {
  // Groups hold cell numbers that start at 1, hence the step down by one when indexing the text.
  // Under kNone each of the 81 groups is a single cell, so the check passes for any puzzle.
  for (const std::vector<int>& group : SymmetryGroups(symmetry, 9)) {
    bool any = false, all = true;
    for (const int cell : group) {
      const bool given = puzzle[cell - 1] != '0';
      any = any || given;
      all = all && given;
    }
    // The two flags differ only for a mixed group: if cell 1 holds a digit and its partner 81
    // holds '0', any is true and all is false. Both given or both blank is accepted.
    if (any != all) return false;
  }
  return true;
}

// With guessing off, a true result means the techniques still allowed on the engine were enough. A
// rung the caller switched off must stay off through the reset here, because the practice test
// depends on that.
bool SolvesByLogic(Engine& engine, const std::string& puzzle) {
  engine.SetGuessingAllowed(false);
  engine.ResetEngine();
  for (int k = 1; k <= 81; ++k)
    if (puzzle[k - 1] != '0') engine.SetGiven(k, std::string(1, puzzle[k - 1]));
  const bool solved = engine.SolveGrid(true);
  // This sets guessing on whatever it was before, so a caller that had it off must switch it off
  // again.
  engine.SetGuessingAllowed(true);
  return solved;
}

// The creators are built from the engine and the generators, so those have to be declared first.
// Both creators share one engine but draw from separate generators, so rating a puzzle does not
// shift the sequence that makes the next one.
class FreshTest : public ::testing::Test {
 protected:
  Engine engine_;
  Random random_{2026};
  Creator creator_{engine_, random_};
  Random rater_random_{77};  // an independent rating
  Creator rater_{engine_, rater_random_};
};

TEST_F(FreshTest, EveryLevelAndSymmetryGivesOneSolutionAtTheLevelAsked) {
  const Symmetry symmetries[] = {Symmetry::kRotational, Symmetry::kMirror, Symmetry::kDiagonal,
                                 Symmetry::kNone};
  for (int level = 1; level <= Creator::kLevelCount; ++level) {
    for (const Symmetry symmetry : symmetries) {
      SCOPED_TRACE(std::to_string(level) + " " + SymmetryName(symmetry));
      const FreshPuzzle made = creator_.CreateFresh({level, symmetry, false});
      // The checks below index 81 characters, so an empty result has to end the test here.
      ASSERT_FALSE(made.puzzle.empty());
      EXPECT_EQ(made.level, level);
      const SolutionCount count = CountSolutions(made.puzzle, 3, 2);
      EXPECT_EQ(count.found, 1);
      EXPECT_EQ(count.first, made.solution);
      EXPECT_TRUE(IsSolvedGrid(made.solution));
      EXPECT_TRUE(Keeps(made.puzzle, symmetry));
      for (int k = 0; k < 81; ++k) {
        if (made.puzzle[k] != '0') {
          EXPECT_EQ(made.puzzle[k], made.solution[k]);
        }
      }
      // Levels are asked from 1 but rated from 0, so level 1 must rate as 0. The rater draws from
      // its own seed and therefore does not merely replay the numbers the maker used.
      EXPECT_EQ(rater_.RateLevel(made.puzzle), level - 1);
    }
  }
}

TEST_F(FreshTest, MinimalPuzzlesLoseASolutionWithAnyGivenTaken) {
  // Minimal puzzles are hard ones; level 7 is where they are found quickly.
  const FreshPuzzle made = creator_.CreateFresh({7, Symmetry::kNone, true});
  ASSERT_FALSE(made.puzzle.empty());
  for (int k = 0; k < 81; ++k) {
    if (made.puzzle[k] == '0') continue;
    // Each round starts from the whole puzzle, so exactly one given is missing at a time.
    std::string fewer = made.puzzle;
    fewer[k] = '0';
    // Taking a given away keeps the old solution, so a second one shows that this given was
    // needed.
    EXPECT_GE(CountSolutions(fewer, 3, 2).found, 2) << "cell " << k + 1;
  }
}

// The two creators work on different engines, so equal results cannot come from state shared
// through an engine. Each call advances its creator's generator, so both must receive the same
// requests in the same order; one extra call on either side would put them out of step.
TEST_F(FreshTest, TheSameSeedMakesTheSamePuzzles) {
  Engine other_engine;
  Random a(5), b(5);
  Creator first(engine_, a), second(other_engine, b);
  for (const int level : {2, 6}) {
    EXPECT_EQ(first.CreateFresh({level}).puzzle, second.CreateFresh({level}).puzzle);
    EXPECT_EQ(first.CreatePractice(StepKind::kHiddenSingles).puzzle,
              second.CreatePractice(StepKind::kHiddenSingles).puzzle);
  }
  Random c(6);
  Creator third(engine_, c);
  EXPECT_NE(third.CreateFresh({2}).puzzle, first.CreateFresh({2}).puzzle);
}

TEST_F(FreshTest, RefusedRequestsMakeNothing) {
  // These are the values just outside the accepted range of 1 to 7, and a negative one. A refusal
  // shows as an empty puzzle with level 0, which is no valid level.
  for (const int level : {0, 8, -1}) {
    const FreshPuzzle made = creator_.CreateFresh({level});
    EXPECT_TRUE(made.puzzle.empty());
    EXPECT_EQ(made.level, 0);
  }
  for (const StepKind kind : {StepKind::kSettle, StepKind::kGuess, StepKind::kEnd})
    EXPECT_TRUE(creator_.CreatePractice(kind).puzzle.empty());
}

TEST_F(FreshTest, PracticePuzzlesNeedTheirRungAndLeaveTheEngineAsItWas) {
  engine_.SetGuessingAllowed(true);
  engine_.SetRungAllowed(StepKind::kClaiming, false);  // a setting the making must put back
  for (const StepKind rung : kRungs) {
    SCOPED_TRACE(RungName(rung));
    const FreshPuzzle made = creator_.CreatePractice(rung);
    ASSERT_FALSE(made.puzzle.empty());
    EXPECT_GE(made.level, 1);
    EXPECT_LE(made.level, 7);
    // Squares only ever applies where four cells could swap: such a puzzle has several
    // solutions; every other practice puzzle has one.
    EXPECT_EQ(CountSolutions(made.puzzle, 3, 2).found, rung == StepKind::kSquares ? 2 : 1);

    // A new engine for each puzzle keeps a rung switched off in one round from staying off in the
    // next.
    Engine judge;
    EXPECT_TRUE(SolvesByLogic(judge, made.puzzle));
    // The same puzzle is solved with the rung and then tried without it. Only the two results
    // together show that the rung is needed: failing alone could also mean that the puzzle is
    // beyond logic altogether.
    judge.SetRungAllowed(rung, false);
    EXPECT_FALSE(SolvesByLogic(judge, made.puzzle));
  }
  EXPECT_TRUE(engine_.GuessingAllowed());
  EXPECT_FALSE(engine_.RungAllowed(StepKind::kClaiming));
  // Making a puzzle for one rung may leave another switched off, so each rung is checked, not just
  // the one set above.
  for (const StepKind rung : kRungs) {
    if (rung != StepKind::kClaiming) {
      EXPECT_TRUE(engine_.RungAllowed(rung));
    }
  }
}

TEST(FreshNames, NamesGoBothWays) {
  for (const StepKind rung : kRungs) EXPECT_EQ(RungByName(RungName(rung)), rung);
  for (const Symmetry symmetry :
       {Symmetry::kRotational, Symmetry::kMirror, Symmetry::kDiagonal, Symmetry::kNone})
    EXPECT_EQ(SymmetryByName(SymmetryName(symmetry)), symmetry);
  // Lookup is exact: a capital letter or a trailing space is enough to miss. The empty text must
  // miss too, although it is the name that kSettle gives below.
  for (const char* unknown : {"", "Claiming", "naked pairs", "squares ", "x-wing"})
    EXPECT_FALSE(RungByName(unknown).has_value()) << unknown;
  EXPECT_FALSE(SymmetryByName("Rotational").has_value());
  EXPECT_STREQ(RungName(StepKind::kSettle), "");
}

TEST(FullGrid, RandomGridsAreSolvedAndDiffer) {
  Random random(3);
  std::set<std::string> grids;
  for (int i = 0; i < 20; ++i) {
    const std::string grid = RandomFullGrid(random, 3);
    EXPECT_TRUE(IsSolvedGrid(grid)) << grid;
    grids.insert(grid);
  }
  // The set drops repeats, so 20 entries mean that no two of the 20 grids were equal.
  EXPECT_EQ(grids.size(), 20u);
  Random small(3);
  // The second argument is the block side: 2 gives a grid of 4 by 4, which is 16 cells.
  EXPECT_EQ(RandomFullGrid(small, 2).size(), 16u);
}

TEST(FullGrid, SymmetryGroupsCoverEveryCellOnce) {
  struct Case {
    Symmetry symmetry;
    std::size_t groups;  // pairs plus the cells that map onto themselves
  };
  // Rotation leaves only the centre in place, so 80 / 2 + 1 = 41 groups. Mirror and diagonal each
  // leave a line of 9 cells in place, so 72 / 2 + 9 = 45.
  const Case cases[] = {{Symmetry::kRotational, 41},
                        {Symmetry::kMirror, 45},
                        {Symmetry::kDiagonal, 45},
                        {Symmetry::kNone, 81}};
  for (const Case& c : cases) {
    const auto groups = SymmetryGroups(c.symmetry, 9);
    EXPECT_EQ(groups.size(), c.groups) << SymmetryName(c.symmetry);
    // The multiset keeps repeats and the set below drops them, so both sizes being 81 means that
    // no cell is listed twice.
    std::multiset<int> cells;
    for (const auto& group : groups) cells.insert(group.begin(), group.end());
    EXPECT_EQ(cells.size(), 81u);
    EXPECT_EQ(std::set<int>(cells.begin(), cells.end()).size(), 81u);
  }
  // Rotational pairs A1 with I9, mirror A1 with A9, diagonal B1 with A2.
  EXPECT_EQ(SymmetryGroups(Symmetry::kRotational, 9)[0], (std::vector<int>{1, 81}));
  EXPECT_EQ(SymmetryGroups(Symmetry::kMirror, 9)[0], (std::vector<int>{1, 9}));
  // A1 lies on the diagonal and has no partner, so the first pair is looked up at index 1.
  EXPECT_EQ(SymmetryGroups(Symmetry::kDiagonal, 9)[1], (std::vector<int>{2, 10}));
}

}  // namespace
}  // namespace norvane
