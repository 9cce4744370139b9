// What printing, scanning and photographing do to a cell: strokes thicker or thinner, blur,
// paper and ink of any shade and little contrast, light falling unevenly, sensor noise and JPEG
// compression.
#pragma once

#include "rng.h"

#include <opencv2/core/mat.hpp>

namespace norvane::digits {

// ink: darkness from DrawInk (cell_drawing.h). Returns the cell as the reader gets it:
// kCellSide x kCellSide CV_8U grey.
cv::Mat DamagedCell(const cv::Mat& ink, Rng& rng);

}  // namespace norvane::digits
