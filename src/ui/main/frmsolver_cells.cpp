// Cell entry: the check that every change of a cell's text passes, the focus move, the undo step
// of the user's own entry, the right-click pop-up of possible symbols and the grid's keys.
#include <QAction>
#include <QMenu>

#include "engine/engine.h"
#include "ui/main/cell_edit.h"
#include "ui/main/commands.h"
#include "ui/main/frmsolver.h"
#include "ui/main/grid_keys.h"
#include "ui/msgbox/platform_box.h"

namespace norvane {

void frmSOLVER::ConnectCell(CellEdit* cell) {
  const int k = cell->Index();
  // Direct connections: a write runs the whole check, nested, before the writer goes on.
  connect(
      cell, &QLineEdit::textChanged, this, [this, k] { CellTextChanged(k); }, Qt::DirectConnection);
  connect(cell, &CellEdit::RightPressed, this, &frmSOLVER::CellMouseDown);
  keys_->Watch(cell);
}

// The user's entry (typed or chosen from the pop-up) is one undo step, with the check's own
// writes and the focus move inside it. A command's writes belong to the command's step, and
// writes while Loading is set (a command's, an undo's) make none.
void frmSOLVER::CellTextChanged(int k) {
  GridHistory* history = commands_ ? &commands_->History() : nullptr;
  const bool usersEntry = history && change_depth_ == 0 && !Loading && !history->InStep();
  GridSnapshot before;
  if (usersEntry) {
    before = history->Take();
    before.cells[k - 1] = shown_[k].isEmpty() ? QLatin1Char('0') : shown_[k][0];
  }
  ++change_depth_;
  Change(k);
  --change_depth_;
  shown_[k] = cells_[k]->text();
  if (usersEntry) {
    const int n = engine_.GridSize();
    history->Record(
        before,
        QStringLiteral("Entry in %1%2").arg(QChar(u'A' + (k - 1) / n)).arg((k - 1) % n + 1));
  }
}

void frmSOLVER::Possible_Numbers(int k) {
  const int n = engine_.GridSize();
  const int block = engine_.BlockSize();
  const int r = (k - 1) / n;
  const int c = k - 1 - n * r;
  const int b = block * (r / block) + c / block;
  PossibleSet = QString::fromStdString(engine_.SymbolAlphabet());
  for (int i = 0; i < n; ++i) {
    for (const int other :
         {engine_.UnitTable(r, i, 0), engine_.UnitTable(i, c, 0), engine_.UnitTable(b, i, 1)}) {
      if (other == k) continue;
      const QString text = cells_[other]->text();
      if (!text.isEmpty()) PossibleSet.remove(text);
    }
  }
}

void frmSOLVER::Change(int k) {
  CellEdit* cell = cells_[k];
  const QString alphabet = QString::fromStdString(engine_.SymbolAlphabet());
  const QString t = cell->text();
  if (!alphabet.contains(t) || t == QLatin1String("0")) {
    cell->setText(QString());
    cell->SetTextColour(settings_.SudFontCol);
  }
  const QString now = cell->text();
  if (!now.isEmpty()) {
    Possible_Numbers(k);
    if (!PossibleSet.contains(now)) {
      if (!Loading) {
        ShowEntryMessage(QStringLiteral("the number ") + now +
                         QStringLiteral(" is not possible here.\r\n"
                                        "It must already have been used in this row,column or "
                                        "3x3 block"));
      }
      cell->setText(QString());
      return;
    }
  }
  FocusNextCell(k);
}

void frmSOLVER::FocusNextCell(int k) {
  const int next = k >= engine_.CellCount() ? 1 : k + 1;
  cells_[next]->setFocus(Qt::OtherFocusReason);
}

void frmSOLVER::ShowEntryMessage(const QString& text) {
  ShowPlatformBox(this, {text, windowTitle(), BoxIcon::None});
}

void frmSOLVER::CellMouseDown(int k, QPoint globalPos) {
  PopupCell = k;
  Possible_Numbers(k);
  for (int i = 1; i <= 9; ++i) {
    popup_[i]->setVisible(false);
    popup_[i]->setChecked(false);
  }
  popupChecked_ = 0;
  if (PossibleSet.isEmpty()) {
    ShowEntryMessage(
        QStringLiteral("You must have made an error.\r\nThere are no possible numbers here."));
    return;
  }
  const QString alphabet = QString::fromStdString(engine_.SymbolAlphabet());
  for (const QChar symbol : PossibleSet) {
    const int item = static_cast<int>(alphabet.indexOf(symbol)) + 1;
    if (item >= 1 && item <= 9) popup_[item]->setVisible(true);
  }
  const QString text = cells_[k]->text();
  const int own = text.isEmpty() ? 0 : static_cast<int>(alphabet.indexOf(text)) + 1;
  if (own >= 1 && own <= 9) {
    popup_[own]->setChecked(true);
    popupChecked_ = own;
  }
  mnuPopup_->exec(globalPos);
}

// The cell left behind loses its selection even where no focus-out event comes (a window that
// takes keys without being active, as on a desktop without a window manager).
void frmSOLVER::MoveToCell(int k) {
  if (const int from = FocusedCell(); from != 0) cells_[from]->deselect();
  cells_[k]->setFocus(Qt::OtherFocusReason);
  cells_[k]->selectAll();  // a symbol typed now takes the place of the one shown
}

// The pop-up opens below the cell, as a right click on it would.
void frmSOLVER::OpenPopupByKey(int k) {
  CellMouseDown(k, cells_[k]->mapToGlobal(QPoint(0, cells_[k]->height())));
}

void frmSOLVER::PopupClick(int k) {
  const QString alphabet = QString::fromStdString(engine_.SymbolAlphabet());
  cells_[PopupCell]->setText(k == popupChecked_ ? QString() : alphabet.mid(k - 1, 1));
}

}  // namespace norvane
