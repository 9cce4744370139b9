/*
 * Decides which folder holds the settings file and makes sure the file exists before the program
 * goes on. ChooseProgramPlaces picks the folder, asking the probe only when no settings file lies
 * beside the program, and RunStartup then works in the folder it is given. There the file's
 * presence decides the path: an existing file is read at once, a missing one leads through the
 * agreement to its creation.
 */
#include "files/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "files/ini_access.h"

namespace norvane {
namespace {

void CreateEmptyFile(const QString& path) {
  QFile file(path);
  // NewOnly makes the open fail when the file already exists, so existing settings are never
  // truncated. A failure isn't reported here; RunStartup notices it by looking for the file again.
  if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) file.close();
}

}  // namespace

bool CanCreateFileIn(const QString& folder) {
  if (!QFileInfo(folder).isDir()) return false;
  QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-probe-XXXXXX")));
  return probe.open();  // gone again when probe goes out of scope
}

ProgramPlaces ChooseProgramPlaces(const QString& programFolder, const QString& configFolder,
                                  const FolderProbe& probe) {
  const QString iniBesideProgram =
      AppFolderFrom(programFolder) + QString::fromLatin1(kSettingsFileName);
  // An existing file wins before the probe is asked, so it is used even in an installed or
  // read-only folder.
  if (GetFileExist(iniBesideProgram)) return {programFolder, true};
  if (!probe.IsInstalled(programFolder) && probe.CanWrite(programFolder)) {
    return {programFolder, true};
  }
  QDir().mkpath(configFolder);
  return {configFolder, false};
}

QString UserDocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // writableLocation can name a folder that doesn't exist, so its presence is checked separately.
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

QString MissingIniText(const QString& iniPath) {
  return QCoreApplication::translate("Startup", "Norvane failed to create the file %1")
             .arg(iniPath) +
         QLatin1Char('\n') +
         QCoreApplication::translate("Startup",
                                     "This file is required by the program for saving settings "
                                     "and registration information") +
         QLatin1Char('\n') +
         QCoreApplication::translate("Startup",
                                     "Please create an empty text file and save it as SuDoku.ini "
                                     "in the applications folder then restart the program.");
}

std::optional<StartupResult> RunStartup(const QString& folder, const StartupHooks& hooks) {
  StartupResult result;
  result.AppFolder = AppFolderFrom(folder);
  result.IniPath = result.AppFolder + QString::fromLatin1(kSettingsFileName);

  if (GetFileExist(result.IniPath)) {
    result.settings = ReadSettings(result.IniPath);
    return result;
  }
  // Declining returns before the file is created, so the next start in this folder asks again;
  // once the file exists, the agreement is skipped.
  if (!hooks.ShowAgreement()) return std::nullopt;
  CreateEmptyFile(result.IniPath);
  QCoreApplication::processEvents();
  if (!GetFileExist(result.IniPath)) {
    hooks.ShowMissingIni(MissingIniText(result.IniPath));
    return std::nullopt;
  }
  // The file was just created empty, so the defaults are taken without reading it.
  result.settings = Settings{};
  return result;
}

}  // namespace norvane
