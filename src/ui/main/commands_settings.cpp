// The dialogs: the settings, opened from the toolbar, and the about box.
#include <QCoreApplication>

#include "ui/dialogs/aboutfrm.h"
#include "ui/dialogs/settingfrm.h"
#include "ui/main/commands.h"
#include "ui/main/grid_view.h"

namespace norvane {

void Commands::ShowSettings() {
  QCoreApplication::processEvents();
  SettingFrm dialog(
      view_.IniPath(), [this](const Settings& settings) { view_.ApplySettings(settings); },
      view_.DialogOwner());
  dialog.exec();
}

void Commands::ShowAbout() {
  Aboutfrm about(view_.DialogOwner());
  about.exec();
}

}  // namespace norvane
