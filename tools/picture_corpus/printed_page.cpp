/*
 * Lays out one page from top to bottom: title, some text, the grid with its caption, perhaps a
 * table, then text down to the margin. PrintPage decides the places and PageWriter draws the text
 * and the table, most of its methods returning the y where the next piece may start. Both draw
 * from the same Rng, as does the grid, so the order of the calls is part of what a seed gives. The
 * grid's box and style go back with the image, in page pixels.
 */
#include "printed_page.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

namespace norvane::corpus {

namespace {

// Each piece but the last ends in a space, or two words would join across the break. Repeated
// words stay in the list and so are picked more often.
const QStringList kWords =
    QStringLiteral(
        "the puzzle of this week is a little harder than the last one and some readers wrote to "
        "ask how a grid is solved without guessing each row column and box must hold every digit "
        "once start where a box lacks few digits look along its rows for the only place left a "
        "pencil helps mark the candidates in the corners of a cell and rub them out when a digit "
        "is found our solvers took about twenty minutes on average the answers appear next week "
        "together with the names of those who sent in a correct solution by post or mail")
        .split(QLatin1Char(' '));

// Qt substitutes another font for a family that is not installed, so the same seed can look
// different on another machine.
const QStringList kTextFamilies = {QStringLiteral("Liberation Serif"),
                                   QStringLiteral("DejaVu Serif"), QStringLiteral("Nimbus Roman"),
                                   QStringLiteral("Liberation Sans"),
                                   QStringLiteral("TeX Gyre Termes")};

// Holds references to the painter and the Rng, which must outlive it. Lengths are in pixels, and
// Points turns typographic points into them.
class PageWriter {
 public:
  PageWriter(QPainter& painter, Rng& rng, double dpi, double left, double width)
      : painter_(painter), rng_(rng), dpi_(dpi), left_(left), width_(width) {
    font_ = QFont(kTextFamilies[rng.Below(static_cast<int>(kTextFamilies.size()))]);
    // Set in pixels because the QImage is never told the page's resolution, which a point size
    // would depend on. At 150 dpi, 12 points are 25 pixels.
    font_.setPixelSize(static_cast<int>(rng.Real(9.5, 12) * dpi / 72));
  }

  double Points(double points) const { return points * dpi_ / 72; }

  // A bold title line at y; returns the y under it.
  double Title(double y) {
    QFont bold = font_;
    bold.setPixelSize(static_cast<int>(Points(18)));
    bold.setBold(true);
    painter_.setFont(bold);
    painter_.setPen(Qt::black);
    const QString title = QStringLiteral("Weekend puzzles %1").arg(rng_.Between(2, 52));
    // The point given is the baseline, so it lies a letter's height below y; the y returned leaves
    // 12 points under it.
    painter_.drawText(QPointF(left_, y + Points(18)), title);
    return y + Points(30);
  }

  // Paragraphs from y down to bottom, in a column from left to left + width; returns the y
  // under the last line.
  double Paragraphs(double y, double bottom, double left, double width) {
    painter_.setFont(font_);
    painter_.setPen(QColor(20, 20, 20));
    const QFontMetricsF metrics(font_);
    const double line = metrics.lineSpacing();
    while (y + line * 2 < bottom) {
      const int lines = std::min(rng_.Between(2, 6), static_cast<int>((bottom - y) / line));
      for (int i = 0; i < lines; ++i) {
        // The last line of a paragraph is cut short, as in real print.
        const double room = i == lines - 1 ? width * rng_.Real(0.3, 0.9) : width;
        QString text;
        while (true) {
          const QString word = kWords[rng_.Below(static_cast<int>(kWords.size()))];
          const QString longer = text.isEmpty() ? word : text + QLatin1Char(' ') + word;
          // The word that does not fit is dropped, not carried over; the next line starts with a
          // new draw.
          if (metrics.horizontalAdvance(longer) > room) break;
          text = longer;
        }
        y += line;
        painter_.drawText(QPointF(left, y), text);
      }
      // This gap comes after the last paragraph too, so the y returned can lie up to 0.8 of a line
      // below bottom.
      y += line * 0.8;
    }
    return y;
  }
  double Paragraphs(double y, double bottom) { return Paragraphs(y, bottom, left_, width_); }

