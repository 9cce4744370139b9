// The start-up sequence: find the settings file in the program's folder and read it, or, on the
// first run, have the agreement accepted and create the file empty.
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

// The text of the "Missing ini file" message for iniPath.
QString MissingIniText(const QString& iniPath);

// Runs the sequence for the program in folder. Nothing means the program ends here: the
// agreement was declined (no file is created) or the file could not be created (after the
// message). Otherwise the main window comes next.
std::optional<StartupResult> RunStartup(const QString& folder, const StartupHooks& hooks);

}  // namespace norvane
