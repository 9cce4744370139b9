/*
 * Checks that shuffling a grid only moves its rows and columns about in ways that keep the puzzle
 * the same in substance. Solution counts and sorted characters are compared before and after, and
 * a grid of 81 distinct marks shows where each cell went. Results depend on the generator's state,
 * so the repeatability test seeds it again before the call it compares.
 */
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "creation/creator.h"
#include "creation/random.h"
#include "engine/engine.h"
#include "template_checks.h"

namespace norvane {
namespace {

constexpr const char* kSolved =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
constexpr const char* kPuzzle =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

class ShuffleTest : public ::testing::Test {
 protected:
  ShuffleTest() : random_(2024), creator_(engine_, random_) {}
  Engine engine_;
  Random random_;
  Creator creator_;
};

// Every unit holds each symbol at most once (exactly once when full is set).
bool Valid(const std::string& grid, bool full) {
  if (full && grid.find('0') != std::string::npos) return false;
  return templates::CountSolutions(grid, 1) == 1;
}

TEST_F(ShuffleTest, KeepsSolvedGridsSolvedAndPuzzlesValidWithTheirSolutionCount) {
  ASSERT_EQ(templates::CountSolutions(kPuzzle), 1);
  for (int i = 0; i < 200; ++i) {
    const std::string solved = creator_.ShuffleGrid(kSolved);
    ASSERT_TRUE(Valid(solved, true)) << solved;
    const std::string puzzle = creator_.ShuffleGrid(kPuzzle);
    ASSERT_EQ(templates::CountSolutions(puzzle), 1) << puzzle;
    std::string a = puzzle, b = kPuzzle;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    ASSERT_EQ(a, b);  // the same characters, only moved
  }
}

// With 81 different characters every cell can be followed: cells that shared a row, a
// column or a block still do, so every exchange moved whole lines within the band structure.
TEST_F(ShuffleTest, MovesOnlyLinesWithinBandsAndWholeBands) {
  std::string marked(81, ' ');
  // The marks run from '!' (33) to 'q' (113), so they are distinct and fit in a char.
  for (int i = 0; i < 81; ++i) marked[i] = static_cast<char>('!' + i);
  std::set<int> rows_reached, columns_reached;
  bool moved_whole_band = false;
  for (int n = 0; n < 100; ++n) {
    const std::string out = creator_.ShuffleGrid(marked);
    ASSERT_EQ(out.size(), 81u);
    int where[81];
    // Inverts the shuffle: where[i] is the new position of the cell that was at i.
    for (int i = 0; i < 81; ++i) where[out[i] - '!'] = i;
    for (int a = 0; a < 81; ++a)
      for (int b = 0; b < 81; ++b) {
        const int pa = where[a], pb = where[b];
        // Equality is tested in both directions: cells of one row stay together, and cells of
        // different rows never end up in the same one.
        EXPECT_EQ(a / 9 == b / 9, pa / 9 == pb / 9);
        EXPECT_EQ(a % 9 == b % 9, pa % 9 == pb % 9);
        // Index / 27 is the band and index % 9 / 3 the stack: cell 30 gives 1 and 1, the middle
        // block.
        const bool same_block = a / 27 == b / 27 && a % 9 / 3 == b % 9 / 3;
        EXPECT_EQ(same_block, pa / 27 == pb / 27 && pa % 9 / 3 == pb % 9 / 3);
      }
    rows_reached.insert(where[0] / 9);
    columns_reached.insert(where[0] % 9);
    moved_whole_band = moved_whole_band || where[0] / 27 != 0;
    // EXPECT does not stop the loops, so this ends the test after the first bad shuffle instead of
    // reporting thousands of pairs for each further one.
    if (HasFailure()) return;
  }
  EXPECT_EQ(rows_reached.size(), 9u);
  EXPECT_EQ(columns_reached.size(), 9u);
  EXPECT_TRUE(moved_whole_band);
}

TEST_F(ShuffleTest, EmptyGridAndWrongLengthComeBackUnchanged) {
  const std::string empty(81, '0');
  EXPECT_EQ(creator_.ShuffleGrid(empty), empty);
  EXPECT_EQ(creator_.ShuffleGrid(""), "");
  EXPECT_EQ(creator_.ShuffleGrid("123"), "123");
}

TEST_F(ShuffleTest, SameSeedSameShuffle) {
  random_.Seed(8);
  const std::string first = creator_.ShuffleGrid(kPuzzle);
  random_.Seed(8);
  EXPECT_EQ(creator_.ShuffleGrid(kPuzzle), first);
  // Without a new seed the generator has moved on, so the next shuffle must differ.
  EXPECT_NE(creator_.ShuffleGrid(kPuzzle), first);
}

}  // namespace
}  // namespace norvane
