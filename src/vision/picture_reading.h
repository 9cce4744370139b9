// What the picture reader gives back, and the limits it reads within. Qt types only: the
// window includes this without OpenCV.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>
#include <string>
#include <vector>

namespace norvane::vision {

// Pictures with more pixels than this are refused before they are decoded (about 100 MB of
// 32-bit pixels), so memory stays bounded whatever a file claims.
inline constexpr long long kMaxPicturePixels = 25'000'000;
// Smaller than this a side, a picture cannot hold a readable grid.
inline constexpr int kMinPictureSide = 45;
// Pictures are scaled down to at most this many pixels on the longer side before the search.
inline constexpr int kWorkingSide = 1600;
// A cell below this confidence is shown as uncertain.
inline constexpr float kCertainConfidence = 0.9f;

struct CellReading {
  int digit = 0;            // 0: empty, else 1-9
  float confidence = 0.0f;  // 0 to 1: how sure the reader is of digit (an empty cell included)
};

struct PictureReading {
  std::array<CellReading, 81> cells{};  // row by row, cell 1 (top left) first
  QImage grid;           // the grid cut from the picture, straightened and upright (greyscale)
  int quarterTurns = 0;  // how the picture's grid was turned: 0-3 quarter turns clockwise

  // The 81 digits, "0" for an empty cell.
  std::string Puzzle() const;
  // The indices (0-80) of the cells below kCertainConfidence, least certain first.
  std::vector<int> UncertainCells() const;
  // Every index 0-80, least certain first.
  std::vector<int> CellsByCertainty() const;
};

struct ReadOutcome {
  bool ok = false;
  PictureReading reading;  // when ok
  QString error;           // when !ok: what is wrong, in plain words (no file name)
};

// True when the file's first bytes look like a picture format the reader decodes (PNG, JPEG,
// BMP, TIFF, WebP), whatever its name says.
bool LooksLikePicture(const QByteArray& head);

}  // namespace norvane::vision
