// Writes the program's icon, drawn by the program's own code, as a PNG file:
//   norvane-make-icon SIZE FILE
// SIZE is the width and height in pixels (16 to 1024). Exit status 0 when the file was written.
// Needs a Qt platform for the fonts; the build runs it with QT_QPA_PLATFORM=offscreen.
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "graphics/toolbar_images.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  bool ok = false;
  const int size = args.size() == 3 ? args.at(1).toInt(&ok) : 0;
  if (!ok || size < 16 || size > 1024) {
    std::fprintf(stderr, "usage: norvane-make-icon SIZE FILE (SIZE from 16 to 1024)\n");
    return 2;
  }
  if (!norvane::ProgramIcon(size).save(args.at(2), "PNG")) {
    std::fprintf(stderr, "norvane-make-icon: cannot write %s\n", qPrintable(args.at(2)));
    return 1;
  }
  return 0;
}
