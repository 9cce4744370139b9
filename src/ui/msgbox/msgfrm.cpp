// The two box operations, the test seam, and the window's shape, shadow, dragging and close
// image. The frames inside the window are laid out in msgfrm_layout.cpp.
#include "ui/msgbox/msgfrm.h"

#include <QCheckBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "graphics/colours.h"
#include "ui/msgbox/msg_icons.h"

namespace norvane {
namespace {

const QColor kOutline(64, 64, 64);
constexpr std::uint32_t kDefaultBoxColour = RGB(255, 255, 204);

BalloonResponder& Responder() {
  static BalloonResponder responder;
  return responder;
}

// The point the tail aims at: the given one, or the mouse position when either coordinate is 0.
QPoint TargetPoint(const BalloonRequest& request) {
  if (request.x == 0 || request.y == 0) return QCursor::pos();
  return QPoint(qRound(request.x), qRound(request.y));
}

QScreen* ScreenAt(QPoint point) {
  QScreen* screen = QGuiApplication::screenAt(point);
  return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

// The screen's pixels under area (global coordinates), area.size(), from every screen the area
// touches; parts on no screen stay black. A null image when no screen could be read.
QImage GrabScreen(const QRect& area) {
  QImage result(area.size(), QImage::Format_RGB32);
  result.fill(Qt::black);
  bool grabbed = false;
  QPainter p(&result);
  for (QScreen* screen : QGuiApplication::screens()) {
    const QRect geometry = screen->geometry();
    const QRect part = area & geometry;
    if (part.isEmpty()) continue;
    const QPixmap shot = screen->grabWindow(0, part.x() - geometry.x(), part.y() - geometry.y(),
                                            part.width(), part.height());
    if (shot.isNull()) continue;
    // A high-DPI grab is larger than the part; drawing it into the part scales it back.
    p.drawImage(QRect(part.topLeft() - area.topLeft(), part.size()), shot.toImage());
    grabbed = true;
  }
  p.end();
  return grabbed ? result : QImage();
}

}  // namespace

std::int16_t msg_Box(const BalloonRequest& request) {
  BalloonRequest plain = request;
  plain.timed = false;
  if (Responder()) return static_cast<std::int16_t>(Responder()(plain));
  msgFrm box(plain);
  return static_cast<std::int16_t>(box.Show_Modal());
}

QString MsgAuto_box(const BalloonRequest& request) {
  BalloonRequest timed = request;
  timed.timed = true;
  if (Responder()) {
    Responder()(timed);
    return QString();
  }
  auto* box = new msgFrm(timed);
  box->Show_Timed();
  return QString();
}

void SetBalloonResponder(BalloonResponder responder) {
  Responder() = std::move(responder);
}

msgFrm::msgFrm(const BalloonRequest& request)
    : QDialog(nullptr, request.timed ? Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                     : Qt::Dialog | Qt::FramelessWindowHint),
      colour_(ToQColor(request.colour == 0 ? kDefaultBoxColour : request.colour)),
      timed_(request.timed),
      shadowWanted_(request.shadow),
      intensity_(request.intensity),
      seconds_(std::clamp(request.seconds, 1, 32)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setWindowTitle(request.caption);
  const int height = timed_ ? BuildTimedFrame(request) : BuildPlainFrame(request);
  ShapeAndPlace(request, height);
}

int msgFrm::Show_Modal() {
  setWindowModality(Qt::ApplicationModal);
  exec();
  const bool ticked = check1_ != nullptr && !check1_->isHidden() && check1_->isChecked();
  return code_ + (ticked ? 100 : 0);
}

void msgFrm::Show_Timed() {
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_ShowWithoutActivating);
  show();
  raise();
  timer1_->start();
}

QRect msgFrm::BodyRect() const {
  return norvane::BodyRect(size());
}

void msgFrm::ShapeAndPlace(const BalloonRequest& request, int height) {
  const QSize window(kBalloonWidth, height);
  setFixedSize(window);
  const QPoint target = TargetPoint(request);
  const BalloonPlacement place =
      PlaceBalloon(target, ScreenAt(target)->geometry(), window, !request.noPointer);
  tail_ = place.tail;
  move(place.topLeft);
  Redraw(shadowWanted_);
}

// The picture is built once per shape: the screen behind the window (or, without a shadow, the
// outline colour, so that the soft edge pixels stay dark), the darkened shadow, then body and
// tail. The mask keeps every pixel the balloon or its shadow touches.
void msgFrm::Redraw(bool withShadow) {
  const QSize window = size();
  const QImage backdrop = withShadow ? GrabScreen(QRect(pos(), window)) : QImage();
  shadow_ = !backdrop.isNull();
  QRegion visible;
  if (shadow_) {
    face_ = backdrop;
    visible = ShadowRegion(window);
    DarkenShadow(face_, visible, ShadowRect(window), intensity_);
  } else {
    face_ = QImage(window, QImage::Format_RGB32);
    face_.fill(kOutline);
  }
  const QPainterPath balloon = BalloonPath(window, tail_);
  face_ = AtDeviceRatio(face_, devicePixelRatioF());  // body and tail at device resolution
  QPainter p(&face_);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kOutline, 1));
  p.setBrush(colour_);
  p.drawPath(balloon);
  p.end();
  setMask(visible | TouchedPixels(balloon, window));
  update();
}