  // A caption line under a box.
  double Caption(const QRectF& box, const QString& text) {
    painter_.setFont(font_);
    painter_.setPen(Qt::black);
    const double line = QFontMetricsF(font_).lineSpacing();
    painter_.drawText(QRectF(box.left(), box.bottom() + line * 0.3, box.width(), line),
                      Qt::AlignCenter, text);
    return box.bottom() + line * 1.6;
  }

  // A table of rows x columns figures with ruled lines in box; returns the box used.
  QRectF Table(QPointF at, double cellWidth, int rows, int columns) {
    const double cellHeight = QFontMetricsF(font_).lineSpacing() * 1.4;
    const QRectF box(at, QSizeF(cellWidth * columns, cellHeight * rows));
    painter_.setFont(font_);
    // The pen is never thinner than one pixel, a limit that takes effect below 120 dpi.
    painter_.setPen(QPen(Qt::black, std::max(1.0, Points(0.6))));
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) {
        const QRectF cell(box.left() + c * cellWidth, box.top() + r * cellHeight, cellWidth,
                          cellHeight);
        painter_.drawRect(cell);
        // The heading row takes nothing from rng, so a table uses (rows - 1) * columns draws.
        const QString text =
            r == 0 ? QStringLiteral("Week %1").arg(c + 1) : QString::number(rng_.Between(3, 180));
        painter_.drawText(cell, Qt::AlignCenter, text);
      }
    return box;
  }

 private:
  QPainter& painter_;
  Rng& rng_;
  double dpi_, left_, width_;
  QFont font_;
};

}  // namespace

PrintedPage PrintPage(const PageContent& content, Rng& rng) {
  PrintedPage result;
  const double dpi = content.dpi;
  // A4 in inches; at 150 dpi the page is 1240 x 1753 pixels, with a text width of 970 between the
  // margins.
  result.page =
      QImage(static_cast<int>(8.27 * dpi), static_cast<int>(11.69 * dpi), QImage::Format_RGB32);
  result.page.fill(Qt::white);
  QPainter painter(&result.page);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const double margin = 0.9 * dpi;
  const double width = result.page.width() - 2 * margin;
  const double bottom = result.page.height() - margin;
  PageWriter writer(painter, rng, dpi, margin, width);
  double y = writer.Title(margin);
  // Without a puzzle the text fills the page, and gridBox and style keep their defaults.
  if (content.puzzle.empty()) {
    writer.Paragraphs(y, bottom);
    return result;
  }
  // The text above the grid ends somewhere in the first 10 to 35 percent of the printable height,
  // which leaves the rest for the grid: at 150 dpi its limit lies between y 283 and 654.
  y = writer.Paragraphs(y, margin + (bottom - margin) * rng.Real(0.1, 0.35));
  const double side = width * content.gridShare;
  const bool centred = rng.Chance(0.5);
  const double gridLeft = centred ? margin + (width - side) / 2 : margin;
  result.gridBox = QRectF(gridLeft, y + writer.Points(8), side, side);
  result.style = PrintStyle(rng);
  // The widths from PrintStyle are taken as pixels at 150 dpi, so at 300 dpi they double. Scaling
  // result.style itself, before drawing, makes the style returned match the grid on the page.
  result.style.thinLine *= dpi / 150;
  result.style.thickLine *= dpi / 150;
  DrawStyledGrid(painter, result.gridBox, content.puzzle, result.style, rng, content.shape);
  y = writer.Caption(result.gridBox, QStringLiteral("Puzzle %1").arg(rng.Between(1, 300)));
  if (content.table) {
    const int columns = rng.Between(2, 4);
    const double cellWidth = side * rng.Real(0.1, 0.14);
    const double besideLeft = result.gridBox.right() + writer.Points(16);
    // Only a grid at the left margin can have the table beside it, and only if all columns fit. At
    // 150 dpi and gridShare 0.8, two columns of 77.6 end at 1099.5, inside the limit of 1105;
    // three do not, and the table goes under the caption.
    const bool beside = !centred && besideLeft + cellWidth * columns < margin + width;
    const QPointF at = beside ? QPointF(besideLeft, result.gridBox.top())
                              : QPointF(margin + (width - cellWidth * columns) / 2, y);
    const QRectF table = writer.Table(at, cellWidth, rng.Between(3, 5), columns);
    // A table beside the grid leaves y under the caption, where the text goes on at full width.
    if (!beside) y = table.bottom() + writer.Points(14);
  }
  writer.Paragraphs(y, bottom);
  return result;
}

}  // namespace norvane::corpus
