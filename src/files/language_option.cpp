/*
 * Keeps the language code as one key of the settings file, through ReadIniValue and
 * WriteIniValues.
 */
#include "files/language_option.h"

#include "files/ini_access.h"
#include "files/settings.h"

namespace norvane {
namespace {

const QString kNameKey = QStringLiteral("Name");

}  // namespace

QString ReadLanguageChoice(const QString& iniPath) {
  // At most 15 characters are kept, cut before the trimming; a blank name becomes empty.
  return ReadIniValue(QString::fromLatin1(kLanguageSection), kNameKey, QString(), 16, iniPath)
      .trimmed();
}

std::optional<QString> WriteLanguageChoice(const QString& code, const QString& iniPath) {
  return WriteIniValues(QString::fromLatin1(kLanguageSection), {{kNameKey, code}}, iniPath,
                        QString::fromLatin1(kSettingsSection));
}

}  // namespace norvane
