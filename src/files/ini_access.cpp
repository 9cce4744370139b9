#include "files/ini_access.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace norvane {
namespace {

// The file's text, or the reason it cannot be read as a settings file. Only a regular file is
// opened: opening a FIFO waits for a writer, and a device or a folder is no settings file. The
// text is read in pieces, so that no more memory is taken than the file holds.
struct FileText {
  std::optional<QByteArray> text;
  QString error;
};

FileText ReadSmallFile(const QString& path) {
  const QFileInfo info(path);
  if (info.isDir())
    return {std::nullopt,
            QCoreApplication::translate("SettingsFile", "It is a folder, not a file.")};
  if (!info.isFile())
    return {std::nullopt, QCoreApplication::translate("SettingsFile", "It is not a regular file.")};
  const QString tooLarge =
      QCoreApplication::translate("SettingsFile", "It is too large to be a settings file.");
  if (info.size() > kMaxIniFileBytes) return {std::nullopt, tooLarge};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {std::nullopt, file.errorString()};
  QByteArray text;
  char piece[4096];
  while (text.size() <= kMaxIniFileBytes) {
    const qint64 count = file.read(piece, sizeof piece);
    if (count < 0) return {std::nullopt, file.errorString()};
    if (count == 0) return {text, QString()};
    text.append(piece, static_cast<qsizetype>(count));
  }
  return {std::nullopt, tooLarge};  // the file grew beyond the limit since its size was taken
}

}  // namespace

std::optional<IniFile> ReadIniFile(const QString& path) {
  const FileText read = ReadSmallFile(path);
  if (!read.text) return std::nullopt;
  return IniFile::Parse(*read.text);
}

QString IniValue(const std::optional<IniFile>& ini, const QString& section, const QString& key,
                 const QString& def, int size) {
  if (size < 1) return QString();
  QString value = def;
  if (ini) {
    const auto found = ini->Value(section.toLatin1(), key.toLatin1());
    if (found) value = QString::fromLatin1(*found);
  }
  return value.left(size - 1);
}

QString ReadIniValue(const QString& section, const QString& key, const QString& def, int size,
                     const QString& file) {
  return IniValue(ReadIniFile(file), section, key, def, size);
}

std::optional<QString> WriteIniValues(const QString& section, const IniValues& values,
                                      const QString& file, const QString& after) {
  QByteArray text;
  if (GetFileExist(file)) {
    const FileText existing = ReadSmallFile(file);
    if (!existing.text) return existing.error;
    text = *existing.text;
  }
  IniFile ini = IniFile::Parse(text);
  if (!after.isEmpty()) ini.AddSection(after.toLatin1());
  for (const auto& [key, value] : values)
    ini.SetValue(section.toLatin1(), key.toLatin1(), value.toLatin1());
  QSaveFile out(file);
  out.setDirectWriteFallback(true);
  if (!out.open(QIODevice::WriteOnly)) return out.errorString();
  out.write(ini.Serialize());
  if (!out.commit()) return out.errorString();
  return std::nullopt;
}

QString WriteIniValue(const QString& section, const QString& key, const QString& value,
                      const QString& file) {
  const bool written = !WriteIniValues(section, {{key, value}}, file);
  return written ? QStringLiteral("1") : QStringLiteral("0");
}

bool GetFileExist(const QString& path) {
  if (path.isEmpty()) return false;
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

}  // namespace norvane
