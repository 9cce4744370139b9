#include "ui/explain/step_texts.h"

#include <QStringList>
#include <algorithm>

#include "engine/bits.h"
#include "game/entry_rule.h"

namespace norvane {

namespace {

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

QString CellList(const std::vector<int>& cells, int gridSize, const QString& separator) {
  QStringList names;
  for (const int k : cells) names << CellName(k, gridSize);
  return names.join(separator);
}

bool IsLine(char unit) {
  return unit == 'R' || unit == 'C' || unit == 'B';
}

}  // namespace

QString TechniqueName(StepKind technique) {
  switch (technique) {
    case StepKind::kSettle:
      return QStringLiteral("1 Settle");
    case StepKind::kHiddenSingles:
      return QStringLiteral("2 Hidden single");
    case StepKind::kClaiming:
      return QStringLiteral("3 Claiming");
    case StepKind::kPointing:
      return QStringLiteral("4 Pointing");
    case StepKind::kHiddenSubsets:
      return QStringLiteral("5 Hidden subset");
    case StepKind::kSquares:
      return QStringLiteral("6 Square");
    case StepKind::kNakedPairs:
      return QStringLiteral("7 Naked pair");
    case StepKind::kCellForcing:
      return QStringLiteral("8 Cell forcing");
    case StepKind::kGuess:
      return QStringLiteral("Guess");
    case StepKind::kEnd:
      break;
  }
  return QString();
}

QString ChangeText(const SolveStep& step, int gridSize) {
  const QString cell = CellName(step.cell, gridSize);
  const QString value = Text(step.value);
  const Mask settled = step.before[step.cell];
  switch (step.kind) {
    case StepKind::kSettle:
      if (step.unit == 0) {
        const QChar symbol =
            IsSingle(settled) ? QChar(kAllSymbols[FirstSymbol(settled) - 1]) : u'?';
        return cell + QStringLiteral(" = ") + symbol;
      }
      return value + QStringLiteral(" out of ") + cell;
    case StepKind::kHiddenSingles:
    case StepKind::kCellForcing:
      return cell + QStringLiteral(" = ") + value;
    case StepKind::kClaiming:
    case StepKind::kPointing:
      if (IsLine(step.unit)) return value + QStringLiteral(" confined from ") + cell;
      return value + QStringLiteral(" out of ") + cell;
    case StepKind::kHiddenSubsets:
      return CellList(step.cells, gridSize, QStringLiteral(", "));
    case StepKind::kSquares:
      return CellList(step.cells, gridSize, QStringLiteral(" to "));
    case StepKind::kNakedPairs:
      if (step.unit != 0)
        return value + QStringLiteral(" in ") + CellList(step.cells, gridSize, ", ");
      return value + QStringLiteral(" out of ") + cell;
    case StepKind::kGuess:
      return QStringLiteral("guess ") + cell + QStringLiteral(" = ") + value;
    case StepKind::kEnd:
      break;
  }
  return QString();
}

QString Explanation(const SolveStep& step) {
  return Text(step.hint.empty() ? step.text : step.hint);
}

int SettledCount(const std::vector<Mask>& masks) {
  int settled = 0;
  for (std::size_t k = 1; k < masks.size(); ++k) settled += IsSingle(masks[k]) ? 1 : 0;
  return settled;
}

QString OutcomeText(const SolveTrace& trace) {
  const int steps = static_cast<int>(trace.steps.size());
  if (trace.solved) {
    return QStringLiteral("Solved in %1 steps%2, score %3.")
        .arg(steps)
        .arg(trace.guess_used ? QStringLiteral(" with guessing") : QString())
        .arg(trace.score);
  }
  if (steps == 0) return QStringLiteral("Nothing to explain: the grid holds no puzzle to solve.");
  const QString where = QStringLiteral("Gave up after step %1: ").arg(steps);
  const int open = static_cast<int>(trace.end.size()) - 1 - SettledCount(trace.end);
  if (!trace.guess_used) {
    return where + QStringLiteral(
                       "no technique finds a further step, and guessing is off (%1 "
                       "cells open).")
                       .arg(open);
  }
  const bool guessed = std::any_of(trace.steps.begin(), trace.steps.end(),
                                   [](const SolveStep& s) { return s.kind == StepKind::kGuess; });
  if (!guessed) {
    return where + QStringLiteral(
                       "every cell is filled, but the grid breaks the rules: the "
                       "puzzle has no solution.");
  }
  return where + QStringLiteral(
                     "every guess was tried and none solved the puzzle. The grid went "
                     "back to where the guessing began (%1 cells open).")
                     .arg(open);
}

QString GridOf(const std::vector<Mask>& masks, const QString& puzzle, const QString& alphabet) {
  QString grid;
  for (std::size_t k = 1; k < masks.size(); ++k) {
    const QChar kept = k - 1 < static_cast<std::size_t>(puzzle.size()) ? puzzle[k - 1] : u'0';
    if (kept != u'0') {
      grid += kept;
    } else {
      grid += IsSingle(masks[k]) ? alphabet[FirstSymbol(masks[k]) - 1] : QChar(u'0');
    }
  }
  return grid;
}

QString CopyText(const SolveTrace& trace) {
  QString text;
  int number = 0;
  for (const SolveStep& step : trace.steps)
    text += QString::number(++number) + QStringLiteral(". ") + Text(step.text) + u'\n';
  return text + OutcomeText(trace) + u'\n';
}

}  // namespace norvane
