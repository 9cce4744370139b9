// Finding the grid in a greyscale picture and straightening it.
#pragma once

#include <opencv2/core/mat.hpp>
#include <opencv2/core/types.hpp>

#include <array>

namespace norvane::vision {

inline constexpr int kStraightSide = 9 * 48;  // pixels a side of the straightened grid

using Quad = std::array<cv::Point2f, 4>;  // clockwise from the corner nearest the top left

struct GridSearch {
  enum class Result { Found, NoGrid, NotNineByNine };
  Result result = Result::NoGrid;
  cv::Mat straight;  // Found: kStraightSide square CV_8U, the grid's frame on its edges
  Quad corners{};    // Found: the grid's corners in the picture searched
};

// Searches gray (CV_8U) for the largest four-cornered frame that holds 9 x 9 lines.
// NotNineByNine: no frame holds 9 x 9 lines, but a large one holds lines of another count.
GridSearch FindGrid(const cv::Mat& gray);

// gray's quad cut out and mapped onto a kStraightSide square.
cv::Mat Straighten(const cv::Mat& gray, const Quad& quad);

// The number of lines, counted across the square from its first edge to its last, that a
// straightened frame holds in each direction, when they are evenly spaced: 10 for a 9 x 9 grid;
// 0 when no even spacing fits.
int EvenLinesAcross(const cv::Mat& straight);

}  // namespace norvane::vision
