// The options of the Play menu that last from one run to the next, kept in their own section of
// the settings file, after the section of the four display settings and never among its keys:
//
//   [Setting]
//   SudBackCol=16777215 ...
//   [Play]
//   HighlightSameSymbol=1
//   HighlightUnits=1
//   ShowTime=0
//   ProtectGivens=0
//   GradedHints=0
#pragma once

#include <QString>
#include <optional>

namespace norvane {

inline constexpr char kPlaySection[] = "Play";  // untranslated

struct PlayOptions {
  bool HighlightSameSymbol = true;  // shade the cells that hold the focused cell's symbol
  bool HighlightUnits = true;       // tint the focused cell's row, column and block
  bool ShowTime = false;            // the time spent on the puzzle in the status strip
  bool ProtectGivens = false;       // the puzzle's givens refuse typing and erasing
  bool GradedHints = false;         // Hint names where to look, then the technique, then the hint
};

// The options from the settings file; a missing file, section or key, or a value other than 0 or
// 1, gives the default.
PlayOptions ReadPlayOptions(const QString& iniPath);

// Writes the options into the section "Play" (adding an empty section "Setting" first when the
// file has none, so that "Play" follows it). Returns the reason in words when the file was not
// written; nothing when it was.
std::optional<QString> WritePlayOptions(const PlayOptions& options, const QString& iniPath);

}  // namespace norvane