void msgFrm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, face_);
}

// Dragging: a press on the body (or on the frame or a label, which pass the press on) arms it;
// the first move takes tail and shadow away; the release rebuilds the shadow at the new place.
void msgFrm::mousePressEvent(QMouseEvent* e) {
  if (timed_ || e->button() != Qt::LeftButton || !BodyRect().contains(e->position().toPoint())) {
    QDialog::mousePressEvent(e);
    return;
  }
  armed_ = true;
  dragOffset_ = e->globalPosition().toPoint() - pos();
  e->accept();
}

void msgFrm::mouseMoveEvent(QMouseEvent* e) {
  if (timed_ || !armed_ || !(e->buttons() & Qt::LeftButton)) {
    QDialog::mouseMoveEvent(e);
    return;
  }
  if (!dragging_) {
    dragging_ = true;
    tail_ = TailCorner::None;
    Redraw(false);
  }
  move(e->globalPosition().toPoint() - dragOffset_);
  e->accept();
}

void msgFrm::mouseReleaseEvent(QMouseEvent* e) {
  armed_ = false;
  if (!dragging_) {
    QDialog::mouseReleaseEvent(e);
    return;
  }
  dragging_ = false;
  Redraw(shadowWanted_);
  e->accept();
}

bool msgFrm::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && default_ != 0) cmd1_[default_ - 1]->setFocus();
  return QDialog::event(e);
}

// The close image of the timed box: icon 10 under the mouse, 11 while pressed, 9 elsewhere; a
// release over it closes the box.
bool msgFrm::eventFilter(QObject* watched, QEvent* e) {
  if (watched != command1_) return QDialog::eventFilter(watched, e);
  switch (e->type()) {
    case QEvent::Enter:
      SetCloseIcon(kCloseIconHover);
      break;
    case QEvent::Leave:
      SetCloseIcon(kCloseIcon);
      break;
    case QEvent::MouseButtonPress:
      SetCloseIcon(kCloseIconPressed);
      return true;
    case QEvent::MouseButtonRelease: {
      SetCloseIcon(kCloseIconHover);
      const auto* me = static_cast<QMouseEvent*>(e);
      if (command1_->rect().contains(me->position().toPoint())) {
        timer1_->stop();
        close();
      }
      return true;
    }
    default:
      break;
  }
  return QDialog::eventFilter(watched, e);
}

void msgFrm::reject() {
  if (timed_) {
    QDialog::reject();
    return;
  }
  QList<QPushButton*> shown;
  for (QPushButton* button : cmd1_) {
    if (!button->isHidden()) shown << button;
  }
  const auto code = [](QPushButton* button) {
    return button->property("code").toInt();  // untranslated
  };
  for (QPushButton* button : shown) {
    if (button->text() == tr("Cancel")) return PressButton(code(button));
  }
  if (shown.size() == 1 && shown[0]->text() == tr("OK")) PressButton(code(shown[0]));
}

void msgFrm::PressButton(int code) {
  code_ = code;
  done(code);
}

void msgFrm::SetCloseIcon(int number) {
  closeIcon_ = number;
  command1_->setPixmap(QPixmap::fromImage(MsgIcon(number, colour_)));
}

}  // namespace norvane
