/*
 * Lays out the cells and carries out what they ask for. A typed digit is stored in its cell and
 * then announced through Edited; an arrow only moves the focus.
 */
#include "ui/picture/review_grid.h"

#include <algorithm>

namespace norvane {
namespace {

constexpr int kSide = 9;

int Offset(int line) {
  return line * ReviewCell::kSide + line / 3 * ReviewGrid::kBlockGap;
}

}  // namespace

ReviewGrid::ReviewGrid(QWidget* parent) : QWidget(parent) {
  for (int i = 0; i < kSide * kSide; ++i) {
    auto* cell = new ReviewCell(i, this);
    cell->move(Offset(i % kSide), Offset(i / kSide));
    connect(cell, &ReviewCell::DigitTyped, this, &ReviewGrid::Type);
    connect(cell, &ReviewCell::MoveWanted, this, &ReviewGrid::Move);
    cells_[i] = cell;
  }
  // Tab goes from the grid on to the dialog's buttons, not through 81 cells.
  for (int i = 1; i < kSide * kSide; ++i) cells_[i]->setFocusPolicy(Qt::ClickFocus);
  setFixedSize(Offset(kSide - 1) + ReviewCell::kSide, Offset(kSide - 1) + ReviewCell::kSide);
  setAccessibleName(tr("The puzzle as read"));
}

QString ReviewGrid::Puzzle() const {
  QString puzzle;
  for (const ReviewCell* cell : cells_) puzzle += QString::number(cell->Digit());
  return puzzle;
}

// The digit is stored before Edited goes out, because the dialog reads Puzzle() in response.
void ReviewGrid::Type(int index, int digit) {
  cells_[index]->SetDigit(digit, true);
  emit Edited(index);
}

void ReviewGrid::Move(int index, int rows, int columns) {
  // Row and column are clamped separately, so moving right from cell 8 stays there instead of
  // wrapping to 9.
  const int row = std::clamp(index / kSide + rows, 0, kSide - 1);
  const int column = std::clamp(index % kSide + columns, 0, kSide - 1);
  cells_[row * kSide + column]->setFocus(Qt::OtherFocusReason);
}

}  // namespace norvane
