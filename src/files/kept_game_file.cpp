#include "files/kept_game_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

namespace norvane {

namespace {

void Tell(QString* error, const QString& reason) {
  if (error != nullptr) *error = reason;
}

}  // namespace

QString KeptGamePath(const QString& iniPath) {
  return FileBesideIni(iniPath, QStringLiteral("SuDoku.game"));
}

QString FileBesideIni(const QString& iniPath, const QString& name) {
  const qsizetype slash = iniPath.lastIndexOf(QLatin1Char('/'));
  return iniPath.left(slash + 1) + name;
}

bool SaveKeptGameFile(const QString& path, const QByteArray& bytes, QString* error) {
  // commit() misses a write that fell short without an error (a full disk, a file size limit),
  // so the count is checked here and such a file is discarded.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    Tell(error, file.errorString());
    return false;
  }
  const qint64 written = file.write(bytes);
  if (written != bytes.size()) {
    Tell(error, written < 0 ? file.errorString()
                            : QCoreApplication::translate(
                                  "KeptGameFile", "only %1 of its %2 bytes could be written")
                                  .arg(written)
                                  .arg(bytes.size()));
    file.cancelWriting();
    file.commit();  // discards the temporary file
    return false;
  }
  if (!file.commit()) {
    Tell(error, file.errorString());
    return false;
  }
  return true;
}

std::optional<QByteArray> LoadKeptGameFile(const QString& path, QString* error) {
  return LoadSmallFile(path, kKeptGameFileLimit, error);
}

std::optional<QByteArray> LoadSmallFile(const QString& path, qint64 limit, QString* error) {
  // Opening a FIFO or a device for reading may wait for a writer forever: refuse them unopened.
  const QFileInfo info(path);
  if (info.isDir()) {
    Tell(error, QCoreApplication::translate("KeptGameFile", "it is a folder, not a file"));
    return std::nullopt;
  }
  if (info.exists() && !info.isFile()) {
    Tell(error, QCoreApplication::translate("KeptGameFile", "it is not a regular file"));
    return std::nullopt;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    Tell(error, file.errorString());
    return std::nullopt;
  }
  const QByteArray bytes = file.read(limit + 1);
  if (file.error() != QFileDevice::NoError) {
    Tell(error, file.errorString());
    return std::nullopt;
  }
  if (bytes.size() > limit) {
    Tell(error,
         QCoreApplication::translate("KeptGameFile", "it is larger than %1 bytes").arg(limit));
    return std::nullopt;
  }
  return bytes;
}

std::optional<QString> SetKeptGameFileAside(const QString& path, QString* error) {
  return SetFileAside(path, QStringLiteral(".unreadable"), error);
}

std::optional<QString> SetFileAside(const QString& path, const QString& mark, QString* error) {
  const QString stem = path + mark + QStringLiteral("-") +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString aside = stem;
  for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n) {
    if (n > 1000) {
      Tell(error, QCoreApplication::translate("KeptGameFile", "no free name beside it"));
      return std::nullopt;
    }
    aside = stem + QStringLiteral("-%1").arg(n);
  }
  QFile file(path);
  if (!file.rename(aside)) {
    Tell(error, file.errorString());
    return std::nullopt;
  }
  return aside;
}

// A claim lasts as long as its window, so it never goes stale by age: only when its process has
// ended.
KeptGameClaim::KeptGameClaim(const QString& path)
    : lock_path_(path + QStringLiteral(".lock")), lock_(std::make_unique<QLockFile>(lock_path_)) {
  lock_->setStaleLockTime(0);
  held_ = lock_->tryLock(0);
}

KeptGameClaim::~KeptGameClaim() = default;

}  // namespace norvane
