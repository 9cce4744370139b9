/*
 * Works out where a balloon window goes and which pixels its body, tail and shadow cover.
 * PlaceBalloon picks the tail corner that the tail and path functions take; it and TailApex both
 * use kTargetInset, and the apex meets the target only while they agree. ShadowRegion and
 * ShadowRect give the shape and bounds by which DarkenShadow shades an image.
 */
#include "ui/msgbox/balloon_shape.h"

#include <QBitmap>
#include <QPainter>
#include <algorithm>

namespace norvane {
namespace {

// The tail's base runs along the body's edge from 6 to 26 px beside the apex, on the side away
// from the nearest window corner, and reaches 3 px into the body so that the two shapes merge.
constexpr int kTailBaseNear = 6;
constexpr int kTailBaseFar = 26;
constexpr int kTailOverlap = 3;

bool IsTop(TailCorner c) {
  return c == TailCorner::TopLeft || c == TailCorner::TopRight;
}
bool IsLeft(TailCorner c) {
  return c == TailCorner::TopLeft || c == TailCorner::BottomLeft;
}

// The body's rounded rectangle through the centres of its edge pixels.
QPainterPath BodyOutline(QSize window) {
  const QRectF r = QRectF(BodyRect(window)).adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath path;
  path.addRoundedRect(r, kBodyRadius, kBodyRadius);
  return path;
}

}  // namespace

TailCorner CornerFor(QPoint target, const QRect& screen) {
  // Measured from the screen's own origin: on a 1920 pixel wide screen that starts at x = 1920, a
  // target at 2500 is 580 in and so in the left half.
  const bool left = target.x() - screen.x() < screen.width() / 2;
  const bool top = target.y() - screen.y() < screen.height() / 2;
  if (top) return left ? TailCorner::TopLeft : TailCorner::TopRight;
  return left ? TailCorner::BottomLeft : TailCorner::BottomRight;
}

BalloonPlacement PlaceBalloon(QPoint target, const QRect& screen, QSize size, bool pointer) {
  if (!pointer) {
    return {QPoint(screen.x() + (screen.width() - size.width()) / 2,
                   screen.y() + (screen.height() - size.height()) / 2),
            TailCorner::None};
  }
  const TailCorner corner = CornerFor(target, screen);
  // For a target at x = 1000 and a width of 359, left is 958 with a left tail and 683 with a right
  // one.
  const int left =
      IsLeft(corner) ? target.x() - kTargetInset : target.x() + kTargetInset - size.width();
  const int top = IsTop(corner) ? target.y() : target.y() - size.height();
  return {QPoint(left, top), corner};
}

QRect BodyRect(QSize window) {
  // QRect counts both corner points as inside, hence the - 1: a width of 359 gives columns 0 to
  // 344.
  return QRect(QPoint(0, kBodyTop), QPoint(window.width() - kBodyRightMargin - 1,
                                           window.height() - kBodyBottomMargin - 1));
}

QRect ShadowRect(QSize window) {
  return BodyRect(window).translated(kShadowOffset, kShadowOffset);
}

QPoint TailApex(QSize window, TailCorner corner) {
  const int x = IsLeft(corner) ? kTargetInset : window.width() - kTargetInset;
  return QPoint(x, IsTop(corner) ? 0 : window.height());
}

QPolygonF TailPolygon(QSize window, TailCorner corner) {
  // None must leave here, since IsLeft and IsTop would take it for the bottom right corner.
  if (corner == TailCorner::None) return {};
  const QPoint apex = TailApex(window, corner);
  const QRect body = BodyRect(window);
  const double side = IsLeft(corner) ? 1 : -1;  // the base lies right of a left apex
  const double baseY =
      IsTop(corner) ? body.top() + 0.5 + kTailOverlap : body.bottom() + 0.5 - kTailOverlap;
  // A bottom apex has y equal to the window's height, one past the last row, so half a pixel less
  // is that row's centre.
  const double apexY = IsTop(corner) ? 0.5 : apex.y() - 0.5;
  const double ax = apex.x() + 0.5;
  return QPolygonF({QPointF(ax, apexY), QPointF(ax + side * kTailBaseNear, baseY),
                    QPointF(ax + side * kTailBaseFar, baseY)});
}

QPainterPath BalloonPath(QSize window, TailCorner corner) {
  QPainterPath path = BodyOutline(window);
  if (corner == TailCorner::None) return path;
  QPainterPath tail;
  tail.addPolygon(TailPolygon(window, corner));
  tail.closeSubpath();
  // Uniting drops the edges inside the overlap, so a stroked outline does not cross the body at
  // the tail's base.
  return path.united(tail);
}

QRegion TouchedPixels(const QPainterPath& path, QSize window) {
  QImage drawn(window, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, and the alpha test below needs the untouched ones at 0.
  drawn.fill(Qt::transparent);
  {
    QPainter p(&drawn);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    p.drawPath(path);
  }
  QImage bits(window, QImage::Format_MonoLSB);
  bits.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});  // index 1 (black) is in the region
  bits.fill(0);
  for (int y = 0; y < window.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
    for (int x = 0; x < window.width(); ++x) {
      if (qAlpha(row[x]) > 0) bits.setPixel(x, y, 1);
    }
  }
  return QRegion(QBitmap::fromImage(bits));
}

QRegion ShadowRegion(QSize window) {
  const QPainterPath body = BodyOutline(window);
  return TouchedPixels(body, window).translated(kShadowOffset, kShadowOffset) &
         QRegion(QRect(QPoint(0, 0), window));
}

int ShadowKeep(int n, int intensity) {
  const int depth = std::clamp(n, 0, kShadowDepth - 1);
  // The integer division gives neighbouring n the same value: at intensity 60, n = 0 and 1 keep
  // 240, and n = 16 and 17 keep 80.
  return 20 * (9 - depth / 2) + intensity;
}

QImage AtDeviceRatio(const QImage& image, qreal ratio) {
  if (ratio == 1.0 || image.isNull()) return image;
  const QSize pixels(qRound(image.width() * ratio), qRound(image.height() * ratio));
  // The fast transformation copies pixels without blending them, so the shading keeps its hard
  // steps.
  QImage fine = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  fine.setDevicePixelRatio(ratio);
  return fine;
}

void DarkenShadow(QImage& image, const QRegion& shape, const QRect& bounds, int intensity) {
  // Clipped to the image, because the loops below write through raw row pointers without a check.
  const QRegion inside = shape & QRegion(image.rect());
  for (const QRect& r : inside) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = r.left(); x <= r.right(); ++x) {
        // At intensity 60, a pixel 3 from the right side and 10 from the bottom takes n = 3 and
        // keeps 220, so a channel of 200 becomes 171.
        const int keep = ShadowKeep(std::min(bounds.right() - x, bounds.bottom() - y), intensity);
        auto dim = [keep](int c) { return std::clamp(c * keep / 256, 0, 255); };
        // qRgb sets the alpha to 255, so each darkened pixel ends up opaque.
        row[x] = qRgb(dim(qRed(row[x])), dim(qGreen(row[x])), dim(qBlue(row[x])));
      }
    }
  }
}

}  // namespace norvane
