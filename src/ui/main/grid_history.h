// Undo and redo over the grid as the user sees it. Every change of the grid, by a command or by
// the user's own entry, becomes one step that holds the grid before and after it; undoing a step
// writes the grid before it back into the cells, redoing it the grid after it.
//
//   snapshot = 81 cell texts + "shown in the program's colour" per cell + the level label
//
//   command:  Step step(history, "Solve");  ... the command writes cells ...  ~Step -> push
//   entry:    before = Take() with the cell's former text;  ... check ...      Record(before)
//
// Writing a snapshot back passes every cell through the entry check with Loading set, so no
// message shows; it never touches the engine. A change that does not show (only the colour of
// an empty cell) makes no step.
#pragma once

#include <QString>
#include <QUndoStack>
#include <vector>

namespace norvane {

class GridView;

struct GridSnapshot {
  QString cells;                    // a GridString: "0" for an empty cell, cell 1 first
  std::vector<bool> programColour;  // per cell (index k - 1): text not black
  QString level;                    // the level label

  // True when both look the same: the same symbols, the same label, and every filled cell in
  // the same colour. The colour of an empty cell does not show.
  bool LooksLike(const GridSnapshot& other) const;
};

class GridHistory {
 public:
  static constexpr int kUndoLimit = 1000;  // steps kept; the oldest go first

  explicit GridHistory(GridView& view);
  GridHistory(const GridHistory&) = delete;
  GridHistory& operator=(const GridHistory&) = delete;

  QUndoStack& Stack() { return stack_; }  // for the menu's actions: texts and enabled states

  // The grid as shown now.
  GridSnapshot Take() const;

  // Records one step from before to the grid as shown now, named name, unless it looks the same.
  void Record(const GridSnapshot& before, const QString& name);

  // While one lives, the grid's changes make one step, recorded when the outermost one ends.
  class Step {
   public:
    Step(GridHistory& history, const QString& name);
    ~Step();
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

   private:
    GridHistory& history_;
    QString name_;
    GridSnapshot before_;
  };
  bool InStep() const { return depth_ > 0; }  // a command's step is open

  // Undo and Redo do nothing when there is no step to undo or redo.
  void Undo();
  void Redo();

  // Writes snapshot into the cells with Loading set, then the colours and the label. The focus
  // goes to the first cell whose symbol changed, or stays in the cell that had it.
  void Show(const GridSnapshot& snapshot);

 private:
  GridView& view_;
  QUndoStack stack_;
  int depth_ = 0;
};

}  // namespace norvane
