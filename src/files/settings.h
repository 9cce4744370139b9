// The four display settings, their keys in the settings file and how they are read.
//
// Colours are RGB values as stored in the file: red in the lowest byte, green in the next,
// blue in the third, the top byte 0.
#pragma once

#include <QString>
#include <cstdint>

namespace norvane {

inline constexpr char kSettingsSection[] = "Setting";
inline constexpr char kSettingsFileName[] = "SuDoku.ini";

struct Settings {
  std::uint32_t SudBackCol = 16777215;  // grid box background: white
  std::uint32_t SudFontCol = 255;       // program-placed symbols: red
  std::uint32_t SudSqrCol = 12648447;   // cell background: pale yellow
  std::int16_t NoAlphaBlending = 0;     // 1: message boxes draw no blended shadow
};

// The folder text with one separator at its end ("/" stays "/").
QString AppFolderFrom(const QString& folder);

// The four settings read from an existing settings file; each key that is missing, or whose
// value is not a decimal number in the key's range, takes its default. NoAlphaBlending is read
// with a buffer of three, so only its first two characters count.
Settings ReadSettings(const QString& iniPath);

}  // namespace norvane
