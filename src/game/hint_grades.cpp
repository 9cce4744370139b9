/*
 * Turns a hint clue, a place given as a unit letter with an index plus a technique, into the
 * sentences of the first two hint grades and a cell for the balloon. The public functions that
 * take a clue first let KnownPlace refuse a bad place, answering with an empty text or 0, so the
 * switches after it can treat their default case as 'K', a single cell. Sentences are looked up
 * for translation with their markers in place and the numbers are filled in afterwards. Nothing
 * here keeps state between calls.
 */
#include "game/hint_grades.h"

#include <QCoreApplication>
#include <algorithm>

namespace norvane {
namespace {

// A cell's row and column, from 1; nothing for a number outside the grid.
struct CellPlace {
  int row = 0;
  int column = 0;
};

// Cells are numbered from 1 along the rows: in a grid of 9, cell 41 gives 40 / 9 + 1 = row 5 and
// 40 % 9 + 1 = column 5. Row 0 marks a cell outside the grid, which KnownPlace tests for.
CellPlace PlaceOfCell(int cell, int gridSize) {
  if (cell < 1 || cell > gridSize * gridSize) return {};
  return {(cell - 1) / gridSize + 1, (cell - 1) % gridSize + 1};
}

bool KnownPlace(const HintClue& clue, int gridSize) {
  switch (clue.unit) {
    case 'R':
    case 'C':
    case 'B':
      return clue.index >= 1 && clue.index <= gridSize;
    case 'K':
      return PlaceOfCell(clue.index, gridSize).row != 0;
    default:
      return false;
  }
}

// The unit or cell as it stands inside a sentence: "row 5", "block 4", "row 5 column 2".
QString PlaceText(const HintClue& clue, int gridSize) {
  switch (clue.unit) {
    case 'R':
      return QCoreApplication::translate("HintGrades", "row %1").arg(clue.index);
    case 'C':
      return QCoreApplication::translate("HintGrades", "column %1").arg(clue.index);
    case 'B':
      return QCoreApplication::translate("HintGrades", "block %1").arg(clue.index);
    // Only 'K' arrives here, as HintTechniqueText has already had the place checked; the row and
    // column are therefore real ones.
    default: {
      const CellPlace cell = PlaceOfCell(clue.index, gridSize);
      return QCoreApplication::translate("HintGrades", "row %1 column %2")
          .arg(cell.row)
          .arg(cell.column);
    }
  }
}

// The sentence of each technique, its place as %1; nullptr for a kind with none.
const char* TechniqueSentence(StepKind technique) {
  // QT_TRANSLATE_NOOP only marks the text for the translation tools and returns it unchanged. The
  // lookup happens in HintTechniqueText, which must use the same "HintGrades" context.
  switch (technique) {
    case StepKind::kSettle:
      return QT_TRANSLATE_NOOP("HintGrades", "Only one symbol is left for a cell in %1");
    case StepKind::kHiddenSingles:
      return QT_TRANSLATE_NOOP("HintGrades", "A hidden single in %1 places a symbol");
    case StepKind::kClaiming:
      return QT_TRANSLATE_NOOP("HintGrades", "Claiming in %1 removes candidates");
    case StepKind::kPointing:
      return QT_TRANSLATE_NOOP("HintGrades", "Pointing in %1 removes candidates");
    case StepKind::kHiddenSubsets:
      return QT_TRANSLATE_NOOP("HintGrades", "A hidden subset in %1 removes candidates");
    case StepKind::kSquares:
      return QT_TRANSLATE_NOOP("HintGrades", "Interchangeable squares in %1 remove candidates");
    case StepKind::kNakedPairs:
      return QT_TRANSLATE_NOOP("HintGrades", "A naked pair in %1 removes candidates");
    case StepKind::kCellForcing:
      return QT_TRANSLATE_NOOP("HintGrades", "Trying each candidate in %1 forces a symbol");
    default:
      return nullptr;
  }
}

}  // namespace

QString HintWhereText(const HintClue& clue, int gridSize) {
  if (!KnownPlace(clue, gridSize)) return {};
  switch (clue.unit) {
    case 'R':
      return QCoreApplication::translate("HintGrades", "Look at row %1").arg(clue.index);
    case 'C':
      return QCoreApplication::translate("HintGrades", "Look at column %1").arg(clue.index);
    case 'B':
      return QCoreApplication::translate("HintGrades", "Look at block %1").arg(clue.index);
    default: {
      const CellPlace cell = PlaceOfCell(clue.index, gridSize);
      return QCoreApplication::translate("HintGrades", "Look at row %1 column %2")
          .arg(cell.row)
          .arg(cell.column);
    }
  }
}

QString HintTechniqueText(const HintClue& clue, int gridSize) {
  const char* sentence = TechniqueSentence(clue.technique);
  if (sentence == nullptr || !KnownPlace(clue, gridSize)) return {};
  return QCoreApplication::translate("HintGrades", sentence).arg(PlaceText(clue, gridSize));
}

int HintClueCell(const HintClue& clue, int gridSize) {
  if (!KnownPlace(clue, gridSize)) return 0;
  // Takes a row and column from 0 and returns a cell number from 1: in a grid of 9, row 4 and
  // column 4 give 4 * 9 + 4 + 1 = 41.
  const auto cell = [gridSize](int row, int column) { return row * gridSize + column + 1; };
  switch (clue.unit) {
    case 'R':
      return cell(clue.index - 1, 0);
    case 'C':
      return cell(0, clue.index - 1);
    case 'B': {
      // Grows to the whole square root of gridSize without floating point: 9 gives 3.
      int blockSize = 1;
      while ((blockSize + 1) * (blockSize + 1) <= gridSize) ++blockSize;
      // Within a band (or stack) of blocks: the line that lies nearest the grid's middle line.
      const int middle = (gridSize - 1) / 2;
      // In a grid of 9 the middle line is 4, so the band 0 .. 2 gives 2, the band 3 .. 5 gives 4
      // and the band 6 .. 8 gives 6.
      const auto nearest = [blockSize, middle](int first) {
        return std::clamp(middle, first, first + blockSize - 1);
      };
      // The division finds the block's first row and the remainder its first column. Block 4 of a
      // 9 grid starts at row 3, column 0; the nearest lines are row 4 and column 2, which is cell
      // 39.
      return cell(nearest((clue.index - 1) / blockSize * blockSize),
                  nearest((clue.index - 1) % blockSize * blockSize));
    }
    default:
      return clue.index;
  }
}

HintGrade NextHintGrade(HintGrade grade) {
  return grade == HintGrade::kWhere ? HintGrade::kTechnique : HintGrade::kFull;
}

}  // namespace norvane
