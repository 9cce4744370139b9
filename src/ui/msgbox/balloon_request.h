// What one balloon box shows and how it answers: the request handed to msg_Box and
// MsgAuto_box.
#pragma once

#include <QString>
#include <cstdint>

#include "files/settings.h"

namespace norvane {

// The icon beside the title (the standard box's icon styles 16 .. 112).
enum class BalloonIcon {
  None,
  Critical,     // 16
  Question,     // 32
  Exclamation,  // 48
  Information,  // 64
  Tick,         // 80
  Star,         // 96
  Clock,        // 112
};

// The buttons of a plain box, left to right.
enum class BalloonButtons {
  Ok,
  OkCancel,
  AbortRetryIgnore,
  YesNoCancel,
  YesNo,
  RetryCancel,
  Custom,  // BalloonRequest::customButtons, each shown only if not empty
};

// The button that has the keyboard focus when the box opens; it must be one the set shows.
enum class BalloonDefault { First, Second, Third, None };

// The codes msg_Box returns, as the standard box's; custom buttons answer 1, 2 and 3. A ticked
// check box adds kBalloonTicked.
enum BalloonAnswer : int {
  kBalloonOk = 1,
  kBalloonCancel = 2,
  kBalloonAbort = 3,
  kBalloonRetry = 4,
  kBalloonIgnore = 5,
  kBalloonYes = 6,
  kBalloonNo = 7,
  kBalloonTicked = 100,
};

struct BalloonRequest {
  QString prompt;   // the message, word-wrapped
  QString caption;  // the title
  BalloonIcon icon = BalloonIcon::None;
  BalloonButtons buttons = BalloonButtons::Ok;           // plain box only
  BalloonDefault defaultButton = BalloonDefault::First;  // plain box only
  QString checkboxText;                                  // plain box only; "" for none
  QString customButtons[3];                              // BalloonButtons::Custom
  bool noPointer = true;     // true: centred on the screen without a tail
  float x = 0, y = 0;        // the point the tail points at, screen pixels; 0: the mouse position
  std::uint32_t colour = 0;  // RGB as red + 256*green + 65536*blue; 0: RGB(255,255,204)
  int intensity = 0;         // 0 .. 75, the shadow's lightness
  bool shadow = true;        // false: no blended shadow (see BalloonShadow)
  int seconds = 0;           // timed box only, 1 .. 32
  bool timed = false;        // set by the call: true for MsgAuto_box
};

// The shadow setting of a box shown for a window with settings: none where NoAlphaBlending is
// 1 (only 1 switches it off).
inline bool BalloonShadow(const Settings& settings) {
  return settings.NoAlphaBlending != 1;
}

}  // namespace norvane
