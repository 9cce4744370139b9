/*
 * Serves a trace to a table view. data answers for the closing row itself and leaves the step rows
 * to StepData; IsStep tells the two kinds apart.
 */
#include "ui/explain/step_list.h"

#include <utility>

#include "game/engine_text.h"
#include "ui/explain/step_texts.h"

namespace norvane {

StepList::StepList(QObject* parent) : QAbstractTableModel(parent) {}

void StepList::SetTrace(SolveTrace trace, int gridSize) {
  // The trace changes between the two reset calls because the number of rows changes with it. A
  // reset makes views drop their current index, so a row has to be selected anew afterwards.
  beginResetModel();
  trace_ = std::move(trace);
  grid_size_ = gridSize;
  endResetModel();
}

int StepList::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || trace_.puzzle.empty()) return 0;  // no puzzle: no closing row either
  // The extra row is the closing one: a puzzle with 40 steps has 41 rows, with none it has 1.
  return trace_.StepCount() + 1;
}

int StepList::columnCount(const QModelIndex& parent) const {
  // Cells have no children, so a valid parent gets no columns.
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant StepList::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const bool step = IsStep(index.row());
  // Every column of a step row offers the whole explanation, which helps where a cell cuts its
  // text short.
  if (role == Qt::ToolTipRole && step) {
    return EngineText(trace_.Step(index.row()).text);
  }
  if (role != Qt::DisplayRole) return {};
  if (step) return StepData(index.row(), index.column());
  switch (index.column()) {  // the closing row
    case Technique:
      return tr("End");
    case Explanation:
      return OutcomeText(trace_);
    case Score:
      return trace_.score;
    default:
      return {};
  }
}

QVariant StepList::StepData(int row, int column) const {
  const SolveStep step = trace_.Step(row);
  switch (column) {
    case Number:
      return row + 1;
    case Technique:
      return TechniqueName(step.technique);
    case Change:
      return ChangeText(step, trace_.NamedCells(row), grid_size_);
    case Explanation:
      // Qualified because the plain name means the column of the enum here, not the function.
      return norvane::Explanation(step);
    case Score:
      return step.score;
    default:
      return {};
  }
}

QVariant StepList::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case Number:
      return tr("No.");
    case Technique:
      return tr("Technique");
    case Change:
      return tr("Change");
    case Explanation:
      return tr("Step");
    case Score:
      return tr("Score");
    default:
      return {};
  }
}

}  // namespace norvane
