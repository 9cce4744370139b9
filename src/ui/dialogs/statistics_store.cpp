/*
 * Keeps a record in memory and its file in step. Load fills records_ and settles may_write_; each
 * later call hands its change to records_ and passes the returned flag to SaveIf, which does the
 * saving. Load has to come first: may_write_ starts as true, so a change made before it would be
 * saved without the games already in the file.
 */
#include "ui/dialogs/statistics_store.h"

#include <utility>

#include "files/records_file.h"
#include "game/record_text.h"

namespace norvane {

StatisticsStore::StatisticsStore(QString path, GameRecords::Clock now)
    : path_(std::move(path)), records_(std::move(now)) {}

std::optional<QString> StatisticsStore::Load() {
  std::optional<RecordsData> read;
  // The callback both judges the bytes and keeps the parsed record in read, so one parse serves
  // both needs.
  const RecordsFileLoad load = LoadRecordsFile(path_, [&read](const QByteArray& bytes) {
    read = ReadRecords(bytes);
    return read.has_value();
  });
  may_write_ = load.mayWrite;
  // Dereferencing read relies on the loader setting bytes only when the callback accepted them.
  records_.Replace(load.bytes ? std::move(*read) : RecordsData{});
  if (load.message.isEmpty()) return std::nullopt;
  return load.message;
}

std::optional<QString> StatisticsStore::GameStarted(RecordCategory category, const QString& puzzle,
                                                    const QDate& dailyDate) {
  return SaveIf(records_.GameStarted(category, puzzle, dailyDate));
}

std::optional<QString> StatisticsStore::GameFinished(Finish finish, const SessionRecord& session,
                                                     const QString& puzzle) {
  return SaveIf(records_.GameFinished(finish, session, puzzle));
}

std::optional<QString> StatisticsStore::GameAbandoned(const SessionRecord& session,
                                                      const PuzzleState& state) {
  return SaveIf(records_.GameAbandoned(session, state));
}

std::optional<QString> StatisticsStore::GameRestored(RecordCategory category, const QString& puzzle,
                                                     const SessionRecord& session) {
  return SaveIf(records_.GameRestored(category, puzzle, session));
}

std::optional<QString> StatisticsStore::Reset() {
  records_.Reset();
  // Passes true because a reset is saved whatever the record held before.
  return SaveIf(true);
}

std::optional<QString> StatisticsStore::SaveIf(bool changed) {
  if (!changed || !may_write_) return std::nullopt;
  std::optional<QString> failure = SaveRecordsFile(path_, WriteRecords(records_.Data()));
  if (!failure) {
    last_failure_.clear();
    return std::nullopt;
  }
  // Failures are compared by their text: the messages A, A, B, A in a row are returned as A,
  // nothing, B, A.
  if (*failure == last_failure_) return std::nullopt;
  last_failure_ = *failure;
  return failure;
}

}  // namespace norvane
