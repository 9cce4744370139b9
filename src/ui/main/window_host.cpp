/*
 * Turns the engine's calls into turns of the event loop, busy displays and balloons. Yield and
 * ShowBusy share RunEvents, which restarts the clock that Yield reads, so a progress update also
 * puts off the next Yield. The hint calls build a request with HintBalloon, aim it with PointAt
 * where a cell is known, and hand it to msg_Box.
 */
#include "ui/main/window_host.h"

#include <QCoreApplication>
#include <QWidget>

#include "game/engine_text.h"
#include "graphics/colours.h"
#include "graphics/grid_box.h"
#include "ui/main/grid_view.h"
#include "ui/msgbox/msgfrm.h"

namespace norvane {
namespace {

constexpr int kHintOffset = 22;  // into the cell, at 100 %
constexpr int kBalloonIntensity = 60;

// The hint's balloons point at the mouse unless a point is given.
BalloonRequest HintBalloon(std::string_view prompt, const QString& caption, BalloonIcon icon,
                           BalloonButtons buttons, const Settings& settings) {
  BalloonRequest request = WindowBalloon(EngineText(prompt), caption, icon, settings);
  request.buttons = buttons;
  request.noPointer = false;
  return request;
}

}  // namespace

BalloonRequest WindowBalloon(const QString& prompt, const QString& caption, BalloonIcon icon,
                             const Settings& settings) {
  BalloonRequest request;
  request.prompt = prompt;
  request.caption = caption;
  request.icon = icon;
  request.colour = kMsgColour;
  request.intensity = kBalloonIntensity;
  request.shadow = BalloonShadow(settings);
  return request;
}

void WindowHost::Yield() {
  // An invalid clock means no events have run yet, so the first call goes straight through; later,
  // 4 ms since the last run returns and 5 ms runs.
  if (since_events_.isValid() && since_events_.elapsed() < kYieldIntervalMs) return;
  RunEvents();
}

void WindowHost::ShowProgress(std::string_view message, bool show, int value) {
  ShowBusy(EngineText(message), show, value);
}

void WindowHost::ShowBusy(const QString& message, bool show, int value) {
  view_.ShowBusy(message, show, value);
  RunEvents();
}

bool WindowHost::AskHint(int cell, std::string_view prompt) {
  // Set before the lead is asked, so that a hint declined in favour of the lead still counts in
  // TakeHintShown.
  hint_shown_ = true;
  if (lead_ && lead_(cell)) return false;
  BalloonRequest request =
      HintBalloon(prompt, QCoreApplication::translate("WindowHost", "Hints"), BalloonIcon::Question,
                  BalloonButtons::YesNo, view_.CurrentSettings());
  PointAt(request, cell);
  return msg_Box(request) == kBalloonYes;
}

void WindowHost::ShowClue(int cell, const QString& text) {
  BalloonRequest request =
      HintBalloon({}, QCoreApplication::translate("WindowHost", "Hints"), BalloonIcon::Information,
                  BalloonButtons::Ok, view_.CurrentSettings());
  // Set here and not through HintBalloon, which would pass the text through EngineText.
  request.prompt = text;
  PointAt(request, cell);
  msg_Box(request);
}

// The offset grows and shrinks with the grid box as drawn, so that the pointer stays inside the
// cell at any zoom.
void WindowHost::PointAt(BalloonRequest& request, int cell) const {
  const QWidget* box = view_.GridBox();
  const double scale = box != nullptr ? box->width() / static_cast<double>(kGridBoxSide) : 1.0;
  // A box drawn at twice kGridBoxSide gives scale 2, so the point lies 44 pixels in from the
  // cell's corner each way.
  const QPointF at = view_.CellScreenPosition(cell) + QPointF(kHintOffset, kHintOffset) * scale;
  request.x = static_cast<float>(at.x());
  request.y = static_cast<float>(at.y());
}

void WindowHost::TellNoHint(std::string_view message) {
  msg_Box(HintBalloon(message, QCoreApplication::translate("WindowHost", "No Hint Available"),
                      BalloonIcon::Information, BalloonButtons::Ok, view_.CurrentSettings()));
}

void WindowHost::RunEvents() {
  QCoreApplication::processEvents();
  // Restarted after the events, so the time their handlers took does not count towards the
  // interval.
  since_events_.restart();
}

}  // namespace norvane
