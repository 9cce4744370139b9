/*
 * Maps the five play options to "1" or "0" text in the settings file and back. Reading parses the
 * file once and passes that one parsed result through ReadFlag for each option; writing turns each
 * flag into text and hands all five pairs to a single WriteIniValues call. The key names are
 * spelled out separately in both directions, so a renamed key has to change in both or a saved
 * choice is no longer found.
 */
#include "files/play_options.h"

#include "files/ini_access.h"
#include "files/settings.h"

namespace norvane {
namespace {

bool ReadFlag(const std::optional<IniFile>& ini, const char* key, bool def) {
  // The default goes in as text, so an absent key comes back as "1" or "0" and parses like a
  // stored value. Blanks around the value are dropped: " 1 " is true, while "01" or "yes" matches
  // neither test and gives def.
  const QString text = IniValue(ini, QString::fromLatin1(kPlaySection), QString::fromLatin1(key),
                                def ? QStringLiteral("1") : QStringLiteral("0"), 8)
                           .trimmed();
  if (text == QLatin1String("1")) return true;
  if (text == QLatin1String("0")) return false;
  return def;
}

QString Flag(bool on) {
  return on ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

PlayOptions ReadPlayOptions(const QString& iniPath) {
  const std::optional<IniFile> ini = ReadIniFile(iniPath);
  // A fresh PlayOptions supplies the fallbacks, so the defaults are set only by the member
  // initialisers in the header.
  const PlayOptions defaults;
  PlayOptions options;
  options.HighlightSameSymbol =
      ReadFlag(ini, "HighlightSameSymbol", defaults.HighlightSameSymbol);  // untranslated
  options.HighlightUnits =
      ReadFlag(ini, "HighlightUnits", defaults.HighlightUnits);                    // untranslated
  options.ShowTime = ReadFlag(ini, "ShowTime", defaults.ShowTime);                 // untranslated
  options.ProtectGivens = ReadFlag(ini, "ProtectGivens", defaults.ProtectGivens);  // untranslated
  options.GradedHints = ReadFlag(ini, "GradedHints", defaults.GradedHints);        // untranslated
  return options;
}

std::optional<QString> WritePlayOptions(const PlayOptions& options, const QString& iniPath) {
  return WriteIniValues(QString::fromLatin1(kPlaySection),
                        {{QStringLiteral("HighlightSameSymbol"), Flag(options.HighlightSameSymbol)},
                         {QStringLiteral("HighlightUnits"), Flag(options.HighlightUnits)},
                         {QStringLiteral("ShowTime"), Flag(options.ShowTime)},
                         {QStringLiteral("ProtectGivens"), Flag(options.ProtectGivens)},
                         {QStringLiteral("GradedHints"), Flag(options.GradedHints)}},
                        iniPath, QString::fromLatin1(kSettingsSection));
}

}  // namespace norvane
