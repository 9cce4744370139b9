/*
 * Redraws the gradient into backing_ when the size changes and copies just the exposed part when
 * painting.
 */
#include "graphics/gradient_pane.h"

#include <QPaintEvent>
#include <QPainter>

#include "graphics/gradient.h"

namespace norvane {

GradientPane::GradientPane(std::uint32_t top, std::uint32_t bottom, Fill fill, QWidget* parent)
    : QWidget(parent), top_(top), bottom_(bottom), fill_(fill) {
  // Qt no longer clears the background first, so paintEvent has to cover the exposed area.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void GradientPane::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  const auto c1 = static_cast<std::int32_t>(top_);
  const auto c2 = static_cast<std::int32_t>(bottom_);
  if (fill_ == Fill::Ramp) {
    backing_ = GradientImage(width(), height(), c1, c2, 1);
    return;
  }
  backing_ = QImage(size(), QImage::Format_RGB32);
  // A widget without area gives a null image, which cannot be painted on.
  if (backing_.isNull()) return;
  QPainter p(&backing_);
  GradientFillRect(p, 0, 0, width(), height(), c1, c2, true);
}

void GradientPane::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.drawImage(e->rect(), backing_, e->rect());
}

}  // namespace norvane
