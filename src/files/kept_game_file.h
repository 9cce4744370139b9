// The kept game's file: a small file beside the settings file that holds the game in progress
// between runs. Bytes only; what they mean is the puzzle model's business (game/kept_game.h).
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class QLockFile;

namespace norvane {

inline constexpr qint64 kKeptGameFileLimit = 64 * 1024;  // bytes; a larger file is not read

// The file called name in the folder of the settings file iniPath; the folder part stays as it
// was written ("SuDoku.ini" gives name alone, not "./name").
QString FileBesideIni(const QString& iniPath, const QString& name);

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
// The same for any small file, larger than limit bytes refused.
std::optional<QByteArray> LoadSmallFile(const QString& path, qint64 limit, QString* error);

// Moves the file at path aside, to a new name beside it that no file has yet
// ("SuDoku.game.unreadable-20261217-231500", then "-2", "-3" ... on the same second), so that
// the next keep does not overwrite it. Returns the new path, or nullopt with the reason in
// *error (when not null); the file then stays where it was.
std::optional<QString> SetKeptGameFileAside(const QString& path, QString* error);
// The same for any file, its new name path + mark + "-" + date and time (mark ".damaged": a
// file "SuDoku.records.damaged-20261217-231500").
std::optional<QString> SetFileAside(const QString& path, const QString& mark, QString* error);

// The claim of one window on the kept game at path, for as long as it lives: a lock file beside
// it ("SuDoku.game.lock"). A second claim while the first lives fails, in this process or
// another; a claim left by a process that has ended is taken over.
class KeptGameClaim {
 public:
  explicit KeptGameClaim(const QString& path);
  ~KeptGameClaim();
  KeptGameClaim(const KeptGameClaim&) = delete;
  KeptGameClaim& operator=(const KeptGameClaim&) = delete;

  bool Held() const { return held_; }
  QString LockPath() const { return lock_path_; }

 private:
  QString lock_path_;
  std::unique_ptr<QLockFile> lock_;
  bool held_ = false;
};

}  // namespace norvane
