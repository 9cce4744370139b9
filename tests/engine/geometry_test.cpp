// Grid geometry, unit table, cell labels and loading givens.
#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"
#include "engine/grid_string.h"
#include "engine_fixture.h"

namespace norvane {
namespace {

// A constructed engine, without InitGeometry.
class GeometryTest : public ::testing::Test {
 protected:
  Engine engine;
};

TEST_F(GeometryTest, UnitTableFollowsRowsColumnsAndBlocks) {
  std::vector<int> block0, column4;
  // With a last argument of 1 the indices are block and position within it, row by row; with 0
  // they are row and column. Indices count from 0, the cell numbers returned from 1.
  for (int p = 0; p < 9; ++p) block0.push_back(engine.UnitTable(0, p, 1));
  for (int k = 0; k < 9; ++k) column4.push_back(engine.UnitTable(k, 4, 0));
  EXPECT_EQ(block0, (std::vector<int>{1, 2, 3, 10, 11, 12, 19, 20, 21}));
  EXPECT_EQ(column4, (std::vector<int>{5, 14, 23, 32, 41, 50, 59, 68, 77}));
  // Block 4 begins at row 3, column 3 counted from 0, so its first cell is 3 * 9 + 3 + 1 = 31.
  EXPECT_EQ(engine.UnitTable(4, 0, 1), 31);
  EXPECT_EQ(engine.UnitTable(8, 8, 1), 81);
  EXPECT_EQ(engine.UnitTable(2, 5, 0), 24);
}

TEST_F(GeometryTest, CellLabelsNameRowLetterAndColumn) {
  EXPECT_EQ(engine.CellLabel(1), "A1");
  EXPECT_EQ(engine.CellLabel(10), "B1");
  EXPECT_EQ(engine.CellLabel(81), "I9");
}

TEST_F(GeometryTest, SetGivenWritesTheGridString) {
  engine.ResetEngine();
  engine.SetGiven(5, "7");
  std::string expected(81, '0');
  expected[4] = '7';
  EXPECT_EQ(engine.GetGridString(), expected);

  // An empty given leaves the cell's character at '0'.
  engine.SetGiven(6, "");
  EXPECT_EQ(engine.GetGridString(), expected);
  EXPECT_EQ(engine.GivenValue(6), "");

  // A given of two symbols is kept whole, but the grid string has one character per cell and shows
  // the first.
  engine.SetGiven(7, "34");
  EXPECT_EQ(engine.GivenValue(7), "34");
  EXPECT_EQ(engine.GetGridString()[6], '3');
}

TEST_F(GeometryTest, ConstructedEngineLoadsAndSolvesAPuzzle) {
  std::string puzzle(testing::kSolution);
  puzzle[4] = '0';
  LoadGridString(engine, puzzle);
  EXPECT_TRUE(engine.SolveGrid(true));
  EXPECT_EQ(SettledGrid(engine), testing::kSolution);
  // The solve settled cell 5, so the puzzle is loaded again to reopen it.
  LoadGridString(engine, puzzle);
  // Cell 5 padded to "005", then its symbol 7; no host was passed to confirm it.
  EXPECT_EQ(engine.FindHint(), "0057");
}

TEST_F(GeometryTest, SecondInitGeometryEmptiesTheCandidates) {
  engine.ResetEngine();
  // This wipes the alphabet ResetEngine gave each cell, so a reset must follow before candidates
  // are usable.
  engine.InitGeometry();
  EXPECT_EQ(engine.BlockSize(), 3);
  EXPECT_EQ(engine.CandidateString(1), "");
  engine.ResetEngine();
  EXPECT_EQ(engine.CandidateString(81), "123456789");
}

}  // namespace
}  // namespace norvane
