// The platform's standard message box with an OK button, the one way the program shows it.
//
// Tests may install a responder: while one is set, messages go to it instead of a window.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace norvane {

enum class BoxIcon { None, Exclamation, Stop };

struct PlatformMessage {
  QString text;
  QString caption;
  BoxIcon icon = BoxIcon::None;
};

// Shows message modally, owned by parent (may be null), and returns when it is closed.
void ShowPlatformBox(QWidget* parent, const PlatformMessage& message);

using PlatformBoxResponder = std::function<void(const PlatformMessage&)>;
// Replaces the window by responder; an empty function restores the window.
void SetPlatformBoxResponder(PlatformBoxResponder responder);

}  // namespace norvane
