// Drawing one cell's ink as print and a grid put it on paper: the mark in the middle (a digit,
// another character, a stroke or a blot), the grid lines along the edges and now and then a few
// small notes in the corners. The ink is drawn kInkScale times larger than the cell and comes
// out as darkness, 0 paper to 1 ink; cell_damage.h makes a cell picture of it.
#pragma once

#include "faces.h"
#include "rng.h"

#include <QChar>

#include <opencv2/core/mat.hpp>

namespace norvane::digits {

inline constexpr int kInkScale = 4;

enum class Mark {
  Character,  // character drawn in face
  Stroke,     // one or two straight or bent strokes through the middle
  Blot,       // a filled blob
};

struct CellPlan {
  Mark mark = Mark::Character;
  QChar character;
  Face face;
};

// CV_32F, kInkScale * kCellSide a side.
cv::Mat DrawInk(const CellPlan& plan, Rng& rng);

}  // namespace norvane::digits
