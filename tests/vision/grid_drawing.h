// Pictures of grids for the reader's tests: a grid drawn flat, then placed on a page turned,
// tilted or seen at an angle.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QString>
#include <QTransform>

#include <string>

namespace norvane::vision::testing {

struct GridStyle {
  int cells = 9;   // cells a side
  int side = 450;  // pixels a side
  QString family = QStringLiteral("DejaVu Sans");
  bool notes = false;  // small digits in the corners of the empty cells
};

// A grid on white paper with a margin of a tenth of its side; puzzle: cells*cells characters,
// "0" for an empty cell.
inline QImage DrawGrid(const std::string& puzzle, const GridStyle& style = {}) {
  const int margin = style.side / 10;
  QImage image(style.side + 2 * margin, style.side + 2 * margin, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const double cell = static_cast<double>(style.side) / style.cells;
  const int block = style.cells == 9 ? 3 : (style.cells == 6 ? 3 : 2);
  for (int k = 0; k <= style.cells; ++k) {
    const bool thick = k % block == 0;
    painter.setPen(QPen(Qt::black, thick ? 3 : 1));
    const double at = margin + k * cell;
    painter.drawLine(QPointF(margin, at), QPointF(margin + style.side, at));
    painter.drawLine(QPointF(at, margin), QPointF(at, margin + style.side));
  }
  QFont font(style.family);
  font.setPixelSize(static_cast<int>(cell * 0.65));
  QFont small(style.family);
  small.setPixelSize(static_cast<int>(cell * 0.22));
  for (int i = 0; i < style.cells * style.cells && i < static_cast<int>(puzzle.size()); ++i) {
    const QRectF box(margin + (i % style.cells) * cell, margin + (i / style.cells) * cell, cell,
                     cell);
    if (puzzle[i] != '0') {
      painter.setFont(font);
      painter.drawText(box, Qt::AlignCenter, QString(QChar(puzzle[i])));
    } else if (style.notes) {
      painter.setFont(small);
      painter.drawText(box.adjusted(cell * 0.1, cell * 0.05, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                       QStringLiteral("1"));
      painter.drawText(box.adjusted(0, 0, -cell * 0.1, -cell * 0.05),
                       Qt::AlignRight | Qt::AlignBottom, QStringLiteral("9"));
    }
  }
  return image;
}

// picture drawn onto a white page of the given size through transform (picture's pixels to the
// page's), smoothly.
inline QImage OnPage(const QImage& picture, QSize page, const QTransform& transform) {
  QImage result(page, QImage::Format_RGB32);
  result.fill(Qt::white);
  QPainter painter(&result);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setTransform(transform);
  painter.drawImage(0, 0, picture);
  return result;
}

// The transform that turns picture by degrees about its middle and centres it on page.
inline QTransform TurnedOnPage(const QImage& picture, QSize page, double degrees) {
  QTransform t;
  t.translate(page.width() / 2.0, page.height() / 2.0);
  t.rotate(degrees);
  t.translate(-picture.width() / 2.0, -picture.height() / 2.0);
  return t;
}

// The transform that maps picture's corners onto four points (clockwise from top left).
inline QTransform SeenAtAnAngle(const QImage& picture, const QPolygonF& corners) {
  QPolygonF from;
  from << QPointF(0, 0) << QPointF(picture.width(), 0) << QPointF(picture.width(), picture.height())
       << QPointF(0, picture.height());
  QTransform t;
  QTransform::quadToQuad(from, corners, t);
  return t;
}

}  // namespace norvane::vision::testing
