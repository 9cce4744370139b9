// Start-up: the settings file beside the program (a portable copy) or in the user's configuration
// folder (an installed copy), or the first-run agreement; then the main window, which lives as
// long as the program.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include "app/termination.h"
#include "creation/creator.h"
#include "creation/random.h"
#include "engine/engine.h"
#include "files/language_option.h"
#include "files/startup.h"
#include "language/translations.h"
#include "ui/dialogs/startup_hooks.h"
#include "ui/main/frmsolver.h"

namespace {

// An installed copy is recognised by its AppStream metadata, which the installation puts at
// NORVANE_INSTALLED_MARKER relative to the program's folder; a build tree or a copied program
// folder has none.
bool HoldsInstalledProgram(const QString& folder) {
  return QFileInfo::exists(QDir(folder).filePath(QStringLiteral(NORVANE_INSTALLED_MARKER)));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The configuration folder becomes <XDG_CONFIG_HOME>/norvane.
  QCoreApplication::setApplicationName(QStringLiteral("norvane"));
  QGuiApplication::setDesktopFileName(QStringLiteral(NORVANE_APP_ID));

  // The desktop's language from the start (the first-run agreement speaks it); the user's choice
  // in the settings file, once it is known, wins.
  const QStringList desktopLanguages = QLocale::system().uiLanguages();
  const QString language = norvane::ChooseLanguage(QString(), desktopLanguages);
  norvane::InstallLanguage(language);

  const QString programFolder = QCoreApplication::applicationDirPath();
  const norvane::ProgramPlaces places = norvane::ChooseProgramPlaces(
      programFolder, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
      {norvane::CanCreateFileIn, HoldsInstalledProgram});
  const auto startup = norvane::RunStartup(places.SettingsFolder, norvane::MakeStartupHooks());
  if (!startup) return 0;
  const QString chosen =
      norvane::ChooseLanguage(norvane::ReadLanguageChoice(startup->IniPath), desktopLanguages);
  if (chosen != language) norvane::InstallLanguage(chosen);

  // The program's one engine, and the generator seeded from the clock as the window starts.
  norvane::Engine engine;
  norvane::Random random(norvane::Random::ClockSeed());
  norvane::Creator creator(engine, random);
  norvane::frmSOLVER window(engine, creator, startup->settings, [&creator] {
    creator.FillLevelTemplates();
    creator.InitLevelNames();
  });
  window.SetAppFolder(places.Portable ? startup->AppFolder : norvane::UserDocumentsFolder());
  window.SetIniPath(startup->IniPath);
  window.RestoreKeptGame();
  norvane::CloseWindowsOnTermination(&window);
  window.show();
  return app.exec();
}
