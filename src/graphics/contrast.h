// How well one colour reads on another: the relative luminance of sRGB colours and the contrast
// ratio between two of them (1 for equal colours, 21 for black on white), as accessibility
// guidelines define them. A ratio of 3 is the least for large text and fine marks.
#pragma once

#include <QColor>

namespace norvane {

double RelativeLuminance(const QColor& colour);  // 0 (black) .. 1 (white)
double ContrastRatio(const QColor& a, const QColor& b);

}  // namespace norvane
