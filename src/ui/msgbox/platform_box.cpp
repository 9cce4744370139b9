#include "ui/msgbox/platform_box.h"

#include <QMessageBox>

namespace norvane {
namespace {

PlatformBoxResponder& Responder() {
  static PlatformBoxResponder responder;
  return responder;
}

QMessageBox::Icon ToQtIcon(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Exclamation:
      return QMessageBox::Warning;
    case BoxIcon::Stop:
      return QMessageBox::Critical;
    case BoxIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

int ShowPlatformBox(QWidget* parent, const PlatformMessage& message) {
  if (Responder()) return Responder()(message);
  const bool yesNo = message.buttons == BoxButtons::YesNo;
  QMessageBox box(ToQtIcon(message.icon), message.caption, message.text,
                  yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  if (yesNo) {
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
  }
  const int pressed = box.exec();
  if (!yesNo) return kAnswerOk;
  return pressed == QMessageBox::Yes ? kAnswerYes : kAnswerNo;
}

void SetPlatformBoxResponder(PlatformBoxResponder responder) {
  Responder() = std::move(responder);
}

}  // namespace norvane
