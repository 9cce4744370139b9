/*
 * Draws a puzzle as a single page, on a paged device or into a PDF file. Sizes are given in points
 * and scaled by DeviceUnitsPerPoint. The title's measured height places the level line, while the
 * grid starts at a fixed header height and so stays put when there is no level.
 */
#include "paper/puzzle_page.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "graphics/grid_box.h"
#include "paper/pdf_file.h"

namespace norvane {
namespace {

constexpr double kTitlePoints = 20;
constexpr double kGridLinePoints = 0.5;

// The level line centred under the title, which took titleHeight at the top of area.
void DrawLevel(QPainter& painter, const QRectF& area, double titleHeight, const QString& level,
               double unitsPerPoint) {
  QFont font = ArialTypeface();
  // The pixel size counts device units, so the type keeps its size in points at any resolution;
  // the lower bound is there because QFont refuses a size of 0.
  font.setPixelSize(std::max(1, qRound(kLevelPoints * unitsPerPoint)));
  painter.save();
  painter.setFont(font);
  painter.setPen(Qt::black);
  const double top = area.top() + titleHeight + kLevelPoints * unitsPerPoint / 2;
  const double height = QFontMetricsF(font, painter.device()).height();
  painter.drawText(QRectF(area.left(), top, area.width(), height), Qt::AlignHCenter | Qt::AlignTop,
                   level);
  painter.restore();
}

}  // namespace

QPageSize PaperFor(const QLocale& locale) {
  return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                           : QPageSize::A4);
}

void SetUpPage(QPagedPaintDevice& device, const QLocale& locale) {
  const double m = kPageMarginPoints;
  device.setPageLayout(QPageLayout(PaperFor(locale), QPageLayout::Portrait, QMarginsF(m, m, m, m),
                                   QPageLayout::Point));
}

double DeviceUnitsPerPoint(const QPagedPaintDevice& device) {
  // At 1200 dpi a point is 16.67 units, which sets the 20-point title at 333 pixels.
  return device.logicalDpiY() / 72.0;
}

double DrawPageTitle(QPainter& painter, const QRectF& area, const QString& title,
                     double unitsPerPoint) {
  QFont font = ArialTypeface();
  font.setPixelSize(std::max(1, qRound(kTitlePoints * unitsPerPoint)));
  font.setBold(true);
  font.setUnderline(true);
  painter.save();
  painter.setFont(font);
  painter.setPen(Qt::black);
  const double height = QFontMetricsF(font, painter.device()).height();
  painter.drawText(QRectF(area.left(), area.top(), area.width(), height),
                   Qt::AlignHCenter | Qt::AlignTop, title);
  painter.restore();
  return height;
}

QRectF PuzzleGridBox(const QRectF& area, double unitsPerPoint) {
  const double header = kPuzzleHeaderPoints * unitsPerPoint;
  // On A4 the area is about 523 x 770 points: 710 remain under the header, so the width decides
  // and the side is 523. An area shorter than the header gives an empty square, not a negative
  // one.
  const double side = std::max(0.0, std::min(area.width(), area.height() - header));
  return QRectF(area.center().x() - side / 2, area.top() + header, side, side);
}

bool PaintPuzzlePage(QPagedPaintDevice& device, const PaperGrid& grid, const QString& level) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const double upp = DeviceUnitsPerPoint(device);
  // The size leaves out the margins, and the painter's origin lies at their inner corner.
  const QRectF area(0, 0, device.width(), device.height());
  const double title = DrawPageTitle(painter, area, QString::fromLatin1(kPaperTitle), upp);
  if (!level.isEmpty()) DrawLevel(painter, area, title, level, upp);
  DrawGrid(painter, PuzzleGridBox(area, upp), grid, kGridLinePoints * upp);
  return painter.end();
}

std::optional<QString> WritePuzzlePdf(const QString& path, const PaperGrid& grid,
                                      const QString& level) {
  return WritePdfFile(path, [&grid, &level](QPdfWriter& writer) {
    // The layout has to be in place before PaintPuzzlePage begins its painter, or the page would
    // keep the writer's default paper.
    SetUpPage(writer);
    return PaintPuzzlePage(writer, grid, level);
  });
}

}  // namespace norvane
