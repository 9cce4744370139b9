// The engine's host in the window: it lets window events run while the engine works, drives the
// status strip's busy display and puts the hint's questions in the balloon box.
//
// Every hook runs on the window's thread, inside the engine operation that calls it. Yield is
// cheap: it runs the event loop at most once every kYieldIntervalMs, however often the solver
// calls it; ShowProgress always runs it.
#pragma once

#include <QElapsedTimer>
#include <functional>
#include <utility>

#include "engine/host.h"
#include "files/settings.h"
#include "ui/msgbox/balloon_request.h"

namespace norvane {

class GridView;

// A balloon of the main window's: in the message-box colour with shadow intensity 60, its shadow
// as the window's settings say; an OK button, centred without a tail unless changed.
BalloonRequest WindowBalloon(const QString& prompt, const QString& caption, BalloonIcon icon,
                             const Settings& settings);

class WindowHost : public EngineHost {
 public:
  static constexpr int kYieldIntervalMs = 5;

  explicit WindowHost(GridView& view) : view_(view) {}

  void Yield() override;
  void ShowProgress(std::string_view message, bool show, int value) override;
  // The same for a text of the window's own, already in the user's language.
  void ShowBusy(const QString& message, bool show, int value);
  // The balloon points 22 pixels right of and below the hint cell's top-left corner. While a
  // lead is set it is asked first: when it returns true it has shown what leads to the hint,
  // and the hint is declined without an offer.
  bool AskHint(int cell, std::string_view prompt) override;
  using Lead = std::function<bool(int cell)>;
  void SetLead(Lead lead) { lead_ = std::move(lead); }  // empty: the hint is offered as usual
  // A balloon with an OK button that points at cell as the hint's offer does.
  void ShowClue(int cell, const QString& text);
  void TellNoHint(std::string_view message) override;
  // True when a hint was shown to the user (entered or not) since the last call.
  bool TakeHintShown() { return std::exchange(hint_shown_, false); }

 private:
  void RunEvents();
  void PointAt(BalloonRequest& request, int cell) const;

  GridView& view_;
  QElapsedTimer since_events_;
  bool hint_shown_ = false;
  Lead lead_;
};

}  // namespace norvane
