#include "export/grid_picture.h"

#include <QRegion>
#include <QWidget>
#include <cmath>

#include "export/scalable_box.h"

namespace norvane {

QImage CaptureArea(QWidget* source, int x, int y, int width, int height) {
  if (!source || width <= 0 || height <= 0) return {};
  QImage image(width, height, QImage::Format_RGB32);
  image.setDevicePixelRatio(1.0);
  image.fill(Qt::white);
  // Only the part inside source is rendered (render() would paint the background past the
  // widget's edges), at its place in the image. render() paints into the image's own pixel
  // grid: with a ratio of 1 that is one image pixel per logical pixel, whatever the screen's
  // ratio is.
  const QRect area(x, y, width, height);
  const QRect inside = area & source->rect();
  if (!inside.isEmpty())
    source->render(&image, inside.topLeft() - area.topLeft(), QRegion(inside),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
  return image;
}

// A box shown at another scale is laid out at the picture's scale for it and put back after it.
QImage GridPicture(QWidget* p1, QWidget* focusSink, double ratio) {
  if (focusSink) focusSink->setFocus(Qt::OtherFocusReason);
  auto* box = dynamic_cast<ScalableBox*>(p1);
  if (box == nullptr) ratio = 1.0;
  const double shown = box != nullptr ? box->Scale() : 1.0;
  if (shown != ratio) box->LayOut(ratio);
  const auto cut = [ratio](int side) {
    return static_cast<int>(std::lround((side / ratio - 5) * ratio));
  };
  QImage picture = CaptureArea(p1, 0, 0, cut(p1->width()), cut(p1->height()));
  if (shown != ratio) box->LayOut(shown);
  picture.setDevicePixelRatio(ratio);
  return picture;
}

}  // namespace norvane
