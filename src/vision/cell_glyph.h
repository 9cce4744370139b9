// A cell's digit as the classifier sees it: the ink near the middle of the cell, cut to its
// box and scaled into a fixed square. The reader and the classifier's trainer both make their
// glyphs here, so training sees exactly what reading sees.
#pragma once

#include <opencv2/core/mat.hpp>

namespace norvane::vision {

inline constexpr int kCellSide = 48;   // pixels a side of one cell of the straightened grid
inline constexpr int kGlyphSide = 28;  // pixels a side of a glyph
inline constexpr int kGlyphBox = 20;   // the ink's longer side is scaled to this

struct CellGlyph {
  bool empty = true;    // no ink that could be a digit
  cv::Mat glyph;        // kGlyphSide x kGlyphSide CV_32F, 0 paper, 1 ink; when !empty
  float inkHeight = 0;  // the ink's height as a share of the cell's
  float emptiness = 1;  // 0 to 1: how clearly the cell is empty (1: no ink at all)
};

// The smallest depth of ink below the paper (of 255) that counts as ink, unless a grid's own
// cells show that its ink is fainter.
inline constexpr double kCellMinContrast = 48;

// cell: kCellSide x kCellSide CV_8U grey, dark ink on light paper, the cell's square of the
// straightened grid with the grid lines on its edges. A cell whose ink lies less than
// minContrast below its paper is empty.
CellGlyph GlyphFromCell(const cv::Mat& cell, double minContrast = kCellMinContrast);

// How deep the cell's darkest ink lies below its paper: what GlyphFromCell compares with
// minContrast.
double CellInkDepth(const cv::Mat& cell);

}  // namespace norvane::vision
