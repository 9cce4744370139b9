// The start-up sequence: choose the folder of the settings file, find the file there and read
// it, or, on the first run, have the agreement accepted and create the file empty.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "files/settings.h"

namespace norvane {

struct StartupHooks {
  std::function<bool()> ShowAgreement;                      // true: the user accepted
  std::function<void(const QString& text)> ShowMissingIni;  // the "Missing ini file" message
};

struct StartupResult {
  QString AppFolder;
  QString IniPath;
  Settings settings;
};

// What the choice of the settings folder asks about a folder; tests answer in place of the file
// system (as root every folder is writable).
struct FolderProbe {
  std::function<bool(const QString& folder)> CanWrite;     // a file can be created in folder
  std::function<bool(const QString& folder)> IsInstalled;  // folder holds an installed program
};

// Where the settings file lives and where the file dialogs start.
struct ProgramPlaces {
  QString SettingsFolder;  // the folder handed to RunStartup
  bool Portable = false;   // SettingsFolder is the program's folder
};

// Whether a file can be created in folder, found by creating a temporary file there (unnamed
// where the file system allows it, else removed again at once): the permission bits do not
// tell, as root writes anyway and a read-only mount refuses what they allow. False for a
// folder that does not exist.
bool CanCreateFileIn(const QString& folder);

// The settings folder for the program in programFolder. Portable (programFolder) when that
// folder already holds the settings file, or when it is writable and not an installed
// program's folder; otherwise configFolder, created with its parents when missing (a failure
// to create it is left to RunStartup, which then cannot create the file either). The probe is
// asked only as far as the answer needs it: IsInstalled before CanWrite.
ProgramPlaces ChooseProgramPlaces(const QString& programFolder, const QString& configFolder,
                                  const FolderProbe& probe);

// Where the file dialogs of an installed (not portable) program start: the user's documents
// folder, or the home folder when the documents folder does not exist.
QString UserDocumentsFolder();

// The text of the "Missing ini file" message for iniPath.
QString MissingIniText(const QString& iniPath);

// Runs the sequence with the settings file in folder. Nothing means the program ends here: the
// agreement was declined (no file is created) or the file could not be created (after the
// message). Otherwise the main window comes next.
std::optional<StartupResult> RunStartup(const QString& folder, const StartupHooks& hooks);

}  // namespace norvane
