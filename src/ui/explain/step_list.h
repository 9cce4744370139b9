// The steps of an explained solve as a table: number, technique, change, explanation and the
// running score, one row per step of the engine's trace, and a last row for how the solve ended.
// The texts of a row are composed when the view asks for them, from the kept trace.
#pragma once

#include <QAbstractTableModel>

#include "engine/solve_trace.h"

namespace norvane {

class StepList : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { Number, Technique, Change, Explanation, Score, ColumnCount };

  explicit StepList(QObject* parent = nullptr);

  void SetTrace(SolveTrace trace, int gridSize);
  const SolveTrace& Trace() const { return trace_; }
  bool IsStep(int row) const { return row >= 0 && row < trace_.StepCount(); }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  QVariant StepData(int row, int column) const;

  SolveTrace trace_;
  int grid_size_ = 9;
};

}  // namespace norvane
