// The platform's standard message box, the one way the program shows it.
//
// Tests may install a responder: while one is set, messages go to it instead of a window and
// its answer is the box's answer.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace norvane {

enum class BoxIcon { None, Exclamation, Stop };
enum class BoxButtons { Ok, YesNo };

// The button that closed a box, with the codes of the standard box.
enum BoxAnswer : int { kAnswerOk = 1, kAnswerYes = 6, kAnswerNo = 7 };

struct PlatformMessage {
  QString text;
  QString caption;
  BoxIcon icon = BoxIcon::None;
  BoxButtons buttons = BoxButtons::Ok;
};

// Shows message modally, owned by parent (may be null), and returns the answer when it is
// closed. A Yes/No box closed without a button answers No. The box is at least
// PlatformBoxMinimumWidth(caption) wide.
int ShowPlatformBox(QWidget* parent, const PlatformMessage& message);

// Room for the caption in a window manager's title bar: its width in the application's font,
// bold as most title bars draw it, plus kTitleBarButtons frame buttons (each at least
// kTitleBarButton pixels, or the style's title-bar button if larger) and kTitleBarPadding on
// either side.
inline constexpr int kTitleBarButtons = 4;  // a menu button and three window buttons
inline constexpr int kTitleBarButton = 28;
inline constexpr int kTitleBarPadding = 16;
int PlatformBoxMinimumWidth(const QString& caption);

using PlatformBoxResponder = std::function<int(const PlatformMessage&)>;
// Replaces the window by responder; an empty function restores the window.
void SetPlatformBoxResponder(PlatformBoxResponder responder);

}  // namespace norvane
