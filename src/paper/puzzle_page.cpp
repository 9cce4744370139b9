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

bool PaintPuzzlePage(QPagedPaintDevice& device, const PaperGrid& grid) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const double upp = DeviceUnitsPerPoint(device);
  const QRectF area(0, 0, device.width(), device.height());
  const double title = DrawPageTitle(painter, area, QString::fromLatin1(kPaperTitle), upp);
  // Centred on the page, as large as the document's picture where the paper allows.
  const double room = std::min(area.width(), area.height() - 4 * title);
  const double side = std::min(kPuzzleGridPoints * upp, room);
  const QRectF box(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
  DrawGrid(painter, box, grid, kGridLinePoints * upp);
  return painter.end();
}

std::optional<QString> WritePuzzlePdf(const QString& path, const PaperGrid& grid) {
  return WritePdfFile(path, [&grid](QPdfWriter& writer) {
    SetUpPage(writer);
    return PaintPuzzlePage(writer, grid);
  });
}

}  // namespace norvane
