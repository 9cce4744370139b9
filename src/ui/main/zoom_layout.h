// The grid box at a scale: the zoom steps, and where the cells lie when the box is drawn larger
// or smaller than its own 440 x 440 pixels.
//
//   Every edge of the 100 % layout (see grid_box.h) is multiplied by the scale and rounded, and
//   each border line becomes GridLineWidth pixels wide, so that neighbouring cells still share
//   their border line and the blocks keep their gap. At scale 1 the layout is the 100 % one.
#pragma once

#include <QRect>
#include <QSize>

namespace norvane {

// The zoom commands' steps, in percent, from the least to the most.
inline constexpr int kZoomSteps[] = {50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300};

int ClampZoom(int percent);    // into the steps' range
int ZoomStepIn(int percent);   // the first step above percent; the most stays
int ZoomStepOut(int percent);  // the last step below percent; the least stays

// The cells' border lines and the focus frame's width at scale, in pixels (at least 1).
int GridLineWidth(double scale);
int FocusFrameWidth(double scale);

// The grid box's side for a grid of gridSize cells a side with 100 % cells cell pixels wide.
int ScaledGridBoxSide(int gridSize, int cell, double scale);

// Cell (row, column), both from 0, of a grid in blocks of blockSize; cell is the 100 % cell side.
QRect ScaledCellRect(int row, int column, int blockSize, int cell, double scale);

// The largest scale, at most zoom / 100, at which a grid box of side100 pixels at 100 % fits
// into room (square). Never below a hundredth.
double FittingScale(QSize room, int side100, int zoom);

}  // namespace norvane
