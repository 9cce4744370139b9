/*
 * Turns the puzzle source into one word in the settings file and back, through ReadIniValue and
 * WriteIniValues; both directions share the key and the words below.
 */
#include "files/creation_options.h"

#include "files/ini_access.h"
#include "files/settings.h"

namespace norvane {
namespace {

constexpr char kSourceKey[] = "Source";       // untranslated
constexpr char kCollection[] = "collection";  // untranslated
constexpr char kFresh[] = "fresh";            // untranslated
// Counts one place more than is kept: IniValue cuts the value to 31 characters.
constexpr int kLongestValue = 32;

}  // namespace

CreationOptions ReadCreationOptions(const QString& iniPath) {
  CreationOptions options;
  const QString source =
      ReadIniValue(QString::fromLatin1(kCreateSection), QString::fromLatin1(kSourceKey),
                   QString::fromLatin1(kCollection), kLongestValue, iniPath)
          .trimmed();
  // Only this word, whatever its case, changes the default; a misspelt, cut or missing value
  // leaves kCollection standing.
  if (source.compare(QLatin1String(kFresh), Qt::CaseInsensitive) == 0)
    options.Source = PuzzleSource::kFresh;
  return options;
}

std::optional<QString> WriteCreationOptions(const CreationOptions& options,
                                            const QString& iniPath) {
  const char* source = options.Source == PuzzleSource::kFresh ? kFresh : kCollection;
  return WriteIniValues(QString::fromLatin1(kCreateSection),
                        {{QString::fromLatin1(kSourceKey), QString::fromLatin1(source)}}, iniPath,
                        QString::fromLatin1(kSettingsSection));
}

}  // namespace norvane
