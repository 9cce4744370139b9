/*
 * Converts the four display settings between decimal text in the settings file and typed values.
 * ReadSettings loads the file once and sends each value through ParseDecimal, which checks form
 * and range before any narrowing cast; a rejected value falls back to its default alone, leaving
 * the other keys unaffected. WriteSettings passes all four to one WriteIniValues call.
 */
#include "files/settings.h"

#include <QDir>
#include <optional>

#include "files/ini_access.h"

namespace norvane {
namespace {

constexpr int kColourReadLength = 255;
constexpr int kFlagReadLength = 3;

// A decimal integer with an optional sign and blanks around it, within [low, high].
std::optional<qlonglong> ParseDecimal(const QString& text, qlonglong low, qlonglong high) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return std::nullopt;
  for (int i = 0; i < trimmed.size(); ++i) {
    const QChar c = trimmed[i];
    // QChar::isDigit also accepts decimal digits of other scripts, hence the limit to codes below
    // 128. A sign is allowed only in first place, so "1-2" is refused.
    if (!(c.isDigit() && c.unicode() < 128) && !(i == 0 && (c == '-' || c == '+'))) {
      return std::nullopt;
    }
  }
  bool ok = false;
  const qlonglong value = trimmed.toLongLong(&ok);
  // A lone "+" or "-" passes the loop above, and a number too large for qlonglong does too; both
  // leave ok false here.
  if (!ok || value < low || value > high) return std::nullopt;
  return value;
}

std::uint32_t ReadColour(const std::optional<IniFile>& ini, const char* key, std::uint32_t def) {
  const QString text = IniValue(ini, QString::fromLatin1(kSettingsSection),
                                QString::fromLatin1(key), QString::number(def), kColourReadLength);
  // The upper bound keeps the top byte 0: 16777215 is accepted, while 16777216 or -1 gives def.
  return static_cast<std::uint32_t>(ParseDecimal(text, 0, 0xFFFFFF).value_or(def));
}

}  // namespace

QString AppFolderFrom(const QString& folder) {
  // Separators are made native first, so the test below recognises a final "/" on Windows too and
  // doesn't add a second one.
  QString result = QDir::toNativeSeparators(folder);
  if (!result.endsWith(QDir::separator())) result += QDir::separator();
  return result;
}

Settings ReadSettings(const QString& iniPath) {
  const std::optional<IniFile> ini = ReadIniFile(iniPath);
  const Settings defaults;
  Settings s;
  s.SudBackCol = ReadColour(ini, "SudBackCol", defaults.SudBackCol);  // untranslated
  s.SudFontCol = ReadColour(ini, "SudFontCol", defaults.SudFontCol);  // untranslated
  s.SudSqrCol = ReadColour(ini, "SudSqrCol", defaults.SudSqrCol);     // untranslated
  const QString flag =
      IniValue(ini, QString::fromLatin1(kSettingsSection), QStringLiteral("NoAlphaBlending"),
               QString::number(defaults.NoAlphaBlending), kFlagReadLength);
  // The range is exactly that of int16_t, so the cast can't change the value.
  s.NoAlphaBlending = static_cast<std::int16_t>(
      ParseDecimal(flag, -32768, 32767).value_or(defaults.NoAlphaBlending));
  return s;
}

std::optional<QString> WriteSettings(const Settings& settings, const QString& iniPath) {
  return WriteIniValues(
      QString::fromLatin1(kSettingsSection),
      {{QStringLiteral("SudBackCol"), QString::number(settings.SudBackCol)},
       {QStringLiteral("SudFontCol"), QString::number(settings.SudFontCol)},
       {QStringLiteral("SudSqrCol"), QString::number(settings.SudSqrCol)},
       {QStringLiteral("NoAlphaBlending"), QString::number(settings.NoAlphaBlending)}},
      iniPath);
}

}  // namespace norvane
