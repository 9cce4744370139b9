#include "files/ini_access.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "files/ini_file.h"

namespace norvane {
namespace {

// The file's text, or nothing when it cannot be read or is too large to be a settings file.
std::optional<QByteArray> ReadSmallFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  if (file.size() > kMaxIniFileBytes) return std::nullopt;
  QByteArray text = file.read(kMaxIniFileBytes + 1);
  if (text.size() > kMaxIniFileBytes) return std::nullopt;  // a device that grew or lied
  return text;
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
  if (QFileInfo::exists(file)) {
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
  return info.exists() && !info.isDir();
}

}  // namespace norvane
