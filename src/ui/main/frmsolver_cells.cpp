// Cell entry: the check that every change of a cell's text passes, the focus move, and the
// right-click pop-up of possible symbols.
#include <QAction>
#include <QMenu>

#include "engine/engine.h"
#include "ui/main/cell_edit.h"
#include "ui/main/frmsolver.h"
#include "ui/msgbox/platform_box.h"

namespace norvane {

void frmSOLVER::ConnectCell(CellEdit* cell) {
  const int k = cell->Index();
  // Direct connections: a write runs the whole check, nested, before the writer goes on.
  connect(
      cell, &QLineEdit::textChanged, this, [this, k] { Change(k); }, Qt::DirectConnection);
  connect(cell, &CellEdit::RightPressed, this, &frmSOLVER::CellMouseDown);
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

void frmSOLVER::PopupClick(int k) {
  const QString alphabet = QString::fromStdString(engine_.SymbolAlphabet());
  cells_[PopupCell]->setText(k == popupChecked_ ? QString() : alphabet.mid(k - 1, 1));
}

}  // namespace norvane
