// "Explain the solve": a window beside the main window that lists every step of the engine's
// solve of the puzzle (its kept trace, see SolveTrace) and shows, for the selected step, the grid
// just before it with the cells the step names highlighted. The main window's puzzle stays as it
// is until the user enters a step's grid.
//
//   +--------------------------------------------+-----------+
//   | No. | Technique | Change | Step | Score    | grid      |
//   |  1  | 1 Settle  | A1 = 1 | Set  |   0      | step text |
//   | ... arrow keys move through the steps      | outcome   |
//   +--------------------------------------------+-----------+
//   [Enter this step]                       [Copy]   [Close]
//
// Copy, and Ctrl+C anywhere in the window, put the steps on the clipboard as plain text (see
// CopyText).
#pragma once

#include <QWidget>

#include "engine/solve_trace.h"

class QLabel;
class QPushButton;
class QTableView;

namespace norvane {

class StepGrid;
class StepList;

class ExplainPanel : public QWidget {
  Q_OBJECT

 public:
  explicit ExplainPanel(QWidget* parent = nullptr);

  // Lists trace's steps on a grid written in alphabet, selects the first and shows the window.
  // note, when given, says why there is nothing to list in place of the outcome.
  void ShowTrace(SolveTrace trace, const QString& alphabet, const QString& note = QString());

  int CurrentRow() const;  // 0 .. steps (the closing row); -1 for none
  void SelectRow(int row);
  const SolveTrace& Trace() const;
  StepGrid* Grid() const { return grid_; }

 signals:
  // The user asks for the grid at the selected step in the main window: puzzle is the
  // GridString the solve began from, grid the cells as they stood (both "0" for empty).
  void EnterRequested(const QString& puzzle, const QString& grid);

 public slots:
  void Copy();          // the steps onto the clipboard
  void EnterCurrent();  // EnterRequested for the selected row

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowRow(int row);
  const std::vector<Mask>& MasksOf(int row) const;

  StepList* list_;
  QTableView* steps_;
  StepGrid* grid_;
  QLabel* step_text_;
  QLabel* outcome_;
  QPushButton* enter_;
  QPushButton* copy_;
  QString alphabet_;
};

}  // namespace norvane
