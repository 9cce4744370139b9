// Cell entry: what the user types into a cell or chooses from the right-click pop-up goes to the
// commands, which check it against the puzzle; the grid's keys move the focus.
#include <QAction>
#include <QMenu>

#include "ui/main/cell_edit.h"
#include "ui/main/commands.h"
#include "ui/main/frmsolver.h"
#include "ui/main/grid_keys.h"
#include "ui/msgbox/platform_box.h"

namespace norvane {

// textEdited comes from the user's own edits only, never from the window drawing the model.
void frmSOLVER::ConnectCell(CellEdit* cell) {
  const int k = cell->Index();
  connect(cell, &QLineEdit::textEdited, this,
          [this, k](const QString& text) { CellEdited(k, text); });
  connect(cell, &CellEdit::RightPressed, this, &frmSOLVER::CellMouseDown);
  keys_->Watch(cell);
  cell->installEventFilter(this);  // Ctrl+wheel zooms
}

// The cell shows the model again whatever the verdict: a refused or wiped entry may leave the
// model as it was.
void frmSOLVER::CellEdited(int k, const QString& text) {
  if (!game_.Busy()) commands_->Enter(k, text);
  DrawCell(k);
}

void frmSOLVER::Possible_Numbers(int k) {
  PossibleSet = game_.Possible(k);
}

void frmSOLVER::CellMouseDown(int k, QPoint globalPos) {
  if (game_.Busy()) return;
  PopupCell = k;
  Possible_Numbers(k);
  for (int i = 1; i <= 9; ++i) {
    popup_[i]->setVisible(false);
    popup_[i]->setChecked(false);
  }
  popupChecked_ = 0;
  if (PossibleSet.isEmpty()) {
    ShowPlatformBox(this,
                    {tr("You must have made an error.\r\nThere are no possible numbers here."),
                     windowTitle(), BoxIcon::None});
    return;
  }
  const QString alphabet = game_.Alphabet();
  for (const QChar symbol : PossibleSet) {
    const int item = static_cast<int>(alphabet.indexOf(symbol)) + 1;
    if (item >= 1 && item <= 9) popup_[item]->setVisible(true);
  }
  const QString text = game_.Text(k);
  const int own = text.isEmpty() ? 0 : static_cast<int>(alphabet.indexOf(text)) + 1;
  if (own >= 1 && own <= 9) {
    popup_[own]->setChecked(true);
    popupChecked_ = own;
  }
  mnuPopup_->exec(globalPos);
}

// The pop-up opens below the cell, as a right click on it would.
void frmSOLVER::OpenPopupByKey(int k) {
  CellMouseDown(k, cells_[k]->mapToGlobal(QPoint(0, cells_[k]->height())));
}

void frmSOLVER::PopupClick(int k) {
  if (game_.Busy()) return;
  const QString symbol = k == popupChecked_ ? QString() : game_.Alphabet().mid(k - 1, 1);
  commands_->Enter(PopupCell, symbol);
  DrawCell(PopupCell);
}

}  // namespace norvane
