// "Explain the solve": a window beside the main window that lists every step of the engine's
// solve of the puzzle (its kept trace, see SolveTrace) and shows, for the selected step, the grid
// just before it with the cells the step names highlighted. The main window's puzzle stays as it
// is until the user enters a step's grid.
//
//   +--------------------------------------------+-----------+
//   | what the count of solutions found, if not one          |
//   | No. | Technique | Change | Step | Score    | grid      |
//   |  1  | 2 Hidden… | A1 = 1 | ...  |   0      | step text |
//   | ... arrow keys move through the steps      | outcome   |
//   +--------------------------------------------+-----------+
//   [Enter this step]                       [Copy]   [Close]
//
// Copy, and Ctrl+C anywhere in the window, put the numbered steps on the clipboard as plain text
// (see CopyText). The window deletes itself when closed, and its trace with it.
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
  static constexpr QSize kWantedSize{1180, 600};
  static constexpr QSize kLeastSize{640, 400};

  // The steps will be shown on a grid written in alphabet.
  explicit ExplainPanel(const QString& alphabet, QWidget* parent = nullptr);
  ~ExplainPanel() override;

  // Gives the window its place beside owner's window and a size that fits owner's screen.
  void PlaceBeside(const QWidget* owner);
  // Lists trace's steps, selects the first and presents the window. given: the puzzle as given
  // when the solve began (all "0": none, the grid's own cells were solved); note: what is known
  // of the puzzle's solutions, "" when it has exactly one.
  void ShowTrace(SolveTrace trace, const QString& given, const QString& note);
  // Nothing listed: text says why; the window is presented.
  void ShowNothing(const QString& text);
  // Lets go of the steps and of the puzzle they explain.
  void Clear();
  // Shows the window, out of its minimised state, in front and active.
  void Present();

  // The steps still belong to the puzzle when given is the puzzle as given now: the puzzle they
  // explain, or the one given when they began (all "0" while a grid of the player's is explained).
  bool Follows(const QString& given) const;
  QString Puzzle() const;  // the GridString the solve began from; "" when none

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
  std::vector<Mask> MasksOf(int row) const;

  StepList* list_;
  QTableView* steps_;
  StepGrid* grid_;
  QLabel* note_;
  QLabel* step_text_;
  QLabel* outcome_;
  QPushButton* enter_;
  QPushButton* copy_;
  QString alphabet_;
  QString given_;
};

}  // namespace norvane
