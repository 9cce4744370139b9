// The message boxes' artwork: twelve 16 x 16 icons side by side in one 192 x 16 strip, with
// RGB(0,255,0) where the strip is transparent. Icons are numbered from 1:
//   1 critical   2 exclamation   3 information   4 question   5, 6, 7 further styles
//   8 unused     9 close image   10 close image under the mouse   11 close image pressed
//   12 unused
#pragma once

#include <QColor>
#include <QImage>

#include "ui/msgbox/balloon_request.h"

namespace norvane {

inline constexpr int kMsgIconSize = 16;
inline constexpr int kMsgIconCount = 12;

inline constexpr int kCloseIcon = 9;
inline constexpr int kCloseIconHover = 10;
inline constexpr int kCloseIconPressed = 11;

// The whole strip, RGB32; drawn once and kept.
const QImage& MsgIconStrip();

// Icon number (1 .. 12) cut from the strip with its transparent colour replaced by background.
QImage MsgIcon(int number, QColor background);

// The strip icon of a box's icon: critical 1, question 4, exclamation 2, information 3, tick /
// star / clock 5 / 6 / 7; 0 for none.
int StripIcon(BalloonIcon icon);

}  // namespace norvane
