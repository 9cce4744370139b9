/*
 * Draws one state of a solve. Show stores the state and asks for a repaint; paintEvent later sends
 * each cell to PaintCell, which draws the symbol found in shown_ or, without one, the candidates
 * in masks_. Cells count from 1, so cell k is masks_[k] but character k - 1 of the strings.
 */
#include "ui/explain/step_grid.h"

#include <QPainter>
#include <algorithm>

#include "engine/bits.h"
#include "engine/cell_geometry.h"
#include "ui/explain/step_texts.h"

namespace norvane {

namespace {

constexpr int kCellPixels = 36;
constexpr qreal kInset = 2;  // between a cell's edge and its candidates
const QColor kNamedFill(255, 243, 176);
const QColor kOwnFill(255, 200, 120);
const QColor kSettledInk(0, 0, 200);
const QColor kCandidateInk(120, 120, 120);

}  // namespace

StepGrid::StepGrid(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("StepGrid"));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void StepGrid::Show(const std::vector<Mask>& masks, const QString& puzzle, const QString& alphabet,
                    const std::vector<int>& named, int own) {
  masks_ = masks;
  puzzle_ = puzzle;
  alphabet_ = alphabet;
  shown_ = GridOf(masks, puzzle, alphabet);
  named_ = named;
  own_ = own;
  // The length of the alphabet sets sizeHint, and the Fixed policy makes layouts follow that hint,
  // so they must be told to ask again.
  updateGeometry();
  update();
}

int StepGrid::GridSize() const {
  // Gives 1 while alphabet_ is still empty, before the first Show.
  return std::max(1, static_cast<int>(alphabet_.size()));
}

QSize StepGrid::sizeHint() const {
  // The lines start at pixel 1 and the last is 2 pixels wide, hence the 3 extra: 16 symbols give
  // 16 * 36 + 3 = 579.
  const int side = GridSize() * kCellPixels + 3;
  return {side, side};
}

int StepGrid::BlockSide() const {
  const int n = GridSize();
  // Finds the smallest side whose square reaches n: 9 gives 3, 16 gives 4.
  int side = 1;
  while (side * side < n) ++side;
  return side;
}

QString StepGrid::CellText(int k) const {
  if (k < 1 || k > shown_.size() || shown_[k - 1] == u'0') return QString();
  return shown_.mid(k - 1, 1);
}

bool StepGrid::IsHighlighted(int k) const {
  return std::find(named_.begin(), named_.end(), k) != named_.end();
}

void StepGrid::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  const int n = GridSize();
  // Element 0 does not count, so 82 masks mean 81 cells; with no masks the result is -1 and the
  // loop does not run.
  const int cells = static_cast<int>(masks_.size()) - 1;
  for (int k = 1; k <= cells; ++k) {
    const QRectF box(1 + ColumnOfCell(k, n) * kCellPixels, 1 + RowOfCell(k, n) * kCellPixels,
                     kCellPixels, kCellPixels);
    PaintCell(p, k, box);
  }
  // The lines come after the cells, whose fills would otherwise cover them.
  const int block = BlockSide();
  for (int i = 0; i <= n; ++i) {
    p.setPen(QPen(Qt::black, i % block == 0 ? 2 : 0.5));
    const int at = 1 + i * kCellPixels;
    p.drawLine(at, 1, at, 1 + n * kCellPixels);
    p.drawLine(1, at, 1 + n * kCellPixels, at);
  }
}

void StepGrid::PaintCell(QPainter& p, int k, const QRectF& box) const {
  // Tested first because the step's own cell may be among the named ones too; an own_ of 0 matches
  // no cell.
  if (k == own_) {
    p.fillRect(box, kOwnFill);
  } else if (IsHighlighted(k)) {
    p.fillRect(box, kNamedFill);
  }
  const QString text = CellText(k);
  QFont font = p.font();
  if (!text.isEmpty()) {
    const bool given = k <= puzzle_.size() && puzzle_[k - 1] != u'0';
    font.setPixelSize(kCellPixels * 3 / 5);
    font.setBold(given);
    p.setFont(font);
    p.setPen(given ? QColor(Qt::black) : kSettledInk);
    p.drawText(box, Qt::AlignCenter, text);
    return;
  }
  // The candidates in a small square of their own, each symbol in its place.
  const int n = GridSize();
  const int side = BlockSide();
  // The text shrinks as blocks grow, down to 6 pixels: side 3 gives 36 / 3 - 2 = 10, side 4 gives
  // 7, and side 5 would give 5 and is raised to 6.
  font.setPixelSize(std::max(6, kCellPixels / side - 2));
  font.setBold(false);
  p.setFont(font);
  p.setPen(kCandidateInk);
  const QRectF inner = box.adjusted(kInset, kInset, -kInset, -kInset);
  const qreal step = inner.width() / side;
  for (int s = 1; s <= n; ++s) {
    if ((masks_[k] & SymbolBit(s)) == 0) continue;
    // With side 3, symbol 6 lands in column 5 % 3 = 2 and row 5 / 3 = 1, counted from 0: the right
    // end of the middle row.
    const QRectF place(inner.left() + ((s - 1) % side) * step,
                       inner.top() + ((s - 1) / side) * step, step, step);
    p.drawText(place, Qt::AlignCenter, QString(alphabet_[s - 1]));
  }
}

}  // namespace norvane
