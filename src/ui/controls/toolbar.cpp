/*
 * Cuts a strip image into buttons laid out by a mask string, paints them, and turns mouse clicks
 * and screen-reader presses into the same signals. BuildToolbar fills the button and separator
 * lists that painting, hit testing and the lookups read, so it has to run before SetToolTips,
 * which writes into existing buttons. The mouse handlers keep the hovered and the held button as
 * numbers from 1, with 0 for none, and a completed click ends in Press. The accessible classes
 * keep no copy of the button data but ask the control by number.
 */
#include "ui/controls/toolbar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QHelpEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>
#include <cmath>

namespace norvane {
namespace {

constexpr int kSeparatorWidth = 8;

// Returns an ARGB copy in which pixels of the mask colour are fully transparent. Alpha is forced
// to 255 on both sides of the comparison, so only red, green and blue decide: for the mask
// 0xFFFF00FF a pixel 0x80FF00FF is cleared as well.
QImage Transparent(const QImage& image, QColor maskColor) {
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  const QRgb mask = maskColor.rgb() | 0xFF000000u;
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      if ((line[x] | 0xFF000000u) == mask) line[x] = 0;
    }
  }
  return out;
}

// One button as a screen reader sees it: named by its tooltip, pressed by its press action.
class ButtonAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  ButtonAccessible(ToolbarControl* bar, int index) : bar_(bar), index_(index) {}

  // The interface can outlive both the toolbar and its button: the guarded pointer turns null with
  // the toolbar, and ButtonRect is null once a rebuild leaves fewer buttons than this number.
  bool isValid() const override { return bar_ && !bar_->ButtonRect(index_).isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(bar_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && bar_ ? bar_->ToolTipOf(index_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!bar_) return {};
    const QRect r = bar_->ButtonRect(index_);
    return {bar_->mapToGlobal(r.topLeft()), r.size()};
  }
  QAccessible::Role role() const override { return QAccessible::Button; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!bar_ || !bar_->isVisible()) s.invisible = true;
    if (bar_ && bar_->IsCheckType(index_)) {
      s.checkable = true;
      s.checked = bar_->IsChecked(index_);
    }
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The action interface is a second base class at another address inside the object, so the
    // cast has to be made before the pointer becomes a void pointer.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    // Going through Press gives a screen reader the same toggle and signals as a mouse click.
    if (name == pressAction() && bar_) bar_->Press(index_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<ToolbarControl> bar_;
  int index_;
};

// The toolbar as a screen reader sees it: a tool bar whose children are its buttons.
class ToolbarAccessible : public QAccessibleWidget {
 public:
  explicit ToolbarAccessible(ToolbarControl* bar) : QAccessibleWidget(bar, QAccessible::ToolBar) {}
  ~ToolbarAccessible() override {
    // The button interfaces were registered with Qt under these ids, so they are removed by id
    // here; otherwise they would stay registered after their parent is gone.
    for (const QAccessible::Id id : std::as_const(ids_)) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return Bar()->ButtonCount(); }
  // Creates a button's interface on the first request and finds it again by its id later, so a
  // button keeps one identity for the screen reader. Children count from 0 and buttons from 1:
  // child 0 is button 1.
  QAccessibleInterface* child(int i) const override {
    if (i < 0 || i >= childCount()) return nullptr;
    if (const auto it = ids_.constFind(i); it != ids_.constEnd())
      return QAccessible::accessibleInterface(*it);
    auto* button = new ButtonAccessible(Bar(), i + 1);
    ids_.insert(i, QAccessible::registerAccessibleInterface(button));
    return button;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (auto it = ids_.constBegin(); it != ids_.constEnd(); ++it) {
      if (QAccessible::accessibleInterface(it.value()) == child) return it.key();
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // The position arrives in screen coordinates, while the button rectangles are in toolbar
    // pixels.
    const QPoint at = Bar()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < childCount(); ++i) {
      if (Bar()->ButtonRect(i + 1).contains(at)) return child(i);
    }
    return nullptr;
  }

 private:
  ToolbarControl* Bar() const { return static_cast<ToolbarControl*>(widget()); }

  mutable QHash<int, QAccessible::Id> ids_;  // button index from 0 -> its registered interface
};

QAccessibleInterface* ToolbarAccessibleFactory(const QString& className, QObject* object) {
  // A null result tells Qt that this factory does not serve the class, so that it can try another.
  if (className != QLatin1String(ToolbarControl::staticMetaObject.className())) return nullptr;
  auto* bar = qobject_cast<ToolbarControl*>(object);
  return bar != nullptr ? new ToolbarAccessible(bar) : nullptr;
}

}  // namespace

