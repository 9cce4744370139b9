// The record of games' file: "SuDoku.records" beside the settings file. Bytes only; what they
// mean is the game layer's business (game/record_text.h). Every failure comes back as a
// message for the player that names the file and says what happened.
//
//   missing file ------------------------> no record, no message
//   read, and accept() takes the bytes --> the bytes
//   unreadable, or accept() refuses ----> renamed aside ("SuDoku.records.damaged-20261218-0415
//                                          00"), no record, a message; when it cannot be moved,
//                                          MayWrite is false: saving would overwrite it
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace norvane {

inline constexpr qint64 kRecordsFileLimit = 1024 * 1024;  // bytes; a larger file is not read

// "SuDoku.records" in the folder of the settings file iniPath.
QString RecordsPath(const QString& iniPath);

struct RecordsFileLoad {
  std::optional<QByteArray> bytes;  // the accepted bytes; nullopt: start with an empty record
  QString message;                  // for the player; empty when there is nothing to tell
  bool mayWrite = true;  // false: a damaged file is still at the path and must not be replaced
};

// Reads the file at path; accept tells whether its bytes hold a record.
RecordsFileLoad LoadRecordsFile(const QString& path,
                                const std::function<bool(const QByteArray&)>& accept);

// Writes bytes to path through a temporary file that replaces the old file only once complete:
// never a half-written file. Nullopt when written; otherwise the message for the player, naming
// the file and the reason (the old file then stays as it was).
std::optional<QString> SaveRecordsFile(const QString& path, const QByteArray& bytes);

// Moves the file at path to a new name beside it that no file has yet
// ("<name>.damaged-YYYYMMDD-HHMMSS", then "-2", "-3" ... within one second). Returns the new
// path, or nullopt with the reason in *error.
std::optional<QString> SetRecordsFileAside(const QString& path, QString* error);

}  // namespace norvane
