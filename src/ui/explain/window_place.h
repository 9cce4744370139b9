// Where a window opens beside another: on the side of the owner with more free room when the
// window fits there at its least width, else centred on the owner; never larger than the screen's
// free area and never outside it.
//
//   +------ available -------------------------------+
//   |  +- owner -+ +- placed ------------+           |
//   |  |         | |  (wanted width, or  |           |
//   |  +---------+ |   the room there)   |           |
//   |              +---------------------+           |
//   +------------------------------------------------+
#pragma once

#include <QRect>
#include <QSize>

namespace norvane {

// owner and the result are frame rectangles; wanted and least sizes with the frame; available
// the screen's free area (QScreen::availableGeometry).
QRect PlaceBeside(const QRect& owner, const QSize& wanted, const QSize& least,
                  const QRect& available);

}  // namespace norvane
