// The folder for files the program writes for other programs to open.
#pragma once

#include <QString>

namespace norvane {

// Qt's temporary folder ($TMPDIR, else the system's). When $TMPDIR names something that is no
// folder, Qt's path comes back empty, and the system's temporary folder ("/tmp") takes its
// place: a file must never land in the working folder unasked. Never empty.
QString TemporaryFolder();

}  // namespace norvane
