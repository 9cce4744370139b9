// Reading and writing settings of a settings file, and the file-existence test.
#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "files/ini_file.h"

namespace norvane {

// Files larger than this are not read as settings (every read gives its default) and are not
// rewritten: a stray huge file in the program's folder must not stall the start-up.
inline constexpr qint64 kMaxIniFileBytes = 1 << 20;

// The settings file at path, read once for several values: nothing when it cannot be read
// (missing, too large, unreadable, or anything that is not a regular file: a folder, a FIFO, a
// device, a broken link, which is not even opened).
std::optional<IniFile> ReadIniFile(const QString& path);

// The value of key in section of ini, at most size - 1 characters; def when ini is nothing or
// the section or the key is missing (def is cut the same way). size < 1 gives "".
QString IniValue(const std::optional<IniFile>& ini, const QString& section, const QString& key,
                 const QString& def, int size);

// IniValue of the file read afresh: ReadIniValue(s, k, d, n, f) = IniValue(ReadIniFile(f), ...).
QString ReadIniValue(const QString& section, const QString& key, const QString& def, int size,
                     const QString& file);

// Sets each key=value of values, in their order, into section of file (creating the file, the
// section and the keys as needed), and replaces the file once. Returns the reason, in words for
// the user, when the file was not written; nothing when it was. Something at the path that
// cannot be read as a settings file (too large, not a regular file, unreadable) is left as it
// is.
// A section named in after, when given and missing, is added (empty) first, so that section
// comes after it in the file.
using IniValues = std::vector<std::pair<QString, QString>>;
std::optional<QString> WriteIniValues(const QString& section, const IniValues& values,
                                      const QString& file, const QString& after = QString());

// WriteIniValues with one value: "1" when written, "0" when not.
QString WriteIniValue(const QString& section, const QString& key, const QString& value,
                      const QString& file);

// False for an empty path; otherwise whether anything is at the path: a file, a folder, a FIFO,
// a device or a symbolic link (even a broken one). The start-up takes it for an existing settings
// file, whose reads give the defaults when it cannot be read.
bool GetFileExist(const QString& path);

}  // namespace norvane
