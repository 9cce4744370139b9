// Geometry and shading of the balloon window: where it goes on the screen, its body, its tail
// and its shadow. All shapes are in window coordinates unless a name says "screen".
//
//   y = 0      * tail apex (top tails), 42 px in from the window's left or right side
//             / \.
//   y = 20   +-----------------------------------------+        body: rounded rectangle,
//            |                                         |##      radius 10, from (0,20) to
//            |                                         |##      (width-14, height-32)
//            +-----------------------------------------+##
//               ############################################   shadow: the body moved
//   y = height     * tail apex (bottom tails)                       10 px right and down
//
// The window is kBalloonWidth wide; its height depends on the message.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QRegion>
#include <QSize>

namespace norvane {

inline constexpr int kBalloonWidth = 359;     // every box is this wide
inline constexpr int kBodyTop = 20;           // room above the body for a top tail
inline constexpr int kBodyRightMargin = 14;   // room right of the body for the shadow
inline constexpr int kBodyBottomMargin = 32;  // room below the body for shadow and tail
inline constexpr int kBodyRadius = 10;
inline constexpr int kShadowOffset = 10;  // the shadow is the body moved this far right and down
inline constexpr int kShadowDepth = 18;   // the darkening changes over this many pixels
inline constexpr int kTargetInset = 42;   // the target lies this far in from the window's side

// The window corner the tail leads to; None: no tail.
enum class TailCorner { None, TopLeft, TopRight, BottomRight, BottomLeft };

struct BalloonPlacement {
  QPoint topLeft;  // the window's top-left corner, screen pixels
  TailCorner tail = TailCorner::None;
};

// The tail corner for a target point by the quarter of screen it lies in: the box goes right of
// a target in the left half and below a target in the top half, and its tail leads back to the
// target. A point on a middle line counts to the right or bottom half.
TailCorner CornerFor(QPoint target, const QRect& screen);

// Where a box of size goes. pointer false: centred on screen, no tail. pointer true: by
// CornerFor; left = target.x - 42 (box to the right) or target.x + 42 - width (box to the left),
// top = target.y (box below) or target.y - height (box above). The box may reach off the screen.
BalloonPlacement PlaceBalloon(QPoint target, const QRect& screen, QSize size, bool pointer);

// The body's pixels: (0, 20) up to but not including (width - 14, height - 32).
QRect BodyRect(QSize window);
// The shadow's bounding pixels: BodyRect moved 10 px right and down.
QRect ShadowRect(QSize window);

// The target point in window coordinates for a tail corner (just outside the window for bottom
// tails, where the placement puts it). Precondition: corner != None.
QPoint TailApex(QSize window, TailCorner corner);
// The tail triangle from its base inside the body to TailApex; empty for TailCorner::None.
QPolygonF TailPolygon(QSize window, TailCorner corner);

// The outline of body and tail as one shape, on pixel centres so that a 1 px pen stroked along
// it covers exactly the edge pixels of BodyRect.
QPainterPath BalloonPath(QSize window, TailCorner corner);

// Every pixel of a window of size that the filled and stroked path touches, even partly.
QRegion TouchedPixels(const QPainterPath& path, QSize window);
// The shadow's pixels: the body's rounded rectangle moved 10 px right and down.
QRegion ShadowRegion(QSize window);

// Brightness kept, in 256ths, n pixels inside the shadow's outer right or bottom edge:
// 20 * (9 - n / 2) + intensity, n taken as 0 when negative and as 17 when deeper than 17.
int ShadowKeep(int n, int intensity);

// image (window coordinates, one pixel per logical pixel) enlarged ratio times each way, every
// pixel becoming a block of its colour, and carrying ratio as its device pixel ratio, so that
// the outline and body painted on it next are drawn at the screen's own resolution. image itself
// at ratio 1.
QImage AtDeviceRatio(const QImage& image, qreal ratio);

// Darkens the pixels of image (RGB32, window coordinates) inside shape; bounds is the shadow's
// bounding rectangle, whose right and bottom sides are the outer edges. n for a pixel is the
// smaller of its distances to those sides. Channels are clamped to 0..255.
void DarkenShadow(QImage& image, const QRegion& shape, const QRect& bounds, int intensity);

}  // namespace norvane
