// Reading and writing one setting of a settings file, and the file-existence test.
#pragma once

#include <QString>

namespace norvane {

// Files larger than this are not read as settings (every read gives its default) and are not
// rewritten: a stray huge file in the program's folder must not stall the start-up.
inline constexpr qint64 kMaxIniFileBytes = 1 << 20;

// The value of key in section of file, at most size - 1 characters; def when the file, the
// section or the key is missing (def is cut the same way). size < 1 gives "".
QString ReadIniValue(const QString& section, const QString& key, const QString& def, int size,
                     const QString& file);

// Writes key=value into section of file, creating the file, the section and the key as needed.
// Returns "1" when written, "0" when not.
QString WriteIniValue(const QString& section, const QString& key, const QString& value,
                      const QString& file);

// False for an empty path or a folder; otherwise whether the file exists.
bool GetFileExist(const QString& path);

}  // namespace norvane
