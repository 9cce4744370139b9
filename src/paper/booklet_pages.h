// The pages of a booklet. The puzzle pages come first, perPage grids each under the title
// "SuDoku", every grid with its caption under it ("Puzzle 7 - Level 3"); then, when asked for,
// the solution pages under the title "Solutions": twelve smaller grids a page, captioned with
// the puzzles' numbers ("Solution 7"). The grids are laid out in columns and rows:
//
//   per page   1      2      4      6      12 (solutions)
//   columns    1      1      2      2      3
//   rows       1      2      2      3      4
#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "creation/booklet_puzzles.h"

class QPagedPaintDevice;

namespace norvane {

inline constexpr int kSolutionsPerPage = 12;
// The title of the pages of solutions, shown through translation.
inline constexpr char kSolutionsTitle[] = QT_TRANSLATE_NOOP("Booklet", "Solutions");

// One page: which puzzles it shows (indexes into the booklet's puzzles), and how.
struct BookletPage {
  bool solutions = false;  // the puzzles' solutions, smaller, twelve to a page
  std::vector<int> puzzles;
};

// The pages of count puzzles at perPage a page, then (when solutions) their solution pages.
std::vector<BookletPage> BookletPages(int count, int perPage, bool solutions);

// The squares of the grids of a page holding perPage grids (or kSolutionsPerPage), in the
// order of the puzzles, for a page whose printable area is area in device units at
// unitsPerPoint units per point.
QList<QRectF> BookletGridBoxes(const QRectF& area, double unitsPerPoint, int perPage);

// The caption under puzzle number (from 1).
QString BookletCaption(const BookletPuzzle& puzzle, int number, bool solution);

// Paints every page of the booklet on device. progress, when set, is told the share of pages
// done, 0 .. 100. False when painting could not begin.
bool PaintBooklet(QPagedPaintDevice& device, const std::vector<BookletPuzzle>& puzzles,
                  const BookletOptions& options, const BookletProgress& progress = {});

// The booklet as a PDF file at path on the locale's paper, written whole or not at all (see
// WritePdfFile). Returns the reason in words when the file was not written.
std::optional<QString> WriteBookletPdf(const QString& path,
                                       const std::vector<BookletPuzzle>& puzzles,
                                       const BookletOptions& options,
                                       const BookletProgress& progress = {});

}  // namespace norvane
