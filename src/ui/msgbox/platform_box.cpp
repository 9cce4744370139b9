#include "ui/msgbox/platform_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>
#include <algorithm>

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

// QMessageBox sizes itself to its text and buttons only, and fixes that size; a window manager
// then cuts a title longer than the text. A spacer row across the box's layout makes it wide
// enough for the title (see PlatformBoxMinimumWidth).
void MakeRoomForTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  grid->addItem(new QSpacerItem(PlatformBoxMinimumWidth(box.windowTitle()), 0, QSizePolicy::Minimum,
                                QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

int PlatformBoxMinimumWidth(const QString& caption) {
  QFont titleFont = QApplication::font();
  titleFont.setBold(true);
  const int buttons =
      std::max(kTitleBarButton, QApplication::style()->pixelMetric(QStyle::PM_TitleBarButtonSize));
  return QFontMetrics(titleFont).horizontalAdvance(caption) + kTitleBarButtons * buttons +
         2 * kTitleBarPadding;
}

int ShowPlatformBox(QWidget* parent, const PlatformMessage& message) {
  if (Responder()) return Responder()(message);
  const bool yesNo = message.buttons == BoxButtons::YesNo;
  QMessageBox box(ToQtIcon(message.icon), message.caption, message.text,
                  yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  MakeRoomForTitle(box);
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
