// The window's side of playing: the time in the status strip, the check's marks, the pause while
// minimised, and the game kept from one run to the next.
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>

#include "files/kept_game_file.h"
#include "game/kept_game.h"
#include "ui/main/cell_edit.h"
#include "ui/main/commands.h"
#include "ui/main/frmsolver.h"
#include "ui/msgbox/platform_box.h"

namespace norvane {
namespace {

constexpr int kClockWidth = 80;
constexpr int kClockGap = 8;       // between the time and the level label
constexpr int kClockTickMs = 250;  // the shown second follows the clock closely

bool IsBlank(const PuzzleState& state) {
  for (int k = 1; k <= state.CellCount(); ++k) {
    if (!state.IsEmpty(k) || state.notes[k - 1] != 0) return false;
  }
  return true;
}

}  // namespace

void frmSOLVER::BuildClock() {
  clock_label_ = new QLabel(pg2_);
  clock_label_->setObjectName(QStringLiteral("lbClock"));
  clock_label_->resize(kClockWidth, 13);
  clock_label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  clock_label_->setAttribute(Qt::WA_TranslucentBackground);
  clock_label_->hide();
  clock_timer_ = new QTimer(this);
  clock_timer_->setInterval(kClockTickMs);
  connect(clock_timer_, &QTimer::timeout, this, &frmSOLVER::ShowClock);
}

void frmSOLVER::ShowClock() {
  clock_label_->setVisible(play_.ShowTime);
  if (!play_.ShowTime) {
    clock_timer_->stop();
    return;
  }
  clock_label_->setText(QStringLiteral("Time ") + ClockText(commands_->Clock().ElapsedMs()));
  if (!clock_timer_->isActive()) clock_timer_->start();
}

// Left of the level label, clear of the busy display at the strip's left end.
void frmSOLVER::PlaceClock() {
  clock_label_->move(levLabel_->x() - kClockGap - kClockWidth, levLabel_->y());
}

void frmSOLVER::MarkWrong(const std::vector<int>& cells) {
  for (int k = 1; k <= game_.CellCount(); ++k) cells_[k]->SetMarkedWrong(false);
  for (const int k : cells) cells_[k]->SetMarkedWrong(true);
}

void frmSOLVER::Unmark(int k) {
  cells_[k]->SetMarkedWrong(false);
}

void frmSOLVER::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange && commands_) {
    commands_->Clock().SetPaused(isMinimized());
  }
}

// A blank grid leaves no file behind, so that the next run starts blank. A failure is told, and
// the window closes all the same.
void frmSOLVER::KeepGame() {
  if (ini_path_.isEmpty()) return;
  const QString path = KeptGamePath(ini_path_);
  const KeptGame kept = commands_->Kept();
  QString error;
  if (IsBlank(kept.state)) {
    QFile file(path);
    if (!file.exists() || file.remove()) return;
    error = file.errorString();
  } else if (SaveKeptGameFile(path, WriteKeptGame(kept), &error)) {
    return;
  }
  ShowPlatformBox(this, {QStringLiteral("The game in progress could not be kept in the file:\n") +
                             path + QStringLiteral("\n\n") + error,
                         windowTitle(), BoxIcon::Exclamation});
}

void frmSOLVER::RestoreKeptGame() {
  if (ini_path_.isEmpty()) return;
  const QString path = KeptGamePath(ini_path_);
  if (!QFileInfo::exists(path)) return;
  QString error;
  std::optional<KeptGame> kept;
  if (const std::optional<QByteArray> bytes = LoadKeptGameFile(path, &error)) {
    kept = ReadKeptGame(*bytes, game_.BlockSize());
    if (!kept) error = QStringLiteral("it is not a game this program kept");
  }
  if (!kept) {
    ShowStatusNote(QStringLiteral("The kept game could not be read: a blank grid instead."));
    lbprog_->setToolTip(path + QStringLiteral(": ") + error);
    return;
  }
  commands_->Restore(*kept);
  ShowClock();
}

}  // namespace norvane
