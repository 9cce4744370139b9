// Reading a puzzle from a picture: a screenshot, a scanned page or a photo of a 9 x 9 grid.
//
//   bytes or file --(QImageReader, size checked first)--> QImage
//     --> grey, scaled down to at most kWorkingSide pixels a side
//     --> the grid: the largest four-cornered frame with 9 x 9 lines inside
//     --> straightened (perspective undone) to a square of kStraightSide pixels
//     --> turned upright (0, 90, 180 or 270 degrees: the turn whose digits read best)
//     --> 81 cells: empty or 1-9, each with a confidence
//
// Small notes in a cell's corners are not digits: a digit must stand near the middle of its cell
// and be tall enough. Nothing here touches widgets; the window and the command line both call it.
#pragma once

#include "vision/picture_reading.h"

namespace norvane::vision {

// Reads the grid of a decoded picture.
ReadOutcome ReadPicture(const QImage& picture);
// Decodes a picture from its bytes (any format Qt's image plugins read) and reads it.
ReadOutcome ReadPictureBytes(const QByteArray& bytes);
// Why a picture of this size cannot be read ("" when it can): too small, or so narrow that it
// is too small once scaled down to the working size. Checked before decoding, from the size a
// file claims.
QString SizeRefusal(QSize size);

// Reads the picture file at path (a path that is not a regular file is refused unopened).
ReadOutcome ReadPictureFile(const QString& path);

}  // namespace norvane::vision
