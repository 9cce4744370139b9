#include "files/records_file.h"

#include <QDateTime>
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
  if (info.isDir()) {
    *reason = QStringLiteral("it is a folder, not a file");
    return std::nullopt;
  }
  if (!info.isFile()) {
    *reason = info.exists() ? QStringLiteral("it is not a regular file")
                            : QStringLiteral("it is a link to nothing");
    return std::nullopt;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *reason = file.errorString();
    return std::nullopt;
  }
  const QByteArray bytes = file.read(kRecordsFileLimit + 1);
  if (file.error() != QFileDevice::NoError) {
    *reason = file.errorString();
    return std::nullopt;
  }
  if (bytes.size() > kRecordsFileLimit) {
    *reason = QStringLiteral("it is larger than %1 bytes").arg(kRecordsFileLimit);
    return std::nullopt;
  }
  return bytes;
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
  const qsizetype slash = iniPath.lastIndexOf(QLatin1Char('/'));
  return iniPath.left(slash + 1) + QStringLiteral("SuDoku.records");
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
  const QString stem = path + QStringLiteral(".damaged-") +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString aside = stem;
  for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n) {
    if (n > 1000) {
      *error = QStringLiteral("no free name beside it");
      return std::nullopt;
    }
    aside = stem + QStringLiteral("-%1").arg(n);
  }
  QFile file(path);
  if (!file.rename(aside)) {
    *error = file.errorString();
    return std::nullopt;
  }
  return aside;
}

}  // namespace norvane
