// The frames inside the balloon: the plain box's frame F1_0 (icon, title, message, check box,
// buttons) and the timed box's frame F1_2 (icon, title, message, close image).
//
//   window  (8,30) +---- frame, window width - 30 -----------------------+
//                  | [P1] LblTitle (bold 8.25 pt)                   [x] | <- command1 (timed)
//                  | lblmsg (13.5 pt, word-wrapped, grows downward)     |
//                  | [ ] Check1, 5 px below the message                 |
//                  |      [ cmd1 ]  [ cmd1 ]  [ cmd1 ]   7 px above the frame's bottom
//                  +----------------------------------------------------+
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <array>

#include "ui/msgbox/msg_icons.h"
#include "ui/msgbox/msgfrm.h"

namespace norvane {
namespace {

constexpr int kFrameLeft = 8;
constexpr int kFrameTop = 30;
constexpr int kFrameWidth = kBalloonWidth - 30;
constexpr int kInnerLeft = 4;  // icon, message and check box start here; so does a bare title
constexpr int kIconTop = 4;
constexpr int kTitleLeft = kInnerLeft + kMsgIconSize + 4;
constexpr int kMessageTop = 24;
constexpr int kMessageWidth = kFrameWidth - 9;
constexpr int kCheckGap = 5;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 25;
constexpr int kButtonBottomGap = 7;
constexpr int kOuterButtonInset = 20;
constexpr int kCloseRightGap = 3;
constexpr int kCloseTop = 3;

// Frame and window heights beyond the message's bottom.
constexpr int kPlainFrameBelowMessage = 60;
constexpr int kPlainWindowBeyondFrame = 65;
constexpr int kTimedFrameBelowMessage = 20;
constexpr int kTimedWindowBeyondFrame = 70;

struct ButtonDef {
  const char* caption;
  int code;
};
using ButtonSet = std::array<ButtonDef, 3>;

// The standard button sets in the order of BalloonButtons, each in the order its buttons
// stand; Custom takes the caller's captions instead.
constexpr std::array<ButtonSet, 7> kButtonSets = {{
    {{{QT_TRANSLATE_NOOP("norvane::msgFrm", "OK"), 1}, {nullptr, 0}, {nullptr, 0}}},
    {{{QT_TRANSLATE_NOOP("norvane::msgFrm", "OK"), 1},
      {QT_TRANSLATE_NOOP("norvane::msgFrm", "Cancel"), 2},
      {nullptr, 0}}},
    {{{QT_TRANSLATE_NOOP("norvane::msgFrm", "Abort"), 3},
      {QT_TRANSLATE_NOOP("norvane::msgFrm", "Retry"), 4},
      {QT_TRANSLATE_NOOP("norvane::msgFrm", "Ignore"), 5}}},
    {{{QT_TRANSLATE_NOOP("norvane::msgFrm", "Yes"), 6},
      {QT_TRANSLATE_NOOP("norvane::msgFrm", "No"), 7},
      {QT_TRANSLATE_NOOP("norvane::msgFrm", "Cancel"), 2}}},
    {{{QT_TRANSLATE_NOOP("norvane::msgFrm", "Yes"), 6},
      {QT_TRANSLATE_NOOP("norvane::msgFrm", "No"), 7},
      {nullptr, 0}}},
    {{{QT_TRANSLATE_NOOP("norvane::msgFrm", "Retry"), 4},
      {QT_TRANSLATE_NOOP("norvane::msgFrm", "Cancel"), 2},
      {nullptr, 0}}},
    {{{nullptr, 0}, {nullptr, 0}, {nullptr, 0}}},
}};

QFont BoxFont(double points, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// Left edges of count buttons standing in a frame of width: one centred; two centred on a third
// of the width and its mirror image; three centred and 20 px in from both edges.
std::array<int, 3> ButtonLefts(int count, int width) {
  const int centred = (width - kButtonWidth) / 2;
  if (count == 1) return {centred, 0, 0};
  if (count == 2) {
    const int first = width / 3 - kButtonWidth / 2;
    return {first, width - first - kButtonWidth, 0};
  }
  return {kOuterButtonInset, centred, width - kOuterButtonInset - kButtonWidth};
}

}  // namespace

QFrame* msgFrm::NewFrame(const char* name) {
  auto* frame = new QFrame(this);
  frame->setObjectName(QString::fromLatin1(name));
  frame->setFrameShape(QFrame::NoFrame);
  QPalette palette = frame->palette();
  palette.setColor(QPalette::Window, colour_);
  palette.setColor(QPalette::WindowText, Qt::black);
  frame->setPalette(palette);
  frame->setAutoFillBackground(true);
  return frame;
}

QLabel* msgFrm::NewTitle(QWidget* frame, const char* name, const QString& text) {
  auto* title = new QLabel(text, frame);
  title->setObjectName(QString::fromLatin1(name));
  title->setTextFormat(Qt::PlainText);
  title->setFont(BoxFont(8.25, true));
  title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return title;
}

// The message label, as wide as the frame less 9 px and as tall as its wrapped text.
QLabel* msgFrm::NewMessage(QWidget* frame, const char* name, const QString& text) {
  auto* message = new QLabel(text, frame);
  message->setObjectName(QString::fromLatin1(name));
  message->setTextFormat(Qt::PlainText);
  message->setFont(BoxFont(13.5, false));
  message->setWordWrap(true);
  message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  message->setGeometry(kInnerLeft, kMessageTop, kMessageWidth,
                       message->heightForWidth(kMessageWidth));
  return message;
}

void msgFrm::SetIcon(QLabel* picture, QLabel* title, int icon) {
  picture->setGeometry(kInnerLeft, kIconTop, kMsgIconSize, kMsgIconSize);
  const int titleLeft = icon == 0 ? kInnerLeft : kTitleLeft;
  const int titleRight = timed_ ? kFrameWidth - kCloseRightGap - kMsgIconSize - 2 : kFrameWidth;
  title->setGeometry(titleLeft, kIconTop, titleRight - titleLeft, kMsgIconSize);
  if (icon == 0) {
    picture->hide();
    return;
  }
  picture->setPixmap(QPixmap::fromImage(MsgIcon(icon, colour_)));
}

int msgFrm::BuildPlainFrame(const BalloonRequest& request) {
  QFrame* frame = NewFrame("F1_0");  // untranslated
  auto* p1 = new QLabel(frame);
  p1->setObjectName(QStringLiteral("P1"));
  QLabel* title = NewTitle(frame, "LblTitle", request.caption);   // untranslated
  QLabel* message = NewMessage(frame, "lblmsg", request.prompt);  // untranslated
  SetIcon(p1, title, StripIcon(request.icon));

  check1_ = new QCheckBox(request.checkboxText, frame);
  check1_->setObjectName(QStringLiteral("Check1"));
  check1_->setGeometry(kInnerLeft, message->geometry().bottom() + 1 + kCheckGap, kMessageWidth,
                       check1_->sizeHint().height());
  check1_->setVisible(!request.checkboxText.isEmpty());

  const int frameHeight = message->geometry().bottom() + 1 + kPlainFrameBelowMessage;
  frame->setGeometry(kFrameLeft, kFrameTop, kFrameWidth, frameHeight);
  AddButtons(request, frame, frameHeight);
  return frameHeight + kPlainWindowBeyondFrame;
}

// Shows the buttons of the set with their captions and codes, lays them out, and remembers and
// focuses the default button. A custom set without any caption gets "OK", so that the box can
// always be closed.
void msgFrm::AddButtons(const BalloonRequest& request, QFrame* frame, int frameHeight) {
  const bool custom = request.buttons == BalloonButtons::Custom;
  const ButtonSet& set = kButtonSets[static_cast<std::size_t>(request.buttons)];
  QList<QPushButton*> shown;
  for (int i = 0; i < 3; ++i) {
    cmd1_[i] = new QPushButton(frame);
    cmd1_[i]->setObjectName(QStringLiteral("cmd1_%1").arg(i));
    const ButtonDef def = set[i];
    const QString caption =
        custom ? request.customButtons[i] : (def.caption ? tr(def.caption) : QString());
    const int code = custom ? i + 1 : def.code;
    cmd1_[i]->setText(caption);
    cmd1_[i]->setProperty("code", code);  // untranslated
    cmd1_[i]->setVisible(!caption.isEmpty());
    if (!caption.isEmpty()) shown << cmd1_[i];
    connect(cmd1_[i], &QPushButton::clicked, this, [this, code] { PressButton(code); });
  }
  if (shown.isEmpty()) {
    cmd1_[0]->setText(tr("OK"));
    cmd1_[0]->setProperty("code", 1);  // untranslated
    disconnect(cmd1_[0], &QPushButton::clicked, nullptr, nullptr);
    connect(cmd1_[0], &QPushButton::clicked, this, [this] { PressButton(1); });
    cmd1_[0]->show();
    shown << cmd1_[0];
  }
  const std::array<int, 3> lefts = ButtonLefts(static_cast<int>(shown.size()), kFrameWidth);
  for (int i = 0; i < shown.size(); ++i) {
    shown[i]->setGeometry(lefts[i], frameHeight - kButtonBottomGap - kButtonHeight, kButtonWidth,
                          kButtonHeight);
  }

  const int field = static_cast<int>(request.defaultButton);  // 0..2 a button, 3 none
  default_ = field < 3 && !cmd1_[field]->isHidden() ? field + 1 : 0;
  if (default_ != 0) {
    cmd1_[default_ - 1]->setFocus();
  } else {
    setFocus();
  }
}

int msgFrm::BuildTimedFrame(const BalloonRequest& request) {
  QFrame* frame = NewFrame("F1_2");  // untranslated
  auto* aPic = new QLabel(frame);
  aPic->setObjectName(QStringLiteral("aPic"));
  QLabel* title = NewTitle(frame, "aTitle", request.caption);   // untranslated
  QLabel* message = NewMessage(frame, "aMsg", request.prompt);  // untranslated
  SetIcon(aPic, title, StripIcon(request.icon));

  command1_ = new QLabel(frame);
  command1_->setObjectName(QStringLiteral("command1"));
  command1_->setGeometry(kFrameWidth - kCloseRightGap - kMsgIconSize, kCloseTop, kMsgIconSize,
                         kMsgIconSize);
  command1_->installEventFilter(this);
  SetCloseIcon(kCloseIcon);

  timer1_ = new QTimer(this);
  timer1_->setInterval(seconds_ * 1000);
  connect(timer1_, &QTimer::timeout, this, [this] {
    timer1_->stop();
    close();
  });

  const int frameHeight = message->geometry().bottom() + 1 + kTimedFrameBelowMessage;
  frame->setGeometry(kFrameLeft, kFrameTop, kFrameWidth, frameHeight);
  return frameHeight + kTimedWindowBeyondFrame;
}

}  // namespace norvane
