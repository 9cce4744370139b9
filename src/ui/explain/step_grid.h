// A small read-only picture of the grid at one step of the explained solve: the puzzle's own
// cells in black, the cells the solve had settled in blue, the other cells' candidates small and
// grey, and the cells the step names highlighted (its own cell the strongest).
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "engine/symbols.h"

namespace norvane {

class StepGrid : public QWidget {
  Q_OBJECT

 public:
  explicit StepGrid(QWidget* parent = nullptr);

  // masks: each cell's candidates, element 0 unused; puzzle: the GridString the solve began
  // from; alphabet: the grid's symbols; named: the cells to highlight, own among them or 0.
  void Show(const std::vector<Mask>& masks, const QString& puzzle, const QString& alphabet,
            const std::vector<int>& named, int own);

  QSize sizeHint() const override;
  QString CellText(int k) const;  // the symbol shown in cell k, "" when it shows candidates
  bool IsHighlighted(int k) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int GridSize() const;
  int BlockSide() const;  // cells of a block along one side, and candidates in a cell's row
  void PaintCell(class QPainter& p, int k, const QRectF& box) const;

  std::vector<Mask> masks_;
  QString puzzle_;
  QString alphabet_;
  QString shown_;  // each cell's shown symbol as GridOf gives it, "0" for candidates
  std::vector<int> named_;
  int own_ = 0;
};

}  // namespace norvane
