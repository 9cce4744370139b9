#include "files/records_file.h"

#include <QCoreApplication>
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
    *reason = QCoreApplication::translate("RecordsFile", "it is a link to nothing");
    return std::nullopt;
  }
  return LoadSmallFile(path, kRecordsFileLimit, reason);
}

// The file is moved aside; the message says why and where it went.
RecordsFileLoad SetAside(const QString& path, const QString& what) {
  RecordsFileLoad load;
  QString error;
  const std::optional<QString> aside = SetRecordsFileAside(path, &error);
  if (aside) {
    //: %1 and %3 are file paths; %2 says what is wrong with the file, such as "could not be
    //: read: ..." or "is damaged: ...".
    load.message = QCoreApplication::translate("RecordsFile",
                                               "The statistics file \"%1\" %2. It was renamed to "
                                               "\"%3\" and the statistics start afresh.")
                       .arg(Shown(path), what, Shown(*aside));
  } else {
    load.mayWrite = false;
    //: %1 is a file path; %2 says what is wrong with the file, such as "could not be read:
    //: ..." or "is damaged: ..."; %3 is why it could not be renamed.
    load.message = QCoreApplication::translate(
                       "RecordsFile",
                       "The statistics file \"%1\" %2. It could not be renamed (%3), so it is left "
                       "as it is and the statistics of this session will not be saved.")
                       .arg(Shown(path), what, error);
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
    //: Completes "The statistics file ... %2."; %1 is the reason.
    return SetAside(
        path, QCoreApplication::translate("RecordsFile", "could not be read: %1").arg(reason));
  }
  if (!accept(*bytes)) {
    //: Completes "The statistics file ... %2.".
    return SetAside(
        path, QCoreApplication::translate("RecordsFile",
                                          "is damaged: it holds no statistics this program can "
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
  //: %1 is a file path, %2 the reason.
  return QCoreApplication::translate("RecordsFile",
                                     "The statistics could not be saved to \"%1\": %2.")
      .arg(Shown(path), error);
}

std::optional<QString> SetRecordsFileAside(const QString& path, QString* error) {
  return SetFileAside(path, QStringLiteral(".damaged"), error);
}

}  // namespace norvane
