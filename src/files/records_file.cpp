#include "files/records_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "files/kept_game_file.h"

namespace norvane {

namespace {

QString Shown(const QString& path) {
  return QDir::toNativeSeparators(path);
}

// The file's bytes, or nullopt with the reason: a missing file gives nullopt and no reason.
// What is no regular file is never opened (a FIFO would block the read).
std::optional<QByteArray> ReadBytes(const QString& path, QString* reason) {
  const QFileInfo info(path);
  if (!info.exists() && !info.isSymLink()) return std::nullopt;
  if (!info.exists()) {
    *reason = QStringLiteral("it is a link to nothing");
    return std::nullopt;
  }
  return LoadSmallFile(path, kRecordsFileLimit, reason);
}

// The file is moved aside; the message says why and where it went.
RecordsFileLoad SetAside(const QString& path, const QString& what) {
  RecordsFileLoad load;
  QString error;
  const std::optional<QString> aside = SetRecordsFileAside(path, &error);
  const QString head = QStringLiteral("The statistics file \"%1\" %2.").arg(Shown(path), what);
  if (aside) {
    load.message = head + QStringLiteral(
                              " It was renamed to \"%1\" and the statistics start "
                              "afresh.")
                              .arg(Shown(*aside));
  } else {
    load.mayWrite = false;
    load.message = head + QStringLiteral(
                              " It could not be renamed (%1), so it is left as it is "
                              "and the statistics of this session will not be saved.")
                              .arg(error);
  }
  return load;
}

}  // namespace

QString RecordsPath(const QString& iniPath) {
  return FileBesideIni(iniPath, QStringLiteral("SuDoku.records"));
}

RecordsFileLoad LoadRecordsFile(const QString& path,
                                const std::function<bool(const QByteArray&)>& accept) {
  QString reason;
  std::optional<QByteArray> bytes = ReadBytes(path, &reason);
  if (!bytes) {
    if (reason.isEmpty()) return {};
    return SetAside(path, QStringLiteral("could not be read: %1").arg(reason));
  }
  if (!accept(*bytes)) {
    return SetAside(path, QStringLiteral("is damaged: it holds no statistics this program can "
                                         "read"));
  }
  RecordsFileLoad load;
  load.bytes = std::move(bytes);
  return load;
}

// The kept game's writer is the same safe write: a temporary file, checked and then renamed.
std::optional<QString> SaveRecordsFile(const QString& path, const QByteArray& bytes) {
  QString error;
  if (SaveKeptGameFile(path, bytes, &error)) return std::nullopt;
  return QStringLiteral("The statistics could not be saved to \"%1\": %2.").arg(Shown(path), error);
}

std::optional<QString> SetRecordsFileAside(const QString& path, QString* error) {
  return SetFileAside(path, QStringLiteral(".damaged"), error);
}

}  // namespace norvane
