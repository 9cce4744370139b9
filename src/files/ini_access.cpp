#include "files/ini_access.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "files/ini_file.h"

namespace norvane {
namespace {

// The file's text, or nothing when it cannot be read or is too large to be a settings file.
// Only a regular file is opened: opening a FIFO waits for a writer, and a device or a folder is
// no settings file. The text is read in pieces, so that no more memory is taken than the file
// holds.
std::optional<QByteArray> ReadSmallFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile() || info.size() > kMaxIniFileBytes) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray text;
  char piece[4096];
  while (text.size() <= kMaxIniFileBytes) {
    const qint64 count = file.read(piece, sizeof piece);
    if (count < 0) return std::nullopt;
    if (count == 0) return text;
    text.append(piece, static_cast<qsizetype>(count));
  }
  return std::nullopt;  // the file grew beyond the limit since its size was taken
}

}  // namespace

QString ReadIniValue(const QString& section, const QString& key, const QString& def, int size,
                     const QString& file) {
  if (size < 1) return QString();
  QString value = def;
  if (const auto text = ReadSmallFile(file)) {
    const auto found = IniFile::Parse(*text).Value(section.toLatin1(), key.toLatin1());
    if (found) value = QString::fromLatin1(*found);
  }
  return value.left(size - 1);
}

QString WriteIniValue(const QString& section, const QString& key, const QString& value,
                      const QString& file) {
  QByteArray text;
  if (GetFileExist(file)) {
    const auto existing = ReadSmallFile(file);
    if (!existing) return QStringLiteral("0");
    text = *existing;
  }
  IniFile ini = IniFile::Parse(text);
  ini.SetValue(section.toLatin1(), key.toLatin1(), value.toLatin1());
  QSaveFile out(file);
  out.setDirectWriteFallback(true);
  if (!out.open(QIODevice::WriteOnly)) return QStringLiteral("0");
  out.write(ini.Serialize());
  return out.commit() ? QStringLiteral("1") : QStringLiteral("0");
}

bool GetFileExist(const QString& path) {
  if (path.isEmpty()) return false;
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

}  // namespace norvane
