#include "export/grid_picture.h"

#include <QRegion>
#include <QWidget>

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

QImage GridPicture(QWidget* p1, QWidget* focusSink) {
  if (focusSink) focusSink->setFocus(Qt::OtherFocusReason);
  return CaptureArea(p1, 0, 0, p1->width() - 5, p1->height() - 5);
}

}  // namespace norvane
