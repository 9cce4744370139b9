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
constexpr int kClockGap = 8;        // between the time and the level label
constexpr int kClockTickMs = 250;   // the shown second follows the clock closely
constexpr int kKeepDelayMs = 1000;  // a change is kept this long after the last of a run

bool IsBlank(const PuzzleState& state) {
  for (int k = 1; k <= state.CellCount(); ++k) {
    if (!state.IsEmpty(k) || state.notes[k - 1] != 0) return false;
  }
  return true;
}

}  // namespace

void frmSOLVER::BuildKeeping() {
  keep_timer_ = new QTimer(this);
  keep_timer_->setSingleShot(true);
  keep_timer_->setInterval(kKeepDelayMs);
  connect(keep_timer_, &QTimer::timeout, this, [this] { KeepGame(Tell::StatusStrip); });
  connect(&game_, &Game::CellChanged, this, &frmSOLVER::KeepSoon);
  connect(&game_, &Game::LevelChanged, this, &frmSOLVER::KeepSoon);
  connect(&game_, &Game::HistoryChanged, this, &frmSOLVER::KeepSoon);
}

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
  //: %1 is the time played, such as 3:07
  const QString text = tr("Time %1").arg(ClockText(commands_->Clock().ElapsedMs()));
  clock_label_->setText(text);
  // Wide enough for any time, 100 hours and more included.
  const int wanted = clock_label_->fontMetrics().horizontalAdvance(text) + 2;
  if (wanted > clock_label_->width() || clock_label_->width() < kClockWidth) {
    clock_label_->resize(std::max(kClockWidth, wanted), clock_label_->height());
    PlaceClock();
  }
  if (!clock_timer_->isActive()) clock_timer_->start();
}

// Between the note's left end and the place of the time, shown or not; 0 before the strip is
// laid out.
int frmSOLVER::NoteRoom() const {
  if (pg2_->width() <= lbprog_->x()) return 0;
  return std::max(0, clock_label_->x() - kClockGap - lbprog_->x());
}

// Left of the level label, clear of the busy display at the strip's left end.
void frmSOLVER::PlaceClock() {
  clock_label_->move(levLabel_->x() - kClockGap - clock_label_->width(), levLabel_->y());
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

// A blank grid leaves no file behind, so that the next run starts blank; notes alone are not
// blank.
void frmSOLVER::KeepGame(Tell tell) {
  keep_timer_->stop();
  if (keep_path_.isEmpty()) return;
  const KeptGame kept = commands_->Kept();
  const bool blank = IsBlank(kept.state);
  if (blank && !QFileInfo::exists(keep_path_)) return;
  if (!ClaimKeptGame()) return;
  QString error;
  if (blank) {
    QFile file(keep_path_);
    if (file.remove()) return;
    error = file.errorString();
  } else if (SaveKeptGameFile(keep_path_, WriteKeptGame(kept), &error)) {
    return;
  }
  //: %1 is the file, %2 why it could not be written
  const QString text =
      tr("The game in progress could not be kept in the file:\n%1\n\n%2").arg(keep_path_, error);
  if (tell == Tell::Box) {
    ShowPlatformBox(this, {text, windowTitle(), BoxIcon::Exclamation});
  } else {
    //: %1 says why
    ShowNote(tr("The game could not be kept: %1").arg(error), text);
  }
}

// The claim is taken when there is a game to keep or to restore, so that a window that only
// starts and ends leaves nothing behind. A window that finds the game claimed keeps none.
bool frmSOLVER::ClaimKeptGame() {
  if (claim_) return true;
  auto claim = std::make_unique<KeptGameClaim>(keep_path_);
  if (claim->Held()) {
    claim_ = std::move(claim);
    return true;
  }
  ShowNote(tr("Another window keeps the game: this one's is not kept."),
           //: %1 is the kept game's file, %2 the lock file beside it
           tr("Another Norvane window keeps its game in %1 (%2). The game played in this window "
              "is not kept.")
               .arg(keep_path_, claim->LockPath()));
  keep_path_.clear();
  return false;
}

void frmSOLVER::KeepSoon() {
  if (!keep_path_.isEmpty()) keep_timer_->start();
}

void frmSOLVER::RestoreKeptGame() {
  if (ini_path_.isEmpty()) return;
  OpenRecords();
  const QString path = KeptGamePath(ini_path_);
  const QFileInfo info(path);
  if (info.exists() && !info.isFile()) {
    ShowNote(tr("The kept game's name is taken by a folder or another kind of file: no game is "
                "kept."),
             //: %1 is the kept game's file
             tr("%1: not a regular file. It is left as it is, and the game played in this window "
                "is not kept.")
                 .arg(path));
    return;
  }
  keep_path_ = path;
  if (!info.exists() || !ClaimKeptGame()) return;
  QString error;
  std::optional<KeptGame> kept;
  if (const std::optional<QByteArray> bytes = LoadKeptGameFile(path, &error)) {
    kept = ReadKeptGame(*bytes, game_.BlockSize());
    if (!kept) error = tr("it is not a game this program kept");
  }
  if (kept) {
    commands_->Restore(*kept);
    ShowClock();
    return;
  }
  SetUnreadableAside(path, error);
}

// The unreadable file is never overwritten: moved aside, or, when it cannot be, not kept over.
void frmSOLVER::SetUnreadableAside(const QString& path, const QString& reason) {
  QString error;
  if (const std::optional<QString> aside = SetKeptGameFileAside(path, &error)) {
    //: %1 is the file's new name
    ShowNote(
        tr("The kept game could not be read: set aside as %1").arg(QFileInfo(*aside).fileName()),
        //: %1 is the kept game's file, %2 why it could not be read, %3 where it went
        tr("%1: %2.\nIt was moved to %3").arg(path, reason, *aside));
    return;
  }
  keep_path_.clear();
  ShowNote(tr("The kept game could not be read, nor set aside: not kept."),
           //: %1 is the kept game's file, %2 why it could not be read, %3 why it could not be
           //: moved
           tr("%1: %2.\nIt could not be moved aside (%3), so this window keeps no game over it.")
               .arg(path, reason, error));
}

}  // namespace norvane
