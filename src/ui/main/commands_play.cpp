// Playing: the check against the solution, the time spent, the finish and the kept game.
#include "engine/engine.h"
#include "game/game.h"
#include "game/solution_check.h"
#include "game/solution_count.h"
#include "ui/main/commands.h"
#include "ui/main/game_log.h"
#include "ui/main/grid_view.h"
#include "ui/msgbox/msgfrm.h"

namespace norvane {
namespace {

constexpr int kTimedSeconds = 6;

// The caption shared by the blank-grid balloon and the verdict balloon of Check.
QString CheckCaption() {
  return QCoreApplication::translate("Commands", "Check");
}

// A WindowBalloon request with a time set on it, built for MsgAuto_box; Check, PlayThisPuzzle and
// AfterPlay show their balloons this way.
BalloonRequest PlayBalloon(const QString& prompt, const QString& caption, BalloonIcon icon,
                           const Settings& settings) {
  BalloonRequest request = WindowBalloon(prompt, caption, icon, settings);
  request.seconds = kTimedSeconds;
  return request;
}

// The typed flag changes the text only for NoSolution: in a typed grid the symbols themselves are
// at fault, while with given cells it is the puzzle that cannot be solved.
QString CheckVerdict(const SolutionCheck& check, bool typed) {
  switch (check.status) {
    case SolutionCheck::Status::Unique:
      if (check.wrongCells.empty()) {
        return QCoreApplication::translate(
            "Commands",
            "No mistakes so far: every symbol in the grid agrees with the "
            "solution.");
      }
      return check.wrongCells.size() == 1
                 ? QCoreApplication::translate(
                       "Commands",
                       "One symbol does not agree with the solution. It is framed "
                       "in red until it changes.")
                 : QCoreApplication::translate(
                       "Commands",
                       "%1 symbols do not agree with the solution. They are framed "
                       "in red until they change.")
                       .arg(check.wrongCells.size());
    case SolutionCheck::Status::NoSolution:
      return typed ? QCoreApplication::translate(
                         "Commands",
                         "The symbols in the grid admit no solution: at least one of "
                         "them is wrong.")
                   : QCoreApplication::translate(
                         "Commands",
                         "This puzzle has no solution, so there is nothing to check "
                         "the entries against.");
    case SolutionCheck::Status::Several:
      return QCoreApplication::translate(
          "Commands",
          "This puzzle has more than one solution, so no entry can be called "
          "wrong.");
    // Leaves the switch for the return at the end, which also keeps the function from running out
    // without a value.
    case SolutionCheck::Status::GaveUp:
      break;
  }
  return QCoreApplication::translate(
      "Commands",
      "The check stopped before it could tell whether this puzzle has a single solution: "
      "counting its solutions took more steps than the check allows.");
}

QString HintsText(int hints) {
  if (hints == 0) return QCoreApplication::translate("Commands", "without a hint");
  if (hints == 1) return QCoreApplication::translate("Commands", "with 1 hint");
  return QCoreApplication::translate("Commands", "with %1 hints").arg(hints);
}

// Each text that is not empty brings its own comma, because AfterPlay puts it right behind the
// hints text with no space between.
QString ChecksText(int checks) {
  if (checks == 0) return QString();
  if (checks == 1) return QCoreApplication::translate("Commands", ", checked once");
  return QCoreApplication::translate("Commands", ", checked %1 times").arg(checks);
}

}  // namespace

// A grid without givens was typed in: its filled cells are the puzzle, so the check can only
// tell whether they still lead to one solution.
void Commands::Check() {
  const Settings& settings = view_.CurrentSettings();
  // Returns before CountCheck, so asking on a blank grid does not add to the checks named when the
  // puzzle is finished.
  if (game_.FilledCount() == 0) {
    MsgAuto_box(PlayBalloon(
        QCoreApplication::translate("Commands", "The grid is blank - there is nothing to check."),
        CheckCaption(), BalloonIcon::Information, settings));
    return;
  }
  const QString shown = game_.Grid();
  // For a typed grid the same string is passed as the puzzle and as the entries, since no givens
  // are set apart from them.
  const bool typed = !game_.HasPuzzle();
  // Declared outside the block so that the busy gate covers just the solving: Working ends at the
  // closing brace, before the cells are marked and the balloon opens.
  SolutionCheck check;
  {
    Game::Working busy(game_);
    check = CheckAgainstSolution(engine_, typed ? shown : game_.Puzzle(), shown);
  }
  // Counted whatever the verdict is, a check that gave up included.
  game_.Session().CountCheck();
  view_.MarkWrong(check.wrongCells);
  // Both conditions are needed: a check that found no solution, several, or gave up gets the
  // exclamation icon even if its list of wrong cells is empty.
  const bool clean = check.status == SolutionCheck::Status::Unique && check.wrongCells.empty();
  MsgAuto_box(PlayBalloon(CheckVerdict(check, typed), CheckCaption(),
                          clean ? BalloonIcon::Information : BalloonIcon::Exclamation, settings));
}

// Hands out the session's own clock, the one AfterPlay reads for the solving time, so what a
// caller does to it shows in that time.
PlayClock& Commands::Clock() {
  return game_.Session().Clock();
}

int Commands::HintsUsed() const {
  return game_.Session().Hints();
}

// A grid whose symbols admit no solution cannot be played; one with several can, and the status
// strip says so.
void Commands::PlayThisPuzzle() {
  const QString caption = QCoreApplication::translate("Commands", "Play this puzzle");
  const Settings& settings = view_.CurrentSettings();
  if (game_.FilledCount() == 0) {
    MsgAuto_box(PlayBalloon(
        QCoreApplication::translate("Commands", "The grid is blank - type a puzzle in first."),
        caption, BalloonIcon::Information, settings));
    return;
  }
  // Two solutions are enough to tell a single one from several, so no higher limit is asked for.
  const SolutionCount count =
      CountSolutions(game_.Grid(), game_.BlockSize(), 2, kSolutionCountBudget);
  // Zero found proves something only if the count finished. A count cut short by its budget lets
  // the puzzle through.
  if (count.finished && count.found == 0) {
    MsgAuto_box(
        PlayBalloon(QCoreApplication::translate("Commands",
                                                "The symbols in the grid admit no solution: at "
                                                "least one of them is wrong. Correct it, "
                                                "then try again."),
                    caption, BalloonIcon::Exclamation, settings));
    return;
  }
  // Declared before the step, so it is destroyed after it: the undo step closes while the
  // replacement is still open. Both stay open through Test_Level.
  GameLog::Replacement replacement(log_);
  Game::Step step(game_, caption);
  // Comes before the rating, because Test_Level rates Puzzle() once there is one.
  game_.DeclarePuzzle();
  Test_Level();
  // Needs no look at finished: two solutions found settle it even when the count was cut short.
  if (count.found > 1) {
    view_.ShowStatusNote(
        QCoreApplication::translate("Commands", "Note: this puzzle has more than one solution."));
  }
}

// Solve never comes here; an entry or a hint may finish the puzzle, and the balloon says who did.
void Commands::AfterPlay(bool byProgram) {
  const Finish finish = game_.AfterPlay(byProgram);
  // Told before the test for None, so the log hears of plays that finish nothing too. The log is
  // optional, hence the null test.
  if (log_ != nullptr) log_->Finished(finish);
  if (finish == Finish::None) {
    OfferTypedPuzzle();
    return;
  }
  const PlaySession& session = game_.Session();
  //: %1 is the time such as 3:07, %2 "with 2 hints" or "without a hint", %3 ", checked once",
  //: ", checked 2 times" or nothing
  const QString solved = QCoreApplication::translate("Commands", "Solved in %1 %2%3. Well done!");
  // With 2 hints and 1 check, a time of 3:07 gives "Solved in 3:07 with 2 hints, checked once.
  // Well done!". A finish other than Player or None gets the second text, without time or counts.
  const QString text =
      finish == Finish::Player
          ? solved.arg(ClockText(session.Clock().ElapsedMs()), HintsText(session.Hints()),
                       ChecksText(session.Checks()))
          : QCoreApplication::translate(
                "Commands",
                "The grid is complete. The program solved this puzzle, so it does not "
                "count as solved by you.");
  MsgAuto_box(PlayBalloon(text, QCoreApplication::translate("Commands", "Solved"),
                          BalloonIcon::Information, view_.CurrentSettings()));
}

// Counted only for a typed grid with enough symbols to have a single solution; a few
// milliseconds at most, within the budget.
void Commands::OfferTypedPuzzle() {
  constexpr int kFewestForOneSolution = 17;
  constexpr long kOfferBudget = 200000;
  // Clearing the flag here lets the note appear again when the grid is emptied below 17 symbols
  // and a new puzzle is typed.
  if (game_.HasPuzzle() || game_.FilledCount() < kFewestForOneSolution) {
    offered_ = false;
    return;
  }
  const SolutionCount count = CountSolutions(game_.Grid(), game_.BlockSize(), 2, kOfferBudget);
  // A count that ran out of budget is not taken as single, even with one solution found.
  const bool single = count.finished && count.found == 1;
  // The note appears on the change to a single solution, not at each entry after it. If a symbol
  // is removed and several solutions return, the flag drops, and the next single solution is
  // announced again.
  if (single && !offered_) {
    view_.ShowStatusNote(QCoreApplication::translate(
        "Commands", "One solution: Play this puzzle (Ctrl+L) makes it the puzzle."));
  }
  offered_ = single;
}

// Pairs the game's state with the session's record, the same two parts Restore hands back to the
// game.
KeptGame Commands::Kept() const {
  return KeptGame{game_.State(), game_.Session().Record()};
}

void Commands::Restore(const KeptGame& kept) {
  // The game is put back before the log is told, so the log hears of the kept game when the model
  // already holds it.
  game_.Restore(kept.state, kept.session);
  if (log_ != nullptr) log_->Restored(kept);
  view_.FocusCell(1);
}

}  // namespace norvane
