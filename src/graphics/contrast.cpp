/*
 * Makes each sRGB channel linear, weighs the three into one luminance, and compares two luminances
 * as a ratio that does not depend on the order of the colours.
 */
#include "graphics/contrast.h"

#include <algorithm>
#include <cmath>

namespace norvane {
namespace {

double Linear(int component) {
  const double c = component / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
  return 0.2126 * Linear(colour.red()) + 0.7152 * Linear(colour.green()) +
         0.0722 * Linear(colour.blue());
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  // The larger luminance goes on top, so the ratio is at least 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace norvane
