/*
 * Lays out and paints a booklet of puzzle grids, with the solutions at the end if wanted. The
 * puzzles are first divided into pages of indices; then each page is painted by pairing its
 * indices, in order, with the boxes computed for its slots. Lengths in points are multiplied by
 * upp, the device units per point, so one layout serves devices of different resolution. The PDF
 * route only sets up a writer and runs the same painting on it.
 */
#include "paper/booklet_pages.h"

#include <QCoreApplication>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "graphics/grid_box.h"
#include "paper/paper_grid.h"
#include "paper/pdf_file.h"
#include "paper/puzzle_page.h"

namespace norvane {
namespace {

constexpr double kTitleBandPoints = 44;  // the page's title and the space under it
constexpr double kGridShare = 0.86;      // of a slot's room, the rest keeps grids apart
constexpr double kGridLinePoints = 0.4;

struct Arrangement {
  int columns;
  int rows;
};

// Any count without a case gets a single slot. BookletPages still puts perPage puzzles on a page,
// so callers have to keep to 1 or a count listed here: 3 would give three puzzles and one box.
Arrangement ArrangementFor(int perPage) {
  switch (perPage) {
    case 2:
      return {1, 2};
    case 4:
      return {2, 2};
    case 6:
      return {2, 3};
    case kSolutionsPerPage:
      return {3, 4};
    default:
      return {1, 1};
  }
}

// The caption's type size for a grid of side points: smaller grids get smaller type.
double CaptionPoints(double side) {
  // A side of 240 points gives 10 point type; 120 would give 5 and is raised to 7.
  return std::clamp(side / 24, 7.0, 12.0);
}

void DrawCaption(QPainter& painter, const QRectF& box, const QString& text, double upp) {
  const double points = CaptionPoints(box.width() / upp);
  QFont font = ArialTypeface();
  // Sized in device units to follow upp, and at least 1 because Qt refuses a pixel size of 0.
  font.setPixelSize(std::max(1, qRound(points * upp)));
  painter.setFont(font);
  painter.setPen(Qt::black);
  // Three times the box's width and centred on it, so a caption wider than a small grid is not cut
  // off.
  const QRectF under(box.left() - box.width(), box.bottom() + points * upp * 0.5, box.width() * 3,
                     points * upp * 2);
  painter.drawText(under, Qt::AlignHCenter | Qt::AlignTop, text);
}

void PaintPage(QPainter& painter, const QRectF& area, double upp, const BookletPage& page,
               const std::vector<BookletPuzzle>& puzzles, int perPage) {
  const QString title = page.solutions ? QCoreApplication::translate("Booklet", kSolutionsTitle)
                                       : QString::fromLatin1(kPaperTitle);
  DrawPageTitle(painter, area, title, upp);
  // Solution pages have their own fixed arrangement, whatever perPage is.
  const QList<QRectF> boxes =
      BookletGridBoxes(area, upp, page.solutions ? kSolutionsPerPage : perPage);
  for (std::size_t slot = 0; slot < page.puzzles.size(); ++slot) {
    // The index is into the whole booklet, so a puzzle and its solution carry the same number,
    // index + 1.
    const int index = page.puzzles[slot];
    const BookletPuzzle& puzzle = puzzles[index];
    const std::string& symbols = page.solutions ? puzzle.solution : puzzle.puzzle;
    const QRectF& box = boxes[static_cast<qsizetype>(slot)];
    DrawGrid(painter, box, PaperGrid::Plain(QString::fromStdString(symbols)),
             kGridLinePoints * upp);
    DrawCaption(painter, box, BookletCaption(puzzle, index + 1, page.solutions), upp);
  }
}

}  // namespace

std::vector<BookletPage> BookletPages(int count, int perPage, bool solutions) {
  std::vector<BookletPage> pages;
  const auto add = [&pages, count](bool solution, int each) {
    // With 10 puzzles, 4 to a page, pages start at 0, 4 and 8, and the last holds two. No puzzles
    // give no pages.
    for (int first = 0; first < count; first += each) {
      BookletPage page{solution, {}};
      for (int i = first; i < std::min(count, first + each); ++i) page.puzzles.push_back(i);
      pages.push_back(page);
    }
  };
  // A step of 0 would keep the loop from ending.
  add(false, std::max(1, perPage));
  if (solutions) add(true, kSolutionsPerPage);
  return pages;
}

QList<QRectF> BookletGridBoxes(const QRectF& area, double upp, int perPage) {
  const Arrangement a = ArrangementFor(perPage);
  const double top = area.top() + kTitleBandPoints * upp;
  const double slotWidth = area.width() / a.columns;
  const double slotHeight = (area.bottom() - top) / a.rows;
  // Room under each grid for its caption, sized for the grid the slot's width would allow.
  const double captionRoom = 3 * CaptionPoints(slotWidth * kGridShare / upp) * upp;
  // The tighter direction decides: at upp 1, a slot 250 wide and 350 high keeps about 27 for the
  // caption, so the width rules and the side is 215.
  const double side = kGridShare * std::min(slotWidth, slotHeight - captionRoom);
  QList<QRectF> boxes;
  // Row by row from the top left, the order in which PaintPage hands out the slots.
  for (int row = 0; row < a.rows; ++row) {
    for (int column = 0; column < a.columns; ++column) {
      const double left = area.left() + column * slotWidth + (slotWidth - side) / 2;
      // Grid and caption room are centred in the slot as one block.
      const double upper = top + row * slotHeight + (slotHeight - captionRoom - side) / 2;
      boxes << QRectF(left, upper, side, side);
    }
  }
  return boxes;
}

QString BookletCaption(const BookletPuzzle& puzzle, int number, bool solution) {
  if (solution) return QCoreApplication::translate("Booklet", "Solution %1").arg(number);
  //: %1 is the puzzle's number in the booklet, %2 its level.
  return QCoreApplication::translate("Booklet", "Puzzle %1 - Level %2")
      .arg(number)
      .arg(puzzle.level);
}

bool PaintBooklet(QPagedPaintDevice& device, const std::vector<BookletPuzzle>& puzzles,
                  const BookletOptions& options, const BookletProgress& progress) {
  const std::vector<BookletPage> pages =
      BookletPages(static_cast<int>(puzzles.size()), options.perPage, options.solutions);
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const double upp = DeviceUnitsPerPoint(device);
  const QRectF area(0, 0, device.width(), device.height());
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // The device already has its first page once the painter has begun, so a new one is asked for
    // only between pages.
    if (i > 0 && !device.newPage()) return false;
    PaintPage(painter, area, upp, pages[i], puzzles, options.perPage);
    // Reported after each page as a whole percentage: three pages give 33, 66 and 100.
    if (progress) progress(static_cast<int>(100 * (i + 1) / pages.size()));
  }
  return painter.end();
}

std::optional<QString> WriteBookletPdf(const QString& path,
                                       const std::vector<BookletPuzzle>& puzzles,
                                       const BookletOptions& options,
                                       const BookletProgress& progress) {
  return WritePdfFile(path, [&](QPdfWriter& writer) {
    // The page is set up first, because PaintBooklet takes the device's width and height as its
    // page area.
    SetUpPage(writer);
    return PaintBooklet(writer, puzzles, options, progress);
  });
}

}  // namespace norvane
