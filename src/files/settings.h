// The four display settings, their keys in the settings file and how they are read.
//
// Colours are RGB values as stored in the file: red in the lowest byte, green in the next,
// blue in the third, the top byte 0.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace norvane {

inline constexpr char kSettingsSection[] = "Setting";      // untranslated
inline constexpr char kSettingsFileName[] = "SuDoku.ini";  // untranslated

struct Settings {
  std::uint32_t SudBackCol = 16777215;  // grid box background: white
  std::uint32_t SudFontCol = 255;       // program-placed symbols: red
  std::uint32_t SudSqrCol = 12648447;   // cell background: pale yellow
  std::int16_t NoAlphaBlending = 0;     // 1: message boxes draw no blended shadow
};

// The folder text with one separator at its end ("/" stays "/").
QString AppFolderFrom(const QString& folder);

// The four settings read from an existing settings file, which is read once; each key that is
// missing, or whose value is not a decimal number in the key's range, takes its default.
// NoAlphaBlending is read with a buffer of three, so only its first two characters count.
Settings ReadSettings(const QString& iniPath);

// Writes the four settings as decimal text into the section "Setting" of iniPath, in the order
// SudBackCol, SudFontCol, SudSqrCol, NoAlphaBlending (where the keys are new), replacing the file
// once. Returns the reason in words for the user when the file was not written; nothing when it
// was.
std::optional<QString> WriteSettings(const Settings& settings, const QString& iniPath);

}  // namespace norvane
