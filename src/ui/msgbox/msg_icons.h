// The message boxes' artwork: twelve 16 x 16 icons side by side in one 192 x 16 strip, with
// RGB(0,255,0) where the strip is transparent. Icons are numbered from 1:
//   1 critical   2 exclamation   3 information   4 question   5, 6, 7 further styles
//   8 unused     9 close image   10 close image under the mouse   11 close image pressed
//   12 unused
#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>

namespace norvane {

inline constexpr int kMsgIconSize = 16;
inline constexpr int kMsgIconCount = 12;
inline constexpr QRgb kMsgIconKey = 0xFF00FF00;  // the strip's transparent colour

inline constexpr int kCloseIcon = 9;
inline constexpr int kCloseIconHover = 10;
inline constexpr int kCloseIconPressed = 11;

// The whole strip, RGB32; drawn once and kept.
const QImage& MsgIconStrip();

// Icon number (1 .. 12) cut from the strip with its transparent colour replaced by background.
QImage MsgIcon(int number, QColor background);

// The strip icon for the icon field (mFlags & 112) of a box's flags: 16 critical 1, 32 question
// 4, 48 exclamation 2, 64 information 3, 80 / 96 / 112 icons 5 / 6 / 7; 0 for no icon.
int IconForFlags(std::int32_t flags);

}  // namespace norvane
