// The record of games, told what happens to the puzzle in play: a new puzzle begins, the grid is
// finished, or the puzzle is replaced before it was (then the game is abandoned). Undo and Redo
// of a replacement are replacements too.
//
//   { GameLog::Replacement r(log);   // notes the game going out
//     ... NewPuzzle, SetLevel ... }  // then: the game going out abandoned, the new one started
//
// Nothing is recorded before Open, nor when the log is null. Every message of the record's
// store (a damaged file set aside, a failed save) goes to the tell function.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <memory>

#include "game/play_session.h"
#include "game/puzzle_state.h"

namespace norvane {

class Game;
class StatisticsStore;
struct KeptGame;

class GameLog {
 public:
  using Tell = std::function<void(const QString& message)>;

  GameLog(Game& game, Tell tell);
  ~GameLog();
  GameLog(const GameLog&) = delete;
  GameLog& operator=(const GameLog&) = delete;

  // Reads the record from path (a missing file is an empty record).
  void Open(const QString& path);
  StatisticsStore* Store() const { return store_.get(); }  // nullptr before Open

  void Restored(const KeptGame& kept);  // the kept game put back at start
  void Finished(Finish finish);         // the grid was completed; finish says by whom

  // Lives across the replacement of the puzzle: notes the game going out when made, and when
  // it ends abandons that game and starts the new one (if the puzzle changed; none for a blank
  // grid). daily: the date of today's puzzle when that is the new puzzle.
  class Replacement {
   public:
    explicit Replacement(GameLog* log, const QDate& daily = {});
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

   private:
    GameLog* log_;
    QDate daily_;
    QString puzzle_;
    SessionRecord session_;
    PuzzleState state_;
  };

 private:
  void Say(const std::optional<QString>& message) const;

  Game& game_;
  Tell tell_;
  std::unique_ptr<StatisticsStore> store_;
};

}  // namespace norvane
