// Where new puzzles come from, kept from one run to the next in a section of its own of the
// settings file, never among the keys of the display settings:
//
//   [Setting]
//   SudBackCol=16777215 ...
//   [Create]
//   Source=collection        (or fresh)
//
// "collection": Create New and the booklet take a puzzle of the built-in level tables, shuffled.
// "fresh": they make a new puzzle from a random full grid, rated to the level asked.
#pragma once

#include <QString>
#include <optional>

namespace norvane {

inline constexpr char kCreateSection[] = "Create";  // untranslated

enum class PuzzleSource { kCollection, kFresh };

struct CreationOptions {
  PuzzleSource Source = PuzzleSource::kCollection;
};

// The options from the settings file; a missing file, section or key, or a value that is
// neither "collection" nor "fresh", gives the default.
CreationOptions ReadCreationOptions(const QString& iniPath);

// Writes the options into the section "Create" (adding an empty section "Setting" first when the
// file has none, so that "Create" follows it). Returns the reason in words when the file was not
// written; nothing when it was.
std::optional<QString> WriteCreationOptions(const CreationOptions& options, const QString& iniPath);

}  // namespace norvane
