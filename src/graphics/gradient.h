// Two-colour linear gradients, shared by the main window and the dialogs.
#pragma once

#include <QImage>
#include <cstdint>

class QPainter;

namespace norvane {

// Direction 0: left to right; 1: top to bottom; 2: top left to bottom right; 3: bottom left to
// top right. Colours are RGB values (-1, all bits set, reads as white).
//
// The ramp has n + 1 entries (n = width - 1, height - 1, or width + height - 2 for the
// diagonals); entry i is c1 + (c2 - c1) * i / n per channel, the division truncating toward
// zero. With n = 0 it is c1 / 2 + c2 / 2, each halved and rounded down first.
// A null image when width or height is below 1.
QImage GradientImage(int width, int height, std::int32_t colour1, std::int32_t colour2,
                     int direction);

// Draws GradientImage unscaled at x, y.
void PaintGradient(QPainter& painter, int x, int y, int width, int height, std::int32_t colour1,
                   std::int32_t colour2, int direction);

// A system-colour or palette reference becomes a plain RGB value (its low 24 bits); -1 stays.
std::int32_t TranslateColour(std::int32_t colour);

// Fills left, top .. right, bottom with a smooth gradient from colour1 to colour2, top to
// bottom when vertical is true, else left to right.
void GradientFillRect(QPainter& painter, int left, int top, int right, int bottom,
                      std::int32_t colour1, std::int32_t colour2, bool vertical);

}  // namespace norvane
