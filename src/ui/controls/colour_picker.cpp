/*
 * Paints a button-like control with a swatch of one colour and an arrow, and lets the user change
 * that colour. A left press or one of the opening keys shows the drop-down, which is a child of
 * the picker. A colour chosen there goes straight to SetColor, while the custom entry takes the
 * way through the event loop and a modal dialog before it ends in SetColor too. SetColor is thus
 * the one place that stores the value, repaints and reports a change.
 */
#include "ui/controls/colour_picker.h"

#include <QColorDialog>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionButton>
#include <algorithm>

#include "graphics/colours.h"
#include "ui/controls/colour_palette.h"

namespace norvane {
namespace {

constexpr int kArrowWidth = 16;
constexpr int kPadding = 5;  // between the bevel and the swatch

}  // namespace

ColourPicker::ColourPicker(QWidget* parent) : QWidget(parent), palette_(new ColourPalette(this)) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_Hover);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  connect(palette_, &ColourPalette::ColourChosen, this, &ColourPicker::SetColor);
  // Queued: the dialog's own event loop must not run inside the drop-down's mouse or key event.
  connect(palette_, &ColourPalette::CustomChosen, this, &ColourPicker::OpenCustomDialog,
          Qt::QueuedConnection);
  // paintEvent draws the bevel sunken while the drop-down is visible, so closing it needs a
  // repaint to raise the button again.
  connect(palette_, &ColourPalette::Closed, this, [this] { update(); });
}

void ColourPicker::SetColor(std::uint32_t colour) {
  // The mask comes before the comparison, so values that differ only in the top byte count as
  // equal: 0x010000FF becomes 0xFF and raises no signal if 0xFF is already set.
  colour &= 0xFFFFFF;
  if (colour == colour_) return;
  colour_ = colour;
  update();
  emit ColorChanged(colour_);
}

QSize ColourPicker::sizeHint() const {
  const int height = std::max(24, fontMetrics().height() + 10);
  return QSize(height * 2 + kArrowWidth + 2 * kPadding, height);
}

QRect ColourPicker::ArrowRect() const {
  return QRect(width() - kPadding - kArrowWidth, 0, kArrowWidth, height());
}

QRect ColourPicker::SwatchRect() const {
  // At 74 x 24 pixels ArrowRect starts at 74 - 5 - 16 = 53, so the swatch is 53 - 10 = 43 wide and
  // 14 high, with 5 pixels free on each side.
  return QRect(kPadding, kPadding, ArrowRect().left() - 2 * kPadding, height() - 2 * kPadding);
}

void ColourPicker::ShowPalette() {
  palette_->Popup(QRect(mapToGlobal(QPoint(0, 0)), size()), colour_);
  update();
}

void ColourPicker::OpenCustomDialog() {
  // exec runs a nested event loop in which the picker can be destroyed, and the dialog with it as
  // its child. The guarded pointers then turn null, and no member may be touched after that.
  QPointer<ColourPicker> self(this);
  QPointer<QColorDialog> dialog = new QColorDialog(ToQColor(colour_), this);
  // Qt's own dialog rather than the desktop's, so that it looks and behaves the same on every
  // desktop and can be driven by tests.
  dialog->setOption(QColorDialog::DontUseNativeDialog);
  dialog->setWindowTitle(tr("Custom colour"));
  const int result = dialog->exec();
  if (self.isNull() || dialog.isNull()) return;  // the picker went away while the dialog ran
  if (result == QDialog::Accepted) SetColor(FromQColor(dialog->selectedColor()));
  delete dialog;
  setFocus(Qt::OtherFocusReason);
}

void ColourPicker::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOptionButton button;
  button.initFrom(this);
  if (palette_->isVisible()) button.state |= QStyle::State_Sunken;
  style()->drawControl(QStyle::CE_PushButtonBevel, &button, &p, this);

  const QRect swatch = SwatchRect();
  p.fillRect(swatch, ToQColor(colour_));
  p.setPen(QColor(64, 64, 64));
  // With a one-pixel pen drawRect covers one pixel more than the rectangle's size, so it is shrunk
  // to keep the border on the swatch.
  p.drawRect(swatch.adjusted(0, 0, -1, -1));

  const QRect arrowArea = ArrowRect();
  p.setPen(palette().color(QPalette::Mid));
  p.drawLine(arrowArea.left() - 1, kPadding, arrowArea.left() - 1, height() - kPadding - 1);
  QStyleOption arrow;
  arrow.initFrom(this);
  arrow.rect = arrowArea.adjusted(3, 0, 0, 0);
  style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &p, this);

  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(2, 2, -2, -2);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
  }
}

void ColourPicker::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    ShowPalette();
  } else {
    QWidget::mousePressEvent(e);
  }
}

void ColourPicker::keyPressEvent(QKeyEvent* e) {
  const bool altDown = e->key() == Qt::Key_Down && (e->modifiers() & Qt::AltModifier);
  switch (e->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F4:
      ShowPalette();
      return;
    default:
      break;
  }
  if (altDown) {
    ShowPalette();
    return;
  }
  QWidget::keyPressEvent(e);
}

}  // namespace norvane
