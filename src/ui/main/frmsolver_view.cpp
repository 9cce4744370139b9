// The window's side of the commands: the cells, colours, level label and busy display as the
// commands see them, and a close that waits for a running engine operation.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>

#include "ui/main/cell_edit.h"
#include "ui/main/commands.h"
#include "ui/main/frmsolver.h"
#include "ui/msgbox/platform_box.h"

namespace norvane {

void frmSOLVER::SetSettings(const Settings& settings) {
  settings_ = settings;
}

void frmSOLVER::ApplySettings(const Settings& settings) {
  SetSettings(settings);
  Reset_Colors();
}

void frmSOLVER::SetAppFolder(const QString& folder) {
  commands_->SetAppFolder(folder);
}

// Drawing leaves a cell alone where it shows the model already: setText would move its cursor.
void frmSOLVER::DrawCell(int k) {
  CellEdit* cell = cells_[k];
  const QString text = game_.Text(k);
  if (cell->text() != text) cell->setText(text);
  cell->SetTextColour(game_.InkOf(k) == Ink::Program ? settings_.SudFontCol : 0);
  // Another cell's change leaves the rest of the highlights as they are.
  const int focused = FocusedCell();
  if (k == focused) {
    UpdateHighlights();
  } else {
    HighlightCell(k, focused);
  }
}

void frmSOLVER::UpdateHighlights() {
  const int focused = FocusedCell();
  for (int k = 1; k <= game_.CellCount(); ++k) HighlightCell(k, focused);
}

void frmSOLVER::HighlightCell(int k, int focused) {
  const QString& symbols = game_.State().symbols;
  const QChar symbol = focused != 0 ? symbols[focused - 1] : QLatin1Char('0');
  const bool same = play_.HighlightSameSymbol && symbol != QLatin1Char('0');
  CellEdit::Highlight highlight = CellEdit::Highlight::None;
  if (same && symbols[k - 1] == symbol) {
    highlight = CellEdit::Highlight::SameSymbol;
  } else if (play_.HighlightUnits && focused != 0 && k != focused &&
             SharesUnit(k, focused, game_.BlockSize())) {
    highlight = CellEdit::Highlight::Unit;
  }
  cells_[k]->SetHighlight(highlight, k == focused);
  const int emphasised = same ? static_cast<int>(game_.Alphabet().indexOf(symbol)) + 1 : 0;
  cells_[k]->SetNotes(game_.Notes(k), emphasised);
}

void frmSOLVER::SetIniPath(const QString& path) {
  ini_path_ = path;
  play_ = ReadPlayOptions(path);
  findChild<QAction*>(QStringLiteral("mnuHighlightSame"))->setChecked(play_.HighlightSameSymbol);
  findChild<QAction*>(QStringLiteral("mnuHighlightUnits"))->setChecked(play_.HighlightUnits);
  findChild<QAction*>(QStringLiteral("mnuShowTime"))->setChecked(play_.ShowTime);
  findChild<QAction*>(QStringLiteral("mnuProtectGivens"))->setChecked(play_.ProtectGivens);
  findChild<QAction*>(QStringLiteral("mnuGradedHints"))->setChecked(play_.GradedHints);
  ApplyPlayOptions();
  LoadCreationOptions();
  ApplyZoomFromIni();
}

void frmSOLVER::ApplyPlayOptions() {
  game_.SetGivensProtected(play_.ProtectGivens);
  commands_->SetGradedHints(play_.GradedHints);
  UpdateHighlights();
  ShowClock();
}

// A failed write leaves the option in force for this run and says why it will not last.
void frmSOLVER::SetPlayOption(bool PlayOptions::*option, bool on) {
  if (play_.*option == on) return;
  play_.*option = on;
  ApplyPlayOptions();
  if (ini_path_.isEmpty()) return;
  if (const auto error = WritePlayOptions(play_, ini_path_)) {
    //: %1 is the settings file, %2 why it could not be written
    TellNotKept(tr("The option could not be kept in the settings file:\n%1\n\n%2"), *error);
  }
}

// The sentence has the settings file as %1 and the reason as %2.
void frmSOLVER::TellNotKept(const QString& sentence, const QString& error) {
  ShowPlatformBox(this, {sentence.arg(ini_path_, error), windowTitle(), BoxIcon::Exclamation});
}

// As after a click, a symbol typed into the cell now takes the place of the one it shows. The
// cell left behind loses its selection even where no focus-out event comes (a window that takes
// keys without being active, as on a desktop without a window manager).
void frmSOLVER::FocusCell(int k) {
  if (const int from = FocusedCell(); from != 0 && from != k) cells_[from]->deselect();
  cells_[k]->setFocus(Qt::OtherFocusReason);
  cells_[k]->selectAll();
}

int frmSOLVER::FocusedCell() const {
  const auto* cell = qobject_cast<const CellEdit*>(focusWidget());
  return cell != nullptr && cell->parentWidget() == p1_ ? cell->Index() : 0;
}

QPointF frmSOLVER::CellScreenPosition(int k) const {
  return QPointF(p1_->mapToGlobal(cells_[k]->pos()));
}

void frmSOLVER::ShowBusy(const QString& message, bool show, int value) {
  lbprog_->setText(show ? message : QString());
  lbprog_->adjustSize();
  if (show && !busy_pointer_) QApplication::setOverrideCursor(Qt::WaitCursor);
  if (!show && busy_pointer_) QApplication::restoreOverrideCursor();
  busy_pointer_ = show;
  lbprog_->setVisible(show);
  prog1_->setVisible(show);
  prog1_->setValue(value);
  pg2_->repaint();
}

// A long note is cut short with an ellipsis before the time and the level label (once the strip
// is laid out); its tooltip holds it whole until the caller gives a longer one.
void frmSOLVER::ShowStatusNote(const QString& text) {
  const int room = NoteRoom();
  lbprog_->setText(room > 0 ? lbprog_->fontMetrics().elidedText(text, Qt::ElideRight, room) : text);
  lbprog_->setToolTip(text);
  lbprog_->adjustSize();
  lbprog_->setVisible(true);
}

void frmSOLVER::ShowNote(const QString& text, const QString& detail) {
  ShowStatusNote(text);
  lbprog_->setToolTip(detail);
}

QWidget* frmSOLVER::FocusSink() {
  return text1_;
}

void frmSOLVER::closeEvent(QCloseEvent* e) {
  // Closing inside a running solve would pull the window from under it: close once it ends.
  if (commands_->Busy()) {
    close_pending_ = true;
    commands_->StopWork();
    e->ignore();
    return;
  }
  KeepGame(Tell::Box);
  QMainWindow::closeEvent(e);
}

// A command may change the session alone (a hint declined still counts, a check too): the game
// is kept after every command, not only after the grid changed.
void frmSOLVER::AfterCommand() {
  KeepSoon();
  if (close_pending_ && !commands_->Busy()) {
    close_pending_ = false;
    close();
  }
}

}  // namespace norvane
