#include "files/startup.h"

#include <QCoreApplication>
#include <QFile>

#include "files/ini_access.h"

namespace norvane {
namespace {

void CreateEmptyFile(const QString& path) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) file.close();
}

}  // namespace

QString MissingIniText(const QString& iniPath) {
  return QStringLiteral("Norvane failed to create the file ") + iniPath + QLatin1Char('\n') +
         QStringLiteral(
             "This file is required by the program for saving settings and registration "
             "information") +
         QLatin1Char('\n') +
         QStringLiteral(
             "Please create an empty text file and save it as SuDoku.ini in the applications "
             "folder then restart the program.");
}

std::optional<StartupResult> RunStartup(const QString& folder, const StartupHooks& hooks) {
  StartupResult result;
  result.AppFolder = AppFolderFrom(folder);
  result.IniPath = result.AppFolder + QString::fromLatin1(kSettingsFileName);

  if (GetFileExist(result.IniPath)) {
    result.settings = ReadSettings(result.IniPath);
    return result;
  }
  if (!hooks.ShowAgreement()) return std::nullopt;
  CreateEmptyFile(result.IniPath);
  QCoreApplication::processEvents();
  if (!GetFileExist(result.IniPath)) {
    hooks.ShowMissingIni(MissingIniText(result.IniPath));
    return std::nullopt;
  }
  result.settings = Settings{};
  return result;
}

}  // namespace norvane
