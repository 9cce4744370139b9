#include "ui/main/overwrite_prompt.h"

#include <QFileInfo>
#include <QString>

#include "ui/msgbox/platform_box.h"

namespace norvane {

bool MayReplaceFile(QWidget* owner, const QString& path) {
  if (!QFileInfo::exists(path)) return true;
  const int answer = ShowPlatformBox(
      owner, {QStringLiteral("File already exists\r\rDo you wish to overwrite this file."),
              QStringLiteral("File Exists"), BoxIcon::Stop, BoxButtons::YesNo});
  return answer == kAnswerYes;
}

}  // namespace norvane
