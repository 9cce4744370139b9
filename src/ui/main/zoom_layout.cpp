#include "ui/main/zoom_layout.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "graphics/grid_box.h"

namespace norvane {
namespace {

int Scaled(double length, double scale) {
  return static_cast<int>(std::lround(length * scale));
}

// The 100 % edge of the first pixel of cell i (from 0) along a row or a column.
int Edge100(int i, int blockSize, int cell) {
  return i / blockSize * kGridBoxBlockGap + (cell - 1) * i + kGridBoxFirstCell;
}

}  // namespace

int ClampZoom(int percent) {
  return std::clamp(percent, kZoomSteps[0], kZoomSteps[std::size(kZoomSteps) - 1]);
}

int ZoomStepIn(int percent) {
  const auto* next = std::upper_bound(std::begin(kZoomSteps), std::end(kZoomSteps), percent);
  return next == std::end(kZoomSteps) ? ClampZoom(percent) : *next;
}

int ZoomStepOut(int percent) {
  const auto* first = std::lower_bound(std::begin(kZoomSteps), std::end(kZoomSteps), percent);
  return first == std::begin(kZoomSteps) ? ClampZoom(percent) : *(first - 1);
}

int GridLineWidth(double scale) {
  return std::max(1, Scaled(1, scale));
}

int FocusFrameWidth(double scale) {
  return std::max(1, Scaled(3, scale));
}

int ScaledGridBoxSide(int gridSize, int cell, double scale) {
  return Scaled(cell * gridSize + 35, scale);
}

// The cell's right border line starts where its neighbour's left one does, scaled from the same
// 100 % edge; the line's own width is added on top.
QRect ScaledCellRect(int row, int column, int blockSize, int cell, double scale) {
  const int line = GridLineWidth(scale);
  const int left100 = Edge100(column, blockSize, cell);
  const int top100 = Edge100(row, blockSize, cell);
  const int left = Scaled(left100, scale);
  const int top = Scaled(top100, scale);
  const int right = Scaled(left100 + cell - 1, scale) + line;
  const int bottom = Scaled(top100 + cell - 1, scale) + line;
  return QRect(left, top, right - left, bottom - top);
}

double FittingScale(QSize room, int side100, int zoom) {
  const double wanted = zoom / 100.0;
  const double fits = std::min(room.width(), room.height()) / static_cast<double>(side100);
  return std::max(0.01, std::min(wanted, fits));
}

}  // namespace norvane
