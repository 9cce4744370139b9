// The 9 x 9 grid of the review dialog: 81 ReviewCells with a wider gap between the blocks. The
// arrows move the focus (stopping at the edges); a digit or an emptying key sets the cell and
// tells the dialog through Edited.
//
//   [ ][ ][ ]  [ ][ ][ ]  [ ][ ][ ]      cell index 0-80, row by row
//   ...
#pragma once

#include <QString>
#include <QWidget>
#include <array>

#include "ui/picture/review_cell.h"

namespace norvane {

class ReviewGrid : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kBlockGap = 4;  // extra pixels between blocks

  explicit ReviewGrid(QWidget* parent = nullptr);

  ReviewCell* Cell(int index) const { return cells_[index]; }  // 0-80
  // The 81 digits row by row, "0" for an empty cell.
  QString Puzzle() const;

 signals:
  void Edited(int index);  // the user set or emptied cell index

 private:
  void Type(int index, int digit);
  void Move(int index, int rows, int columns);

  std::array<ReviewCell*, 81> cells_{};
};

}  // namespace norvane
