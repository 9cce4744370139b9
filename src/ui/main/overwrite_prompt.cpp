/*
 * Decides whether a path may be written: one where nothing exists passes without a question,
 * otherwise the user is asked, and any answer but Yes counts as a refusal.
 */
#include "ui/main/overwrite_prompt.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

#include "ui/msgbox/platform_box.h"

namespace norvane {

bool MayReplaceFile(QWidget* owner, const QString& path) {
  if (!QFileInfo::exists(path)) return true;
  const int answer = ShowPlatformBox(
      owner, {QCoreApplication::translate("OverwritePrompt",
                                          "File already exists\r\rDo you wish to overwrite this "
                                          "file."),
              QCoreApplication::translate("OverwritePrompt", "File Exists"), BoxIcon::Stop,
              BoxButtons::YesNo});
  return answer == kAnswerYes;
}

}  // namespace norvane
