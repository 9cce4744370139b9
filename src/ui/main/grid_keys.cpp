#include "ui/main/grid_keys.h"

#include <QAction>
#include <QKeyEvent>

#include "engine/cell_geometry.h"
#include "ui/main/cell_edit.h"

namespace norvane {
namespace {

// The modifiers that change a key's meaning; the keypad flag does not.
Qt::KeyboardModifiers Meaningful(Qt::KeyboardModifiers modifiers) {
  return modifiers & ~Qt::KeypadModifier;
}

bool IsPopupKey(const QKeyEvent* e) {
  const Qt::KeyboardModifiers mods = Meaningful(e->modifiers());
  return (e->key() == Qt::Key_Menu && mods == Qt::NoModifier) ||
         (e->key() == Qt::Key_F10 && mods == Qt::ShiftModifier);
}

// The digit of Ctrl+1 .. Ctrl+9 (on the main keys or the keypad); 0 for any other key.
int NoteDigit(const QKeyEvent* e) {
  if (Meaningful(e->modifiers()) != Qt::ControlModifier) return 0;
  return e->key() >= Qt::Key_1 && e->key() <= Qt::Key_9 ? e->key() - Qt::Key_0 : 0;
}

}  // namespace

GridKeys::GridKeys(int gridSize, QObject* parent) : QObject(parent), n_(gridSize) {}

void GridKeys::Watch(CellEdit* cell) {
  cell->installEventFilter(this);
}

void GridKeys::Reserve(QAction* action) {
  reserved_ << action;
}

int GridKeys::Target(int k, int key, Qt::KeyboardModifiers modifiers) const {
  const int count = n_ * n_;
  const Qt::KeyboardModifiers mods = Meaningful(modifiers);
  const int row = RowOfCell(k, n_);
  const int column = ColumnOfCell(k, n_);
  auto cell = [this](int r, int c) { return CellAt(r, c, n_); };
  if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
  if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && mods == Qt::ShiftModifier))
    return k == 1 ? count : k - 1;
  if (key == Qt::Key_Tab && mods == Qt::NoModifier) return k == count ? 1 : k + 1;
  if (mods != Qt::NoModifier) return 0;  // Shift with the others selects text in the cell
  switch (key) {
    case Qt::Key_Left:
      return cell(row, (column + n_ - 1) % n_);
    case Qt::Key_Right:
      return cell(row, (column + 1) % n_);
    case Qt::Key_Up:
      return cell((row + n_ - 1) % n_, column);
    case Qt::Key_Down:
      return cell((row + 1) % n_, column);
    case Qt::Key_Home:
      return cell(row, 0);
    case Qt::Key_End:
      return cell(row, n_ - 1);
    default:
      return 0;
  }
}

QAction* GridKeys::ReservedFor(const QKeyEvent* e) const {
  const QKeySequence pressed(QKeyCombination(Meaningful(e->modifiers()), Qt::Key(e->key())));
  for (QAction* action : reserved_) {
    for (const QKeySequence& shortcut : action->shortcuts()) {
      if (shortcut == pressed) return action;
    }
  }
  return nullptr;
}

// A reserved key that reaches a cell (the cell claimed it before the window's shortcuts were
// looked up, or the action is disabled) goes to the action: the cell's own undo never runs.
bool GridKeys::eventFilter(QObject* watched, QEvent* e) {
  auto* cell = qobject_cast<CellEdit*>(watched);
  if (cell == nullptr) return false;
  if (e->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(e);
  if (QAction* action = ReservedFor(key)) {
    if (action->isEnabled()) action->trigger();
    return true;
  }
  if (IsPopupKey(key)) {
    emit PopupWanted(cell->Index());
    return true;
  }
  if (const int digit = NoteDigit(key); digit != 0) {
    emit NoteWanted(cell->Index(), digit);
    return true;
  }
  const int target = Target(cell->Index(), key->key(), key->modifiers());
  if (target == 0) return false;
  emit MoveTo(target);
  return true;
}

}  // namespace norvane
