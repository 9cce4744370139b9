// Finding the grid in a greyscale picture, straightening it and finding its cells.
#pragma once

#include <opencv2/core/mat.hpp>
#include <opencv2/core/types.hpp>

#include <array>
#include <vector>

namespace norvane::vision {

inline constexpr int kStraightSide = 9 * 48;  // pixels a side of the straightened grid

using Quad = std::array<cv::Point2f, 4>;  // clockwise from the corner nearest the top left

// A stretch of a straightened grid's side covered by a line, or by lines close together: a
// frame and a margin, or the two edges of a gap between blocks drawn apart.
struct Separator {
  int first = 0, last = 0;  // pixels, both inclusive
};

// The separators across a straightened grid, first edge to last, in both directions.
struct Lattice {
  std::vector<Separator> rows;     // horizontal lines, top to bottom
  std::vector<Separator> columns;  // vertical lines, left to right
};

struct GridSearch {
  enum class Result { Found, NoGrid, NotNineByNine };
  Result result = Result::NoGrid;
  cv::Mat straight;  // Found: kStraightSide square CV_8U, the grid's frame on its edges
  Quad corners{};    // Found: the grid's corners in the picture searched
  Lattice lattice;   // Found: 10 separators each way
};

// Searches gray (CV_8U) for the largest four-cornered frame that holds 9 x 9 cells. Blocks drawn
// apart, with gaps between them and no frame around them all, are found as one grid.
// NotNineByNine: no frame holds 9 x 9 cells, but a large one holds cells of another count.
GridSearch FindGrid(const cv::Mat& gray);

// gray's quad cut out and mapped onto a kStraightSide square: fine, a large quad is warped at a
// larger size first and averaged down; otherwise it is sampled straight onto the square.
cv::Mat Straighten(const cv::Mat& gray, const Quad& quad, bool fine = true);

// The separators of a straightened frame when they divide it evenly both ways into as many
// parts (a few thin lines may be missing where the others show where they belong); empty
// otherwise.
Lattice EvenLattice(const cv::Mat& straight);

// The number of lines across a straightened frame, each way, when they are evenly spaced: 10
// for a 9 x 9 grid; 0 when no even spacing fits.
int EvenLinesAcross(const cv::Mat& straight);

// The 81 cells between a 9 x 9 lattice's separators, row by row, each scaled to
// cellSide x cellSide.
std::array<cv::Mat, 81> CutCells(const cv::Mat& straight, const Lattice& lattice, int cellSide);

}  // namespace norvane::vision
