/*
 * Fills a StartupHooks with two lambdas: one runs the licence dialog and returns true only if it
 * was accepted, the other shows the given text without an owner window.
 */
#include "ui/dialogs/startup_hooks.h"

#include <QCoreApplication>

#include "ui/dialogs/eulafrm.h"
#include "ui/msgbox/platform_box.h"

namespace norvane {

StartupHooks MakeStartupHooks() {
  StartupHooks hooks;
  hooks.ShowAgreement = [] {
    EULAfrm dialog;
    return dialog.exec() == QDialog::Accepted;
  };
  hooks.ShowMissingIni = [](const QString& text) {
    ShowPlatformBox(nullptr, {text, QCoreApplication::translate("StartupHooks", "Missing ini file"),
                              BoxIcon::Exclamation});
  };
  return hooks;
}

}  // namespace norvane
