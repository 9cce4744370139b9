// The settings file reader and writer on arbitrary bytes:
//  - a parse keeps the text byte for byte;
//  - setting the four keys the way the settings dialog does makes each of them read back, from
//    memory, from the rewritten text and through the file;
//  - the settings read from any file are within their ranges.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <array>
#include <cstddef>
#include <cstdint>

#include "files/ini_access.h"
#include "files/ini_file.h"
#include "files/settings.h"
#include "fuzz_check.h"

namespace {

struct Entry {
  const char* key;
  const char* value;
};

// The keys in the settings dialog's order, each with a value in its range.
constexpr std::array<Entry, 4> kWritten = {{{"SudBackCol", "0"},
                                            {"SudFontCol", "16777215"},
                                            {"SudSqrCol", "65280"},
                                            {"NoAlphaBlending", "1"}}};

// A settings file of this process, in a folder that goes away with the process: in /dev/shm
// where there is one, since rewriting a file again and again on a disk waits for the disk.
const QString& ScratchPath() {
  static const QString folder =
      QFileInfo(QStringLiteral("/dev/shm")).isDir() ? QStringLiteral("/dev/shm") : QDir::tempPath();
  static QTemporaryDir dir(folder + QStringLiteral("/norvane-fuzz-XXXXXX"));
  static const QString path = dir.filePath(QStringLiteral("SuDoku.ini"));
  return path;
}

// Returns the text with the four keys set.
QByteArray CheckInMemory(const QByteArray& text) {
  norvane::IniFile ini = norvane::IniFile::Parse(text);
  FUZZ_CHECK(ini.Serialize() == text);

  for (const Entry& entry : kWritten)
    ini.SetValue(norvane::kSettingsSection, entry.key, entry.value);
  const QByteArray written = ini.Serialize();
  const norvane::IniFile reread = norvane::IniFile::Parse(written);
  for (const Entry& entry : kWritten) {
    FUZZ_CHECK(ini.Value(norvane::kSettingsSection, entry.key) == QByteArray(entry.value));
    FUZZ_CHECK(reread.Value(norvane::kSettingsSection, entry.key) == QByteArray(entry.value));
  }
  return written;
}

norvane::Settings ReadThroughTheFile(const QByteArray& text) {
  const QString& path = ScratchPath();
  {
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(text) == text.size());
  }
  return norvane::ReadSettings(path);
}

void CheckThroughTheFile(const QByteArray& text, const QByteArray& written) {
  const norvane::Settings read = ReadThroughTheFile(text);
  FUZZ_CHECK(read.SudBackCol <= 0xFFFFFFu && read.SudFontCol <= 0xFFFFFFu &&
             read.SudSqrCol <= 0xFFFFFFu);
  if (written.size() > norvane::kMaxIniFileBytes) return;  // too large to be a settings file

  const norvane::Settings reread = ReadThroughTheFile(written);
  FUZZ_CHECK(reread.SudBackCol == 0u);
  FUZZ_CHECK(reread.SudFontCol == 16777215u);
  FUZZ_CHECK(reread.SudSqrCol == 65280u);
  FUZZ_CHECK(reread.NoAlphaBlending == 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  CheckThroughTheFile(text, CheckInMemory(text));
  return 0;
}
