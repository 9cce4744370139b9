// The language the user chose for the program, kept in a section of its own of the settings file,
// after the section of the display settings and never among its keys:
//
//   [Setting]
//   SudBackCol=16777215 ...
//   [Language]
//   Name=de
//
// An empty name (or none) means the language of the desktop.
#pragma once

#include <QString>
#include <optional>

namespace norvane {

inline constexpr char kLanguageSection[] = "Language";  // untranslated

// The chosen language's code ("en", "de", ...) as written; "" when the file, the section or the
// key is missing. The caller decides whether it knows the code.
QString ReadLanguageChoice(const QString& iniPath);

// Writes Name=code into the section "Language". Returns the reason in words when the file was
// not written; nothing when it was.
std::optional<QString> WriteLanguageChoice(const QString& code, const QString& iniPath);

}  // namespace norvane