ToolbarControl::ToolbarControl(QWidget* parent) : QWidget(parent) {
  // The factory serves the whole process; the static local installs it once, with the first
  // toolbar, however many follow.
  static const bool accessible = [] {
    QAccessible::installFactory(&ToolbarAccessibleFactory);
    return true;
  }();
  Q_UNUSED(accessible);
  setMouseTracking(true);
  // paintEvent fills the whole area itself, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  BackColor = palette().color(QPalette::Button);
}

void ToolbarControl::BuildToolbar(const QImage& image, QColor maskColor, int iconSize,
                                  const QString& formatMask) {
  const QImage strip = Transparent(image, maskColor);
  const qreal ratio = image.devicePixelRatio();
  // Layout uses logical pixels but cutting uses image pixels: an icon size of 24 at a ratio of 1.5
  // takes squares of 36 pixels from the strip.
  const int side = static_cast<int>(std::lround(iconSize * ratio));  // in the image's pixels
  buttons_.clear();
  separators_.clear();
  int x = 0;
  for (const QChar c : formatMask) {
    if (c == QLatin1Char('|')) {
      // With icons of 24 pixels "NNC|C" puts buttons at 0, 24 and 48, the separator's centre at 72
      // + 4 = 76 and the last button at 80, for a total width of 104.
      separators_.push_back(x + kSeparatorWidth / 2);
      x += kSeparatorWidth;
      continue;
    }
    Button b;
    const int n = static_cast<int>(buttons_.size());
    b.rect = QRect(x, 0, iconSize, iconSize);
    // n counts buttons only, so a separator uses up no picture. Where the strip is too short, copy
    // gives transparent pixels and the button stays blank.
    b.image = strip.copy(n * side, 0, side, side);
    b.image.setDevicePixelRatio(ratio);
    // Upper or lower case C makes a check-type button; any other character except the separator
    // makes a plain one.
    b.checkType = c.toUpper() == QLatin1Char('C');
    buttons_.push_back(b);
    x += iconSize;
  }
  setFixedSize(x, iconSize);
  update();
}

void ToolbarControl::SetToolTips(const QString& tips) {
  const QStringList parts = tips.split(QLatin1Char('|'));
  // Texts go to buttons by position, separators not counted. Buttons beyond the last text get an
  // empty tip, and surplus texts are dropped.
  for (int i = 0; i < ButtonCount(); ++i) buttons_[i].tip = i < parts.size() ? parts[i] : QString();
}

QRect ToolbarControl::ButtonRect(int index) const {
  return index >= 1 && index <= ButtonCount() ? buttons_[index - 1].rect : QRect();
}

int ToolbarControl::ButtonLeft(int index) const {
  return ButtonRect(index).left();
}

int ToolbarControl::ButtonBottom(int index) const {
  const QRect r = ButtonRect(index);
  // Uses top plus height because QRect::bottom() is one less, the last row inside the rectangle.
  return r.isNull() ? 0 : r.top() + r.height();
}

bool ToolbarControl::IsCheckType(int index) const {
  // The range test has to come first, as it guards the index into the list; IsChecked relies on it
  // in turn.
  return !ButtonRect(index).isNull() && buttons_[index - 1].checkType;
}

bool ToolbarControl::IsChecked(int index) const {
  return IsCheckType(index) && buttons_[index - 1].checked;
}

QString ToolbarControl::ToolTipOf(int index) const {
  return ButtonRect(index).isNull() ? QString() : buttons_[index - 1].tip;
}

void ToolbarControl::CheckButton(int index, bool noEvent) {
  if (!IsCheckType(index)) return;
  Button& b = buttons_[index - 1];
  b.checked = !b.checked;
  repaint();  // the pressed look must show before a long command starts
  if (!noEvent) emit ButtonCheck(index, b.checked ? 1 : 0);
}

