// The picture corpus: pictures of Sudoku grids the project makes itself, each with the exact
// puzzle it shows, made the same from the same seed on every run.
//
//   own         the program's own pictures: the grid box copied to the clipboard, the puzzle's
//               PDF page and booklet pages (puzzles, solutions) rendered by pdftoppm
//   screenshot  grids drawn with QPainter in many fonts and styles, 200 to 1000 pixels
//   scan        a printed page (text, the grid, a smaller table) scanned: turned up to 5
//               degrees, blurred, noisy, unevenly lit, often JPEG
//   photo       a printed grid photographed: tilted up to 45 degrees, turned by quarter turns,
//               shadowed, blurred, noisy, JPEG
//   photo12mp   the same at 4000 x 3000 pixels
//
// And pictures that hold no 9 x 9 grid, which the reader must refuse: a page of text alone, and
// 4 x 4 and 6 x 6 grids.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace norvane::corpus {

enum class Kind { Own, Screenshot, Scan, Photo, Photo12mp };

inline const std::vector<Kind>& AllKinds() {
  static const std::vector<Kind> kinds = {Kind::Own, Kind::Screenshot, Kind::Scan, Kind::Photo,
                                          Kind::Photo12mp};
  return kinds;
}

QString KindName(Kind kind);
std::optional<Kind> KindFromName(const QString& name);

struct CorpusPicture {
  QString name;         // kind and seed, e.g. "scan-17": a file name without its suffix
  QString description;  // how it was made (font, style, damage), for a reader of failures
  QImage image;         // the decoded pixels
  QByteArray jpeg;      // when the picture went through JPEG: the file's bytes, else empty
  std::string puzzle;   // the 81 digits it shows, '0' empty; empty for a picture with no grid

  // The picture as a file would hold it: the JPEG bytes, or PNG.
  QByteArray FileBytes() const;
  QString Suffix() const { return jpeg.isEmpty() ? QStringLiteral("png") : QStringLiteral("jpg"); }
};

// The picture of kind made from seed. Own pictures need a QApplication (the window's grid box
// is one of them) and pdftoppm on the path.
CorpusPicture MakePicture(Kind kind, int seed);

// Pictures the reader must refuse.
enum class Refused { TextPage, FourByFour, SixBySix };
CorpusPicture MakeRefusedPicture(Refused what, int seed);

// Writes picture into folder as NAME.png or NAME.jpg; returns the path ("" on failure).
QString SavePicture(const CorpusPicture& picture, const QString& folder);

}  // namespace norvane::corpus
