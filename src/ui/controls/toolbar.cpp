#include "ui/controls/toolbar.h"

#include <QHelpEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace norvane {
namespace {

constexpr int kSeparatorWidth = 8;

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

}  // namespace

ToolbarControl::ToolbarControl(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  BackColor = palette().color(QPalette::Button);
}

void ToolbarControl::BuildToolbar(const QImage& image, QColor maskColor, int iconSize,
                                  const QString& formatMask) {
  const QImage strip = Transparent(image, maskColor);
  buttons_.clear();
  separators_.clear();
  int x = 0;
  for (const QChar c : formatMask) {
    if (c == QLatin1Char('|')) {
      separators_.push_back(x + kSeparatorWidth / 2);
      x += kSeparatorWidth;
      continue;
    }
    Button b;
    const int n = static_cast<int>(buttons_.size());
    b.rect = QRect(x, 0, iconSize, iconSize);
    b.image = strip.copy(n * iconSize, 0, iconSize, iconSize);
    b.checkType = c.toUpper() == QLatin1Char('C');
    buttons_.push_back(b);
    x += iconSize;
  }
  setFixedSize(x, iconSize);
  update();
}

void ToolbarControl::SetToolTips(const QString& tips) {
  const QStringList parts = tips.split(QLatin1Char('|'));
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
  return r.isNull() ? 0 : r.top() + r.height();
}

bool ToolbarControl::IsCheckType(int index) const {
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
  down_ = 0;
  update();
  if (n == 0 || ButtonAt(e->position().toPoint()) != n) return;
  if (buttons_[n - 1].checkType) {
    CheckButton(n, false);
  } else {
    emit ButtonClick(n);
  }
}

void ToolbarControl::mouseMoveEvent(QMouseEvent* e) {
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
    p.drawLine(x - 1, 6, x - 1, height() - 7);
    p.setPen(Qt::white);
    p.drawLine(x, 6, x, height() - 7);
  }
  for (int i = 1; i <= ButtonCount(); ++i) PaintButton(p, i);
}

void ToolbarControl::PaintButton(QPainter& p, int index) const {
  const Button& b = buttons_[index - 1];
  const bool pressed = b.checked || (down_ == index && hover_ == index);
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
