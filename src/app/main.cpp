// Start-up: the settings file in the program's folder (or the first-run agreement), then the
// main window, which lives as long as the program.
#include <QApplication>

#include "creation/creator.h"
#include "creation/random.h"
#include "engine/engine.h"
#include "files/startup.h"
#include "ui/dialogs/startup_hooks.h"
#include "ui/main/frmsolver.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const auto startup =
      norvane::RunStartup(QCoreApplication::applicationDirPath(), norvane::MakeStartupHooks());
  if (!startup) return 0;

  // The program's one engine, and the generator seeded from the clock as the window starts.
  norvane::Engine engine;
  norvane::Random random(norvane::Random::ClockSeed());
  norvane::Creator creator(engine, random);
  norvane::frmSOLVER window(engine, creator, startup->settings, [&creator] {
    creator.FillLevelTemplates();
    creator.InitLevelNames();
  });
  window.SetAppFolder(startup->AppFolder);
  window.SetIniPath(startup->IniPath);
  window.show();
  return app.exec();
}
