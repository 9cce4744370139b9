// The grid commands: solve, reset, clear and the hint.
#include "ui/main/commands.h"

#include <QByteArray>

#include "creation/creator.h"
#include "engine/engine.h"
#include "graphics/colours.h"
#include "ui/main/grid_view.h"
#include "ui/msgbox/msgfrm.h"

namespace norvane {
namespace {

constexpr int kFewestEntries = 24;  // a puzzle needs this many filled cells to be solved
constexpr BalloonIcon kExclamationOk = BalloonIcon::Exclamation;
constexpr BalloonIcon kInformationOk = BalloonIcon::Information;
constexpr int kBoxIntensity = 60;

// A balloon in the message-box colour, with an OK button and no check box or custom buttons,
// with or without its shadow as the window's settings say.
void Tell(const QString& prompt, BalloonIcon icon, const QString& caption, bool noPointer,
          const Settings& settings) {
  BalloonRequest request;
  request.prompt = prompt;
  request.caption = caption;
  request.icon = icon;
  request.noPointer = noPointer;
  request.colour = kMsgColour;
  request.intensity = kBoxIntensity;
  request.shadow = BalloonShadow(settings);
  msg_Box(request);
}

std::string ToStd(const QString& text) {
  return text.toStdString();
}

}  // namespace

Commands::Commands(GridView& view, Engine& engine, Creator& creator)
    : view_(view), engine_(engine), creator_(creator), host_(view), history_(view) {
  engine_.SetHost(&host_);
  creator_.SetHost(&host_);
}

Commands::~Commands() {
  engine_.SetHost(nullptr);
  creator_.SetHost(nullptr);
}

int Commands::CellCount() const {
  return engine_.CellCount();
}

QString Commands::SymbolAlphabet() const {
  return QString::fromStdString(engine_.SymbolAlphabet());
}

void Commands::Solve_now() {
  if (busy_) return;
  BusyScope busy(busy_);
  GridHistory::Step step(history_, QStringLiteral("Solve"));
  engine_.ResetEngine();
  view_.SetLoading(true);

  std::vector<bool> wasEmpty(CellCount() + 1, false);
  int filled = 0;
  for (int k = 1; k <= CellCount(); ++k) {
    const QString text = view_.CellText(k);
    if (!text.isEmpty()) {
      engine_.SetGiven(k, ToStd(text));
      ++filled;
    } else {
      wasEmpty[k] = true;
      view_.SetCellColour(k, view_.CurrentSettings().SudFontCol);
    }
  }
  if (filled < kFewestEntries) {
    Tell(QStringLiteral("Sorry this puzzle does not appear to be complete. At least 24 entries "
                        "must be made in the grid."),
         kExclamationOk, QStringLiteral("Incomplete"), true, view_.CurrentSettings());
    view_.SetLoading(false);
    return;
  }

  if (!engine_.SolveGrid(false)) {
    Tell(QStringLiteral("Sorry this puzzle could not be solved.\r\nIt is either extremely "
                        "difficult,\r\nimpossible or has multiple solutions"),
         kExclamationOk, QStringLiteral("Can't Solve"), true, view_.CurrentSettings());
  }
  // Only the empty cells take the solver's symbols: a shown given is never replaced.
  for (int k = 1; k <= CellCount(); ++k) {
    const std::string candidates = engine_.CandidateString(k);
    if (wasEmpty[k] && candidates.size() == 1)
      view_.WriteCell(k, QString::fromStdString(candidates));
  }
  view_.SetLoading(false);
}

void Commands::Reset_Grid() {
  if (busy_) return;
  GridHistory::Step step(history_, QStringLiteral("Reset"));
  view_.SetLoading(true);
  const QString givens = QString::fromStdString(engine_.GetGridString());
  ClearCells(false);
  FillCells(givens, true);
  view_.FocusCell(1);
  view_.SetLoading(false);
}

void Commands::Clear_Grid(bool resetLevel) {
  if (busy_) return;
  GridHistory::Step step(history_, QStringLiteral("Clear"));
  ClearCells(resetLevel);
}

void Commands::ClearCells(bool resetLevel) {
  const bool wasLoading = view_.IsLoading();
  view_.SetLoading(true);
  engine_.ResetEngine();
  for (int k = 1; k <= CellCount(); ++k) {
    view_.WriteCell(k, QString());
    view_.SetCellColour(k, 0);
  }
  if (resetLevel) view_.SetLevelText(QStringLiteral("Level : "));
  view_.SetLoading(wasLoading);
}

void Commands::FillCells(const QString& grid, bool toEngine) {
  for (int k = 1; k <= CellCount(); ++k) {
    const QString ch = k <= grid.size() ? grid.mid(k - 1, 1) : QStringLiteral("0");
    view_.WriteCell(k, ch);
    if (toEngine && ch != QLatin1String("0")) engine_.SetGiven(k, ToStd(ch));
  }
}

QString Commands::GridFromCells() const {
  QString grid;
  for (int k = 1; k <= CellCount(); ++k) {
    const QString text = view_.CellText(k);
    grid += text.isEmpty() ? QStringLiteral("0") : text;
  }
  return grid;
}

void Commands::Show_Hint() {
  if (busy_) return;
  BusyScope busy(busy_);
  GridHistory::Step step(history_, QStringLiteral("Hint"));
  engine_.ResetEngine();
  const QString alphabet = SymbolAlphabet();
  int empty = 0;
  for (int k = 1; k <= CellCount(); ++k) {
    const QString text = view_.CellText(k);
    if (alphabet.contains(text)) {
      engine_.SetGiven(k, ToStd(text));
    } else {
      view_.WriteCell(k, QString());
      view_.SetCellColour(k, view_.CurrentSettings().SudFontCol);
    }
    if (view_.CellText(k).isEmpty()) ++empty;
  }
  if (empty == 0) {
    Tell(QStringLiteral("The Soduko is complete - no hints available."), kInformationOk,
         QStringLiteral("Hints"), false, view_.CurrentSettings());
    return;
  }
  if (empty == CellCount()) {
    Tell(QStringLiteral("The Soduko grid is blank - no hints available."), kInformationOk,
         QStringLiteral("Hints"), false, view_.CurrentSettings());
    return;
  }
  const std::string hint = engine_.FindHint();
  if (hint.empty()) return;
  const int cell = std::stoi(hint.substr(0, 3));
  // The hint goes in like the user's own entry, through the check and its messages.
  view_.WriteCell(cell, QString::fromStdString(hint.substr(hint.size() - 1)));
}

}  // namespace norvane
