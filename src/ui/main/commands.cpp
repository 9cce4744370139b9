// The grid commands: solve, reset, clear and the hint.
#include "ui/main/commands.h"
#include "ui/main/game_log.h"

#include "creation/creator.h"
#include "engine/engine.h"
#include "engine/grid_string.h"
#include "game/game.h"
#include "ui/main/grid_view.h"
#include "ui/msgbox/msgfrm.h"

namespace norvane {
namespace {

constexpr BalloonIcon kExclamationOk = BalloonIcon::Exclamation;
constexpr BalloonIcon kInformationOk = BalloonIcon::Information;

// A window balloon with an OK button and no check box or custom buttons.
void Tell(const QString& prompt, BalloonIcon icon, const QString& caption, bool noPointer,
          const Settings& settings) {
  BalloonRequest request = WindowBalloon(prompt, caption, icon, settings);
  request.noPointer = noPointer;
  msg_Box(request);
}

}  // namespace

Commands::Commands(Game& game, GridView& view, Engine& engine, Creator& creator)
    : game_(game),
      view_(view),
      engine_(engine),
      creator_(creator),
      host_(view),
      seeds_(Random::ClockSeed()) {
  engine_.SetHost(&host_);
  creator_.SetHost(&host_);
}

Commands::~Commands() {
  engine_.SetHost(nullptr);
  creator_.SetHost(nullptr);
}

bool Commands::Busy() const {
  return game_.Busy();
}

void Commands::LoadEngine() {
  LoadGridString(engine_, game_.Grid().toStdString());
}

void Commands::FocusAfter(int k) {
  if (k > 0) view_.FocusCell(CellAfter(k, game_.CellCount()));
}

// The empty cells take the program's ink before the solver's symbols arrive; only they take
// symbols, so a shown given is never replaced. Reset returns to the grid as Solve loaded it.
void Commands::Solve_now() {
  Game::Working busy(game_);
  Game::Step step(game_, QCoreApplication::translate("UndoStep", "Solve"));
  LoadEngine();
  std::vector<int> empty;
  for (int k = 1; k <= game_.CellCount(); ++k) {
    if (!game_.State().IsEmpty(k)) continue;
    empty.push_back(k);
    game_.SetInk(k, Ink::Program);
  }
  if (game_.FilledCount() < kFewestEntries) {
    Tell(QCoreApplication::translate(
             "Commands",
             "Sorry this puzzle does not appear to be complete. At least 24 entries "
             "must be made in the grid."),
         kExclamationOk, QCoreApplication::translate("Commands", "Incomplete"), true,
         view_.CurrentSettings());
    return;
  }
  game_.SetResetPointFromCells();
  if (!engine_.SolveGrid(false)) {
    Tell(QCoreApplication::translate(
             "Commands",
             "Sorry this puzzle could not be solved.\r\nIt is either extremely "
             "difficult,\r\nimpossible or has multiple solutions"),
         kExclamationOk, QCoreApplication::translate("Commands", "Can't Solve"), true,
         view_.CurrentSettings());
  }
  const QString settled = QString::fromStdString(SettledGrid(engine_));
  int last = 0;
  for (const int k : empty) {
    if (settled[k - 1] == QLatin1Char('0')) continue;
    game_.Write(k, settled.mid(k - 1, 1));
    last = k;
  }
  const bool complete = game_.FilledCount() == game_.CellCount();
  game_.Session().MarkProgramSolved(complete);
  if (complete && log_ != nullptr) log_->Finished(Finish::Program);
  FocusAfter(last);
}

void Commands::Reset_Grid() {
  Game::Step step(game_, QCoreApplication::translate("UndoStep", "Reset"));
  game_.ReturnToResetPoint();
  view_.FocusCell(1);
}

// The time and the hints go with the puzzle: Undo of Clear brings them back.
void Commands::Clear_Grid(bool resetLevel) {
  GameLog::Replacement replacement(log_);
  Game::Step step(game_, QCoreApplication::translate("UndoStep", "Clear"));
  FocusPastLastFilled();
  game_.ClearPuzzle();
  if (resetLevel) game_.SetLevel(QStringLiteral("Level : "));
}

void Commands::FocusPastLastFilled() {
  int lastFilled = 0;
  for (int k = 1; k <= game_.CellCount(); ++k) {
    if (!game_.State().IsEmpty(k)) lastFilled = k;
  }
  FocusAfter(lastFilled);
}

void Commands::Show_Hint() {
  if (GiveHint()) AfterPlay(true);
}

// A hint shown counts as taken, entered or not; once entered, Reset returns to the grid it was
// found on.
bool Commands::GiveHint() {
  Game::Working busy(game_);
  Game::Step step(game_, QCoreApplication::translate("UndoStep", "Hint"));
  LoadEngine();
  host_.TakeHintShown();
  const int empty = game_.CellCount() - game_.FilledCount();
  if (empty == 0) {
    Tell(QCoreApplication::translate("Commands", "The Soduko is complete - no hints available."),
         kInformationOk, QCoreApplication::translate("Commands", "Hints"), false,
         view_.CurrentSettings());
    return false;
  }
  if (empty == game_.CellCount()) {
    Tell(QCoreApplication::translate("Commands", "The Soduko grid is blank - no hints available."),
         kInformationOk, QCoreApplication::translate("Commands", "Hints"), false,
         view_.CurrentSettings());
    return false;
  }
  const HintGrade grade = GradeOfHint();
  if (grade != HintGrade::kFull) host_.SetLead([this, grade](int) { return LeadToHint(grade); });
  const std::string hint = engine_.FindHint();
  host_.SetLead({});
  if (host_.TakeHintShown()) game_.Session().CountHint();
  if (hint.empty()) return false;
  const int cell = std::stoi(hint.substr(0, 3));
  game_.SetResetPointFromCells();
  // The hint goes in like the user's own entry, through the check and its messages.
  EnterChecked(cell, QString::fromStdString(hint.substr(hint.size() - 1)));
  return true;
}

}  // namespace norvane
