// Playing: the check against the solution, the time spent, the finish and the kept game.
#include "engine/engine.h"
#include "game/finish_rule.h"
#include "game/game.h"
#include "game/solution_check.h"
#include "ui/main/commands.h"
#include "ui/main/grid_view.h"
#include "ui/msgbox/msgfrm.h"

namespace norvane {
namespace {

constexpr int kTimedSeconds = 6;

const QString kCheckCaption = QStringLiteral("Check");

BalloonRequest PlayBalloon(const QString& prompt, const QString& caption, BalloonIcon icon,
                           const Settings& settings) {
  BalloonRequest request = WindowBalloon(prompt, caption, icon, settings);
  request.seconds = kTimedSeconds;
  return request;
}

QString CheckVerdict(const SolutionCheck& check, bool typed) {
  switch (check.status) {
    case SolutionCheck::Status::Unique:
      if (check.wrongCells.empty()) {
        return QStringLiteral(
            "No mistakes so far: every symbol in the grid agrees with the "
            "solution.");
      }
      return check.wrongCells.size() == 1
                 ? QStringLiteral(
                       "One symbol does not agree with the solution. It is framed "
                       "in red until it changes.")
                 : QStringLiteral(
                       "%1 symbols do not agree with the solution. They are framed "
                       "in red until they change.")
                       .arg(check.wrongCells.size());
    case SolutionCheck::Status::NoSolution:
      return typed ? QStringLiteral(
                         "The symbols in the grid admit no solution: at least one of "
                         "them is wrong.")
                   : QStringLiteral(
                         "This puzzle has no solution, so there is nothing to check "
                         "the entries against.");
    case SolutionCheck::Status::Several:
      return QStringLiteral(
          "This puzzle has more than one solution, so no entry can be called "
          "wrong.");
    case SolutionCheck::Status::GaveUp:
      break;
  }
  return QStringLiteral(
      "The check gave up: the solver could not decide whether this puzzle has "
      "a single solution.");
}

QString HintsText(int hints) {
  if (hints == 0) return QStringLiteral("without a hint");
  if (hints == 1) return QStringLiteral("with 1 hint");
  return QStringLiteral("with %1 hints").arg(hints);
}

}  // namespace

// A grid without givens was typed in: its filled cells are the puzzle, so the check can only
// tell whether they still lead to one solution.
void Commands::Check() {
  if (busy_) return;
  const Settings& settings = view_.CurrentSettings();
  if (game_.FilledCount() == 0) {
    MsgAuto_box(PlayBalloon(QStringLiteral("The grid is blank - there is nothing to check."),
                            kCheckCaption, BalloonIcon::Information, settings));
    return;
  }
  const QString shown = game_.Grid();
  const bool typed = game_.Givens().count(QLatin1Char('0')) == game_.CellCount();
  SolutionCheck check;
  {
    BusyScope busy(busy_);
    check = CheckAgainstSolution(engine_, typed ? shown : game_.Givens(), shown);
  }
  view_.MarkWrong(check.wrongCells);
  const bool clean = check.status == SolutionCheck::Status::Unique && check.wrongCells.empty();
  MsgAuto_box(PlayBalloon(CheckVerdict(check, typed), kCheckCaption,
                          clean ? BalloonIcon::Information : BalloonIcon::Exclamation, settings));
}

void Commands::StartPuzzle() {
  clock_.Start();
  hints_ = 0;
}

// Solve never comes here: only the user's entries and the hints finish a puzzle.
void Commands::AfterPlay() {
  if (!clock_.Started() && game_.FilledCount() > 0) clock_.Start();
  if (clock_.Stopped() || !IsSolvedGrid(game_.State(), game_.BlockSize())) return;
  clock_.Stop();
  MsgAuto_box(PlayBalloon(QStringLiteral("Solved in %1 %2. Well done!")
                              .arg(ClockText(clock_.ElapsedMs()), HintsText(hints_)),
                          QStringLiteral("Solved"), BalloonIcon::Information,
                          view_.CurrentSettings()));
}

KeptGame Commands::Kept() const {
  return KeptGame{game_.State(), clock_.ElapsedMs(), hints_};
}

// A finished puzzle comes back with its time frozen; an unfinished one with the clock running.
void Commands::Restore(const KeptGame& kept) {
  game_.Replace(kept.state);
  game_.ClearHistory();
  hints_ = kept.hintsUsed;
  clock_.Start(kept.elapsedMs);
  if (IsSolvedGrid(game_.State(), game_.BlockSize())) clock_.Stop();
  view_.FocusCell(1);
}

}  // namespace norvane
