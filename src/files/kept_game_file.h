// The kept game's file: a small file beside the settings file that holds the game in progress
// between runs. Bytes only; what they mean is the puzzle model's business (game/kept_game.h).
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace norvane {

inline constexpr qint64 kKeptGameFileLimit = 64 * 1024;  // bytes; a larger file is not read

// The kept game's path: "SuDoku.game" in the folder of the settings file iniPath.
QString KeptGamePath(const QString& iniPath);

// Writes bytes to path through a temporary file that replaces the old file (if any) only once
// it is complete. On failure the old file stays as it was, no file is left behind, the result
// is false and *error (when error is not null) says why in plain words.
bool SaveKeptGameFile(const QString& path, const QByteArray& bytes, QString* error);

// The bytes of the file at path, or nullopt with the reason in *error (when not null): a missing
// or unreadable file, a folder or other file that is not a regular one (never opened, so reading
// never blocks), a file larger than kKeptGameFileLimit (read no further than one byte past it).
std::optional<QByteArray> LoadKeptGameFile(const QString& path, QString* error);

}  // namespace norvane
