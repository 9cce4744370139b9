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

void ShowPlatformBox(QWidget* parent, const PlatformMessage& message) {
  if (Responder()) {
    Responder()(message);
    return;
  }
  QMessageBox box(ToQtIcon(message.icon), message.caption, message.text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void SetPlatformBoxResponder(PlatformBoxResponder responder) {
  Responder() = std::move(responder);
}

}  // namespace norvane
