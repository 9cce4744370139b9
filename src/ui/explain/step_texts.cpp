/*
 * Turns the engine's solve steps and traces into translated strings for display and into UTF-8
 * text for copying. ChangeText picks its wording by a step's kind and then by its unit code,
 * leaving cell lists to CellList and eliminations to OutOf. OutcomeText reads the whole trace and
 * uses SettledCount on the final masks to say how many cells stay open; CopyText ends its numbered
 * steps with that same sentence. Mask vectors are read from element 1 on, and nothing is kept
 * between calls.
 */
#include "ui/explain/step_texts.h"

#include <QCoreApplication>
#include <QStringList>
#include <string>

#include "engine/bits.h"
#include "game/engine_text.h"
#include "game/entry_rule.h"

namespace norvane {

namespace {

// A string_view need not end in a zero byte, so its length is passed along with its pointer.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Keeps the order of cells; an empty list gives an empty string.
QString CellList(const std::vector<int>& cells, int gridSize, const QString& separator) {
  QStringList names;
  for (const int k : cells) names << CellName(k, gridSize);
  return names.join(separator);
}

bool IsLine(char unit) {
  return unit == 'R' || unit == 'C' || unit == 'B';
}

// Both values go into one arg call, which does not look for place markers inside text it has just
// inserted.
QString OutOf(const QString& value, const QString& cell) {
  //: %1 is a candidate, %2 the cell it is taken out of, such as B7
  return QCoreApplication::translate("StepTexts", "%1 out of %2").arg(value, cell);
}

}  // namespace

QString TechniqueName(StepKind technique) {
  switch (technique) {
    case StepKind::kSettle:
      return QCoreApplication::translate("StepTexts", "1 Settle");
    case StepKind::kHiddenSingles:
      return QCoreApplication::translate("StepTexts", "2 Hidden single");
    case StepKind::kClaiming:
      return QCoreApplication::translate("StepTexts", "3 Claiming");
    case StepKind::kPointing:
      return QCoreApplication::translate("StepTexts", "4 Pointing");
    case StepKind::kHiddenSubsets:
      return QCoreApplication::translate("StepTexts", "5 Hidden subset");
    case StepKind::kSquares:
      return QCoreApplication::translate("StepTexts", "6 Square");
    case StepKind::kNakedPairs:
      return QCoreApplication::translate("StepTexts", "7 Naked pair");
    case StepKind::kCellForcing:
      return QCoreApplication::translate("StepTexts", "8 Cell forcing");
    case StepKind::kGuess:
      return QCoreApplication::translate("StepTexts", "Guess");
    case StepKind::kEnd:
      break;
  }
  // kEnd names no technique and breaks out to here. The switch has no default, so a kind added
  // without a case would also come back as an empty name.
  return QString();
}

QString ChangeText(const SolveStep& step, const std::vector<int>& named, int gridSize) {
  const QString cell = CellName(step.cell, gridSize);
  const QString value = Text(step.value);
  const Mask settled = step.own;
  switch (step.kind) {
    case StepKind::kSettle:
      // Unit 0 marks a placement here. FirstSymbol counts from 1 and the array from 0, so symbol 5
      // is read at index 4. A mask without exactly one candidate shows "?", as it has no single
      // symbol to name.
      if (step.unit == 0) {
        const QChar symbol =
            IsSingle(settled) ? QChar(kAllSymbols[FirstSymbol(settled) - 1]) : u'?';
        return QStringLiteral("%1 = %2").arg(cell, symbol);
      }
      return OutOf(value, cell);
    case StepKind::kHiddenSingles:
    case StepKind::kCellForcing:
      return QStringLiteral("%1 = %2").arg(cell, value);
    case StepKind::kClaiming:
    case StepKind::kPointing:
      // The unit decides the wording: R, C or B says the candidate is confined, any other code
      // that it is taken out of the cell.
      if (IsLine(step.unit)) {
        //: %1 is a candidate, %2 the cell it is confined from, such as B7
        return QCoreApplication::translate("StepTexts", "%1 confined from %2").arg(value, cell);
      }
      return OutOf(value, cell);
    case StepKind::kHiddenSubsets:
      return CellList(named, gridSize, QStringLiteral(", "));
    case StepKind::kSquares:
      //: between the names of two cells, such as "A1 to B2"
      return CellList(named, gridSize, QCoreApplication::translate("StepTexts", " to "));
    case StepKind::kNakedPairs:
      // Unit 0 has the opposite sense to kSettle: here it is the elimination, while a nonzero unit
      // reports the pair itself, with its cells from named.
      if (step.unit != 0) {
        //: %1 are candidates, %2 the cells that hold them, such as "A1, A2"
        return QCoreApplication::translate("StepTexts", "%1 in %2")
            .arg(value, CellList(named, gridSize, QStringLiteral(", ")));
      }
      return OutOf(value, cell);
    case StepKind::kGuess:
      //: %1 is a cell such as B7, %2 the symbol guessed for it
      return QCoreApplication::translate("StepTexts", "guess %1 = %2").arg(cell, value);
    case StepKind::kEnd:
      break;
  }
  return QString();
}

QString Explanation(const SolveStep& step) {
  return EngineText(step.hint.empty() ? step.text : step.hint);
}

int SettledCount(const std::vector<Mask>& masks) {
  int settled = 0;
  for (std::size_t k = 1; k < masks.size(); ++k) settled += IsSingle(masks[k]) ? 1 : 0;
  return settled;
}

// The order of the tests matters: solved, then an empty trace, then a stop without guessing, and
// last a search for a guess step. Each message relies on the earlier tests having failed.
QString OutcomeText(const SolveTrace& trace) {
  const int steps = trace.StepCount();
  if (trace.solved) {
    //: %1 is the number of steps, %2 the score
    return (trace.guess_used
                ? QCoreApplication::translate("StepTexts",
                                              "Solved in %1 steps with guessing, score %2.")
                : QCoreApplication::translate("StepTexts", "Solved in %1 steps, score %2."))
        .arg(steps)
        .arg(trace.score);
  }
  if (steps == 0) {
    return QCoreApplication::translate("StepTexts",
                                       "Nothing to explain: the grid holds no puzzle to solve.");
  }
  // Element 0 is no cell, so one is taken off: 82 masks with 50 settled leave 82 - 1 - 50 = 31
  // open.
  const int open = static_cast<int>(trace.end.size()) - 1 - SettledCount(trace.end);
  if (!trace.guess_used) {
    //: %1 is the number of the last step, %2 the number of cells left open
    return QCoreApplication::translate("StepTexts",
                                       "The solve stopped after step %1: no technique finds a "
                                       "further step, and guessing is off (%2 cells open).")
        .arg(steps)
        .arg(open);
  }
  bool guessed = false;
  // guess_used alone does not show that the trace holds a guess step, so the steps are searched up
  // to the first one.
  for (int i = 0; i < steps && !guessed; ++i) guessed = trace.Step(i).kind == StepKind::kGuess;
  if (!guessed) {
    //: %1 is the number of the last step
    return QCoreApplication::translate("StepTexts",
                                       "The solve stopped after step %1: every cell is filled, "
                                       "but the grid breaks the rules: the puzzle has no "
                                       "solution.")
        .arg(steps);
  }
  //: %1 is the number of the last step, %2 the number of cells left open
  return QCoreApplication::translate("StepTexts",
                                     "The solve stopped after step %1: each guess it can make was "
                                     "tried and none solved the puzzle. The grid went back to "
                                     "where the guessing began (%2 cells open).")
      .arg(steps)
      .arg(open);
}

QString GridOf(const std::vector<Mask>& masks, const QString& puzzle, const QString& alphabet) {
  QString grid;
  for (std::size_t k = 1; k < masks.size(); ++k) {
    // Mask k belongs to character k - 1 of the puzzle. Past the end of a short puzzle the
    // character counts as "0", so those cells are taken from the masks.
    const QChar kept = k - 1 < static_cast<std::size_t>(puzzle.size()) ? puzzle[k - 1] : u'0';
    if (kept != u'0') {
      grid += kept;
    } else {
      // Symbol 3 is alphabet[2], so alphabet needs at least as many characters as the highest
      // settled symbol.
      grid += IsSingle(masks[k]) ? alphabet[FirstSymbol(masks[k]) - 1] : QChar(u'0');
    }
  }
  return grid;
}

QString SolutionsNote(int found, bool finished) {
  if (found == 1 && finished) return QString();
  if (found == 0 && finished) {
    return QCoreApplication::translate(
        "StepTexts",
        "This puzzle has no solution: the steps show how far the solve gets before it fails.");
  }
  // Two solutions settle the matter even when the count did not finish, so finished is not tested.
  // What remains below is an unfinished count with 0 or 1 found.
  if (found >= 2) {
    return QCoreApplication::translate(
        "StepTexts",
        "This puzzle has more than one solution: the steps show how far the solve gets, and "
        "where it ends is at most one of them.");
  }
  return QCoreApplication::translate(
      "StepTexts",
      "The count of this puzzle's solutions ran out of steps: whether it has "
      "exactly one is not known.");
}

QByteArray CopyText(const SolveTrace& trace) {
  const QByteArray outcome = OutcomeText(trace).toUtf8();
  qsizetype size = outcome.size() + 1;
  // Step 12 with 40 bytes of text counts 2 + 2 + 40 + 1 = 45. This measures the engine's raw text,
  // while the loop below appends what EngineText makes of it, so the sum is an estimate; append
  // still grows the array when it falls short.
  for (int i = 0; i < trace.StepCount(); ++i)
    size += QByteArray::number(i + 1).size() + 2 +
            static_cast<qsizetype>(trace.Step(i).text.size()) + 1;
  QByteArray text;
  text.reserve(size);
  for (int i = 0; i < trace.StepCount(); ++i) {
    text.append(QByteArray::number(i + 1)).append(". ");
    // Takes the step's text even where Explanation would prefer the hint.
    text.append(EngineText(trace.Step(i).text).toUtf8()).append('\n');
  }
  return text.append(outcome).append('\n');
}
}  // namespace norvane
