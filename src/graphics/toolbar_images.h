// The program's toolbar artwork: ten 48 x 48 pictures side by side in one 480 x 48 strip, with
// RGB(0,255,0) where the strip is transparent. Picture i (from 0) belongs to button i + 1:
// open, save, new, solve, hint, reset, clear, copy picture, export document, settings.
#pragma once

#include <QImage>

namespace norvane {

inline constexpr int kToolbarIconSize = 48;
inline constexpr int kToolbarIconCount = 10;

// ratio: the device pixel ratio it is drawn for (the image carries it; see DrawIconStrip).
QImage ToolbarStrip(qreal ratio = 1.0);

// The window icon: a small grid with a few symbols.
QImage ProgramIcon(int size);

}  // namespace norvane
