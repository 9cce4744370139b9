// A booklet read back from its PDF file: the grids of its pages, and whether a solution solves
// its puzzle. Shared by the booklet tests.
#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>
#include <algorithm>

#include "common/pdf_reading.h"
#include "paper/booklet_pages.h"
#include "paper/puzzle_page.h"

namespace norvane::test {

// The puzzles (or solutions) of a booklet's pages from..to, read from the words inside each
// grid's box.
inline QStringList GridsOf(const QString& path, int from, int to, int perPage) {
  QStringList grids;
  for (int page = from; page <= to; ++page) {
    const QSizeF size = PdfPageSize(path, page);
    const double m = norvane::kPageMarginPoints;
    const QRectF area(m, m, size.width() - 2 * m, size.height() - 2 * m);
    const QList<PdfWord> words = PdfWords(path, page);
    for (const QRectF& box : norvane::BookletGridBoxes(area, 1.0, perPage)) {
      const QString grid = GridFromWords(words, box);
      if (grid != QString(81, QLatin1Char('0'))) grids << grid;
    }
  }
  return grids;
}

// Whether solution is a whole grid whose rows, columns and blocks each hold 1 .. 9, and which
// keeps every given of puzzle.
inline bool SolvesPuzzle(const QString& solution, const QString& puzzle) {
  if (solution.size() != 81 || puzzle.size() != 81) return false;
  for (int k = 0; k < 81; ++k)
    if (puzzle[k] != QLatin1Char('0') && puzzle[k] != solution[k]) return false;
  for (int unit = 0; unit < 27; ++unit) {
    QString seen;
    for (int i = 0; i < 9; ++i) {
      const int r = unit < 9 ? unit : unit < 18 ? i : (unit - 18) / 3 * 3 + i / 3;
      const int c = unit < 9 ? i : unit < 18 ? unit - 9 : (unit - 18) % 3 * 3 + i % 3;
      seen += solution[r * 9 + c];
    }
    std::sort(seen.begin(), seen.end());
    if (seen != QStringLiteral("123456789")) return false;
  }
  return true;
}

}  // namespace norvane::test
