/*
 * Picks Qt's temporary folder if it is an existing directory, and P_tmpdir otherwise.
 */
#include "export/temporary_folder.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace norvane {

QString TemporaryFolder() {
  const QString qtPath = QDir::tempPath();
  if (!qtPath.isEmpty() && QFileInfo(qtPath).isDir()) return qtPath;
  return QString::fromLocal8Bit(P_tmpdir);
}

}  // namespace norvane
