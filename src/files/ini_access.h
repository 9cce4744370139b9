// Reading and writing one setting of a settings file, and the file-existence test.
#pragma once

#include <QString>

namespace norvane {

// Files larger than this are not read as settings (every read gives its default) and are not
// rewritten: a stray huge file in the program's folder must not stall the start-up.
inline constexpr qint64 kMaxIniFileBytes = 1 << 20;

// The value of key in section of file, at most size - 1 characters; def when the file, the
// section or the key is missing (def is cut the same way). size < 1 gives "". Anything at the
// path that is not a regular file (a folder, a FIFO, a device, a broken link) counts as a file
// that cannot be read: def, at once, without opening it.
QString ReadIniValue(const QString& section, const QString& key, const QString& def, int size,
                     const QString& file);

// Writes key=value into section of file, creating the file, the section and the key as needed.
// Returns "1" when written, "0" when not. Something at the path that cannot be read as a
// settings file (too large, not a regular file, unreadable) is left as it is: "0".
QString WriteIniValue(const QString& section, const QString& key, const QString& value,
                      const QString& file);

// False for an empty path; otherwise whether anything is at the path: a file, a folder, a FIFO,
// a device or a symbolic link (even a broken one). The start-up takes it for an existing settings
// file, whose reads give the defaults when it cannot be read.
bool GetFileExist(const QString& path);

}  // namespace norvane
