#include "ui/main/window_host.h"

#include <QCoreApplication>

#include "ui/main/colours.h"
#include "ui/main/grid_view.h"
#include "ui/msgbox/msgfrm.h"

namespace norvane {
namespace {

constexpr int kHintOffset = 22;
constexpr std::int16_t kHintIntensity = 60;
constexpr std::int32_t kQuestionYesNo = 36;
constexpr std::int32_t kInformationOk = 64;
constexpr std::int16_t kBalloonYes = 6;

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void WindowHost::Yield() {
  if (since_events_.isValid() && since_events_.elapsed() < kYieldIntervalMs) return;
  RunEvents();
}

void WindowHost::ShowProgress(std::string_view message, bool show, int value) {
  view_.ShowBusy(FromView(message), show, value);
  RunEvents();
}

bool WindowHost::AskHint(int cell, std::string_view prompt) {
  const QPointF at = view_.CellScreenPosition(cell) + QPointF(kHintOffset, kHintOffset);
  const std::int16_t answer =
      msg_Box(FromView(prompt), kQuestionYesNo, QStringLiteral("Hints"), false, QString(),
              QString(), QString(), QString(), kMsgColour, static_cast<float>(at.x()),
              static_cast<float>(at.y()), kHintIntensity);
  return answer == kBalloonYes;
}

void WindowHost::TellNoHint(std::string_view message) {
  msg_Box(FromView(message), kInformationOk, QStringLiteral("No Hint Available"), false, QString(),
          QString(), QString(), QString(), kMsgColour, 0, 0, kHintIntensity);
}

void WindowHost::RunEvents() {
  QCoreApplication::processEvents();
  since_events_.restart();
}

}  // namespace norvane
