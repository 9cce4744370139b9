// The grid box as the window lays it out, in its pixels; paper draws the same layout to scale.
//
//   kGridBoxFirstCell from the box's edge to the first cell; cells kGridBoxCell square, each
//   starting kGridBoxCell - 1 after the one before (neighbours share their border line);
//   kGridBoxBlockGap more between two blocks; symbols kGridBoxSymbolPixels high, in ArialTypeface.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace norvane {

inline constexpr int kGridBoxFirstCell = 10;
inline constexpr int kGridBoxCell = 45;
inline constexpr int kGridBoxBlockGap = 10;
inline constexpr int kGridBoxSymbolPixels = 35;  // 26.25 point at 96 dpi
// The side of the square box of a 9 x 9 grid.
inline constexpr int kGridBoxSide = 9 * kGridBoxCell + 35;

// Arial, or Liberation Sans (its metric twin) where Arial is not installed; the caller sets the
// size and the weight.
inline QFont ArialTypeface() {
  QFont font;
  font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  return font;
}

}  // namespace norvane
