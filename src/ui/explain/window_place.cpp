/*
 * Picks the roomier side of the owner, narrows the window to the room there and clamps the result
 * into the free area.
 */
#include "ui/explain/window_place.h"

#include <algorithm>

namespace norvane {

QRect PlaceBeside(const QRect& owner, const QSize& wanted, const QSize& least,
                  const QRect& available) {
  QRect place(QPoint(0, 0), wanted.boundedTo(available.size()));
  const int right = available.right() - owner.right();  // free width on each side of the owner
  const int left = owner.left() - available.left();
  const int room = std::max(right, left);
  // With 1020 pixels free, a wanted width of 1200 and a least width of 400, the window goes beside
  // the owner, 1020 wide.
  if (room >= std::min(least.width(), place.width())) {
    place.setWidth(std::min(place.width(), room));
    if (right >= left) {
      place.moveLeft(owner.right() + 1);
    } else {
      place.moveRight(owner.left() - 1);
    }
    place.moveTop(owner.top());
  } else {
    place.moveCenter(owner.center());
  }
  // The range is not reversed, because boundedTo kept the window within the available size.
  place.moveLeft(std::clamp(place.left(), available.left(), available.right() - place.width() + 1));
  place.moveTop(std::clamp(place.top(), available.top(), available.bottom() - place.height() + 1));
  return place;
}

}  // namespace norvane
