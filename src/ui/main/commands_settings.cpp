// The settings dialog, opened from the toolbar.
#include <QCoreApplication>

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

}  // namespace norvane
