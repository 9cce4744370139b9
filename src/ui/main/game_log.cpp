/*
 * Turns events in the life of a puzzle into entries of a statistics store, which exists once Open
 * has made it; until then events are dropped. Replacement brackets a change of puzzle: its
 * constructor copies the outgoing game, and its destructor compares that copy with the game as it
 * then stands. Messages from the store pass through Say to the callback.
 */
#include "ui/main/game_log.h"

#include "game/game.h"
#include "game/game_records.h"
#include "game/kept_game.h"
#include "ui/dialogs/statistics_store.h"

namespace norvane {

GameLog::GameLog(Game& game, Tell tell) : game_(game), tell_(std::move(tell)) {}

// Defined here, where StatisticsStore is complete, because the unique_ptr must be able to delete
// it.
GameLog::~GameLog() = default;

void GameLog::Open(const QString& path) {
  store_ = std::make_unique<StatisticsStore>(path);
  Say(store_->Load());
}

void GameLog::Restored(const KeptGame& kept) {
  if (!store_) return;
  Say(store_->GameRestored(CategoryForLevelLabel(kept.state.level), kept.state.givens,
                           kept.session));
}

void GameLog::Finished(Finish finish) {
  if (!store_ || finish == Finish::None) return;
  Say(store_->GameFinished(finish, game_.Session().Record(), game_.Puzzle()));
}

void GameLog::Say(const std::optional<QString>& message) const {
  if (message && tell_) tell_(*message);
}

// A log without a store becomes null here, so a store opened during the replacement records
// neither half of it.
GameLog::Replacement::Replacement(GameLog* log, const QDate& daily)
    : log_(log != nullptr && log->store_ ? log : nullptr), daily_(daily) {
  if (log_ == nullptr) return;
  const Game& game = log_->game_;
  puzzle_ = game.Puzzle();
  session_ = game.Session().Record();
  state_ = game.State();
}

GameLog::Replacement::~Replacement() {
  if (log_ == nullptr) return;
  const Game& game = log_->game_;
  if (game.Puzzle() == puzzle_) return;  // nothing was replaced
  StatisticsStore& store = *log_->store_;
  log_->Say(store.GameAbandoned(session_, state_));
  if (!game.HasPuzzle()) return;
  // A valid daily date takes precedence over the level label.
  const RecordCategory category =
      daily_.isValid() ? RecordCategory::kDaily : CategoryForLevelLabel(game.Level());
  log_->Say(store.GameStarted(category, game.Puzzle(), daily_));
}

}  // namespace norvane