int ToolbarControl::ButtonAt(QPoint pos) const {
  for (int i = 0; i < ButtonCount(); ++i) {
    if (buttons_[i].rect.contains(pos)) return i + 1;
  }
  return 0;
}

bool ToolbarControl::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(e);
    const int n = ButtonAt(help->pos());
    if (n != 0 && !buttons_[n - 1].tip.isEmpty()) {
      // Passing the button's rectangle makes Qt hide the tip as soon as the pointer leaves that
      // button.
      QToolTip::showText(help->globalPos(), buttons_[n - 1].tip, this, ButtonRect(n));
    } else {
      QToolTip::hideText();
      e->ignore();
    }
    return true;
  }
  return QWidget::event(e);
}

void ToolbarControl::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  down_ = ButtonAt(e->position().toPoint());
  update();
}

void ToolbarControl::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const int n = down_;
  // Cleared before the signal goes out, so that a repaint during a slot does not show the button
  // as still held.
  down_ = 0;
  update();
  // Releasing on another button cancels the click. The test for 0 is needed as well, because a
  // press and release both outside the buttons would compare equal.
  if (n == 0 || ButtonAt(e->position().toPoint()) != n) return;
  Press(n);
}

void ToolbarControl::Press(int index) {
  if (ButtonRect(index).isNull()) return;
  if (buttons_[index - 1].checkType) {
    CheckButton(index, false);
  } else {
    emit ButtonClick(index);
  }
}

void ToolbarControl::mouseMoveEvent(QMouseEvent* e) {
  // Mouse tracking, switched on in the constructor, delivers moves without a held button; the
  // repaint is limited to moves that change the hovered button.
  const int n = ButtonAt(e->position().toPoint());
  if (n != hover_) {
    hover_ = n;
    update();
  }
}

void ToolbarControl::leaveEvent(QEvent*) {
  hover_ = 0;
  update();
}

void ToolbarControl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (UseGradient) {
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, gStartColor);
    g.setColorAt(1, gEndColor);
    p.fillRect(rect(), g);
  } else {
    p.fillRect(rect(), BackColor);
  }
  for (const int x : separators_) {
    p.setPen(QColor(120, 140, 170));
    // A dark line with a white one right beside it looks like an engraved groove, kept 6 pixels
    // clear of the top and bottom edges.
    p.drawLine(x - 1, 6, x - 1, height() - 7);
    p.setPen(Qt::white);
    p.drawLine(x, 6, x, height() - 7);
  }
  for (int i = 1; i <= ButtonCount(); ++i) PaintButton(p, i);
}

void ToolbarControl::PaintButton(QPainter& p, int index) const {
  const Button& b = buttons_[index - 1];
  // A held button looks pressed only while the pointer is over it, so dragging away shows that a
  // release will do nothing. A checked button looks pressed regardless of the mouse.
  const bool pressed = b.checked || (down_ == index && hover_ == index);
  // drawRect reaches one pixel past the given size: for a 24 pixel button the frame is 23 wide,
  // and the hover outline covers columns 0 to 23.
  const QRect frame = b.rect.adjusted(0, 0, -1, -1);
  if (pressed) {
    p.fillRect(b.rect.adjusted(1, 1, -1, -1), QColor(255, 255, 255, 70));
    p.setPen(QColor(60, 80, 120));
    p.drawLine(frame.topLeft(), frame.topRight());
    p.drawLine(frame.topLeft(), frame.bottomLeft());
    p.setPen(Qt::white);
    p.drawLine(frame.bottomLeft(), frame.bottomRight());
    p.drawLine(frame.topRight(), frame.bottomRight());
  } else if (hover_ == index) {
    p.fillRect(b.rect.adjusted(1, 1, -1, -1), QColor(255, 255, 255, 60));
    p.setPen(QColor(80, 110, 170));
    p.drawRect(frame);
  }
  p.drawImage(b.rect.topLeft() + (pressed ? QPoint(1, 1) : QPoint()), b.image);
}

}  // namespace norvane
