#include "ui/explain/step_texts.h"

#include <QStringList>
#include <string>

#include "engine/bits.h"
#include "game/entry_rule.h"

namespace norvane {

namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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

QString ChangeText(const SolveStep& step, const std::vector<int>& named, int gridSize) {
  const QString cell = CellName(step.cell, gridSize);
  const QString value = Text(step.value);
  const Mask settled = step.own;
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
      return CellList(named, gridSize, QStringLiteral(", "));
    case StepKind::kSquares:
      return CellList(named, gridSize, QStringLiteral(" to "));
    case StepKind::kNakedPairs:
      if (step.unit != 0) return value + QStringLiteral(" in ") + CellList(named, gridSize, ", ");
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
  const int steps = trace.StepCount();
  if (trace.solved) {
    return QStringLiteral("Solved in %1 steps%2, score %3.")
        .arg(steps)
        .arg(trace.guess_used ? QStringLiteral(" with guessing") : QString())
        .arg(trace.score);
  }
  if (steps == 0) return QStringLiteral("Nothing to explain: the grid holds no puzzle to solve.");
  const QString where = QStringLiteral("The solve stopped after step %1: ").arg(steps);
  const int open = static_cast<int>(trace.end.size()) - 1 - SettledCount(trace.end);
  if (!trace.guess_used) {
    return where + QStringLiteral(
                       "no technique finds a further step, and guessing is off (%1 "
                       "cells open).")
                       .arg(open);
  }
  bool guessed = false;
  for (int i = 0; i < steps && !guessed; ++i) guessed = trace.Step(i).kind == StepKind::kGuess;
  if (!guessed) {
    return where + QStringLiteral(
                       "every cell is filled, but the grid breaks the rules: the "
                       "puzzle has no solution.");
  }
  return where + QStringLiteral(
                     "each guess it can make was tried and none solved the puzzle. The grid went "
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

QString SolutionsNote(int found, bool finished) {
  if (found == 1 && finished) return QString();
  if (found == 0 && finished) {
    return QStringLiteral(
        "This puzzle has no solution: the steps show how far the solve gets before it fails.");
  }
  if (found >= 2) {
    return QStringLiteral(
        "This puzzle has more than one solution: the steps show how far the solve gets, and "
        "where it ends is at most one of them.");
  }
  return QStringLiteral(
      "The count of this puzzle's solutions ran out of steps: whether it has "
      "exactly one is not known.");
}

QByteArray CopyText(const SolveTrace& trace) {
  const QByteArray outcome = OutcomeText(trace).toUtf8();
  qsizetype size = outcome.size() + 1;
  for (int i = 0; i < trace.StepCount(); ++i)
    size += QByteArray::number(i + 1).size() + 2 +
            static_cast<qsizetype>(trace.Step(i).text.size()) + 1;
  QByteArray text;
  text.reserve(size);
  for (int i = 0; i < trace.StepCount(); ++i) {
    const std::string_view line = trace.Step(i).text;
    text.append(QByteArray::number(i + 1)).append(". ");
    text.append(line.data(), static_cast<qsizetype>(line.size())).append('\n');
  }
  return text.append(outcome).append('\n');
}
}  // namespace norvane
