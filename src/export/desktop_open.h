// Opening a file with the application the desktop has registered for its type.
#pragma once

#include <QString>

namespace norvane {

// Hands the file at path to the desktop's default application for its type and returns at
// once; the program keeps no link to the application.
//
// Where xdg-mime is on the PATH, the file's type and its default application are looked up the
// way xdg-open does (`xdg-mime query filetype`, `xdg-mime query default`, with the XDG_*
// variables of this process); false when no application is registered. The file is then
// handed to xdg-open, started detached (QDesktopServices when there is no xdg-open). Without
// xdg-mime, QDesktopServices decides alone. False as well when the launcher cannot be started.
// A true result means the launcher started, not that the application accepted the file.
bool OpenWithDefaultApplication(const QString& path);

}  // namespace norvane
