// Pictures of widgets at their logical size: the rectangle of a widget as it is displayed,
// rendered off-screen into an image of exactly the requested pixels, so that a high-density
// screen gives the same picture as a normal one.
#pragma once

#include <QImage>

class QWidget;

namespace norvane {

// The rectangle (x, y, width, height) of source, in source's logical coordinates, with its
// background and visible children as they are displayed now (whatever lies over the widget on
// the screen is not included). The image is width x height pixels at device-pixel-ratio 1;
// parts of the rectangle outside source stay white. A null image when source is null or
// width or height is not positive.
QImage CaptureArea(QWidget* source, int x, int y, int width, int height);

// The grid box's picture for the clipboard and the document: focusSink (when not null) takes
// the keyboard focus first, so that no cell shows a caret or a focus mark; then
// CaptureArea(p1, 0, 0, p1->width() - 5, p1->height() - 5), taken at 100 % when p1 is a
// ScalableBox shown at another scale. Precondition: p1 is not null.
// With a ratio above 1, a ScalableBox is laid out at that scale for the picture, which holds
// ratio times the pixels each way and carries the ratio (the same size in logical pixels).
QImage GridPicture(QWidget* p1, QWidget* focusSink, double ratio = 1.0);

}  // namespace norvane
