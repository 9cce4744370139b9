// The record of games and its file together, for the window: it loads the record at start,
// saves it after each change and hands back every message the player should see.
//
//   StatisticsStore store(RecordsPath(iniPath));
//   if (auto message = store.Load()) Show(*message);            // at start
//   if (auto message = store.GameStarted(...)) Show(*message);  // and the other two calls
#pragma once

#include <QString>
#include <optional>

#include "game/game_records.h"

namespace norvane {

class StatisticsStore {
 public:
  explicit StatisticsStore(QString path, GameRecords::Clock now = {});

  QString Path() const { return path_; }
  const GameRecords& Records() const { return records_; }

  // Reads the record from its file; a missing file gives an empty record. An unreadable or
  // damaged file is renamed aside and the record starts empty; the result is then the message
  // that says so. When it cannot be renamed, nothing is saved over it in this session.
  std::optional<QString> Load();

  // The calls of GameRecords, each followed by a save when the record changed. The result is a
  // message when the save failed: the first failure tells, the same failure again does not
  // until a save has succeeded.
  std::optional<QString> GameStarted(RecordCategory category, const QString& puzzle,
                                     const QDate& dailyDate = {});
  std::optional<QString> GameFinished(Finish finish, const SessionRecord& session,
                                      const QString& puzzle);
  std::optional<QString> GameAbandoned(const SessionRecord& session, const PuzzleState& state);
  std::optional<QString> GameRestored(RecordCategory category, const QString& puzzle,
                                      const SessionRecord& session);
  std::optional<QString> Reset();

 private:
  std::optional<QString> SaveIf(bool changed);

  QString path_;
  GameRecords records_;
  bool may_write_ = true;
  QString last_failure_;
};

}  // namespace norvane
