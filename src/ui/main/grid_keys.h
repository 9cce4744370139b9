// The keys of the grid's cells: Tab and Shift+Tab walk the cells in order, the arrows move to
// the neighbouring cell, Home and End to the ends of the row, all wrapping around; the menu key
// and Shift+F10 ask for the cell's pop-up; Ctrl+1 .. Ctrl+9 ask for a note. The window's reserved
// shortcuts (undo, redo, ...) beat the keys a cell's text box would take for itself.
//
//   cells 1 .. 81 row by row       Left/Right wrap inside the row, Up/Down inside the column,
//    1  2 ...  9                   Tab runs 1 -> 2 -> ... -> 81 -> 1, Shift+Tab backwards.
//   10 11 ... 18
//   ...
//   73 74 ... 81
#pragma once

#include <QList>
#include <QObject>

class QAction;
class QKeyEvent;

namespace norvane {

class CellEdit;

class GridKeys : public QObject {
  Q_OBJECT

 public:
  // gridSize: the cells in a row and in a column (>= 1).
  explicit GridKeys(int gridSize, QObject* parent = nullptr);

  void Watch(CellEdit* cell);  // takes the keys of cell (index 1 .. gridSize squared)
  // The action's shortcuts go to the action even when a cell has the focus; a reserved key that
  // arrives while the action is disabled does nothing.
  void Reserve(QAction* action);

  // The cell that key (with modifiers) moves to from cell k; 0 when it is no key of the grid's.
  int Target(int k, int key, Qt::KeyboardModifiers modifiers) const;

 signals:
  void MoveTo(int k);                 // a navigation key asks for the focus on cell k
  void PopupWanted(int k);            // the pop-up key was pressed on cell k
  void NoteWanted(int k, int digit);  // Ctrl and a digit 1 .. 9 were pressed on cell k

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QAction* ReservedFor(const QKeyEvent* e) const;  // null when the key is not reserved

  int n_;
  QList<QAction*> reserved_;
};

}  // namespace norvane
