// The sentences of graded hints: where to look, then the technique, for every unit and cell the
// engine can name, and nothing for a clue that names no place or no technique.
#include "game/hint_grades.h"

#include <gtest/gtest.h>

#include <set>

namespace norvane {
namespace {

struct WhereCase {
  HintClue clue;
  const char* where;  // "" when nothing may be said
};

// Cells are numbered row by row from 1: 1 is the top-left corner, 10 the first of row 2.
const WhereCase kWhereCases[] = {
    {{StepKind::kHiddenSingles, 'R', 5}, "Look at row 5"},
    {{StepKind::kClaiming, 'C', 3}, "Look at column 3"},
    {{StepKind::kNakedPairs, 'B', 4}, "Look at block 4"},
    {{StepKind::kCellForcing, 'K', 41}, "Look at row 5 column 5"},
    {{StepKind::kCellForcing, 'K', 1}, "Look at row 1 column 1"},
    {{StepKind::kCellForcing, 'K', 9}, "Look at row 1 column 9"},
    {{StepKind::kCellForcing, 'K', 10}, "Look at row 2 column 1"},
    {{StepKind::kCellForcing, 'K', 81}, "Look at row 9 column 9"},
    {{StepKind::kSettle, 'R', 9}, "Look at row 9"},
    {{StepKind::kEnd, 0, 0}, ""},
    {{StepKind::kHiddenSingles, 0, 5}, ""},
    {{StepKind::kHiddenSingles, 'R', 0}, ""},
    {{StepKind::kHiddenSingles, 'R', 10}, ""},
    {{StepKind::kPointing, 'B', 10}, ""},
    {{StepKind::kCellForcing, 'K', 0}, ""},
    {{StepKind::kCellForcing, 'K', 82}, ""},
    {{StepKind::kHiddenSingles, 'X', 3}, ""},
};

TEST(HintGradesTest, WhereNamesTheUnitOrTheCell) {
  for (const WhereCase& c : kWhereCases) {
    SCOPED_TRACE(std::string(1, c.clue.unit ? c.clue.unit : '0') + std::to_string(c.clue.index));
    EXPECT_EQ(HintWhereText(c.clue).toStdString(), c.where);
  }
}

TEST(HintGradesTest, AFourByFourGridCountsItsOwnCells) {
  EXPECT_EQ(HintWhereText({StepKind::kCellForcing, 'K', 5}, 4).toStdString(),
            "Look at row 2 column 1");
  EXPECT_EQ(HintWhereText({StepKind::kHiddenSingles, 'R', 5}, 4).toStdString(), "");
}

struct TechniqueCase {
  HintClue clue;
  const char* sentence;
};

const TechniqueCase kTechniqueCases[] = {
    {{StepKind::kNakedPairs, 'B', 4}, "A naked pair in block 4 removes candidates"},
    {{StepKind::kSettle, 'C', 3}, "Only one symbol is left for a cell in column 3"},
    {{StepKind::kHiddenSingles, 'R', 5}, "A hidden single in row 5 places a symbol"},
    {{StepKind::kClaiming, 'R', 2}, "Claiming in row 2 removes candidates"},
    {{StepKind::kPointing, 'B', 7}, "Pointing in block 7 removes candidates"},
    {{StepKind::kHiddenSubsets, 'C', 8}, "A hidden subset in column 8 removes candidates"},
    {{StepKind::kSquares, 'R', 1}, "Interchangeable squares in row 1 remove candidates"},
    {{StepKind::kCellForcing, 'K', 41}, "Trying each candidate in row 5 column 5 forces a symbol"},
    {{StepKind::kEnd, 'R', 5}, ""},
    {{StepKind::kGuess, 'R', 5}, ""},
    {{StepKind::kNakedPairs, 0, 4}, ""},
    {{StepKind::kNakedPairs, 'B', 0}, ""},
};

TEST(HintGradesTest, TechniqueSentenceNamesTechniqueAndPlace) {
  for (const TechniqueCase& c : kTechniqueCases) {
    SCOPED_TRACE(static_cast<int>(c.clue.technique));
    EXPECT_EQ(HintTechniqueText(c.clue).toStdString(), c.sentence);
  }
}

// A player told the technique must be able to tell the techniques apart, and no sentence reads
// as a clipped paragraph.
TEST(HintGradesTest, EveryTechniqueHasASentenceOfItsOwnWithoutAFullStop) {
  const StepKind kinds[] = {StepKind::kSettle,     StepKind::kHiddenSingles, StepKind::kClaiming,
                            StepKind::kPointing,   StepKind::kHiddenSubsets, StepKind::kSquares,
                            StepKind::kNakedPairs, StepKind::kCellForcing};
  std::set<QString> sentences;
  for (const StepKind kind : kinds) {
    const QString text = HintTechniqueText({kind, 'R', 6});
    SCOPED_TRACE(text.toStdString());
    EXPECT_TRUE(text.contains(QStringLiteral("row 6")));
    EXPECT_FALSE(text.endsWith(QLatin1Char('.')));
    EXPECT_TRUE(text[0].isUpper());
    sentences.insert(text);
  }
  EXPECT_EQ(sentences.size(), std::size(kinds));
}

struct PointCase {
  HintClue clue;
  int cell;
};

// A row from its first cell, a column from its top; a block from its cell nearest the middle:
// block 1 from r3c3 (21), block 4 from r5c3 (39), block 5 from r5c5 (41), block 9 from r7c7 (61).
const PointCase kPointCases[] = {
    {{StepKind::kHiddenSingles, 'R', 5}, 37},
    {{StepKind::kHiddenSingles, 'R', 1}, 1},
    {{StepKind::kClaiming, 'C', 3}, 3},
    {{StepKind::kNakedPairs, 'B', 4}, 39},
    {{StepKind::kPointing, 'B', 1}, 21},
    {{StepKind::kPointing, 'B', 5}, 41},
    {{StepKind::kPointing, 'B', 9}, 61},
    {{StepKind::kPointing, 'B', 3}, 25},
    {{StepKind::kPointing, 'B', 8}, 59},
    {{StepKind::kCellForcing, 'K', 17}, 17},
    {{StepKind::kEnd, 0, 0}, 0},
    {{StepKind::kPointing, 'B', 10}, 0},
};

TEST(HintGradesTest, TheBalloonPointsWhereTheUnitStaysInSight) {
  for (const PointCase& c : kPointCases) {
    SCOPED_TRACE(std::string(1, c.clue.unit ? c.clue.unit : '0') + std::to_string(c.clue.index));
    EXPECT_EQ(HintClueCell(c.clue), c.cell);
  }
  // A 4 x 4 grid's middle lies between its second and third lines: block 4 from r3c3.
  EXPECT_EQ(HintClueCell({StepKind::kPointing, 'B', 4}, 4), 11);
  EXPECT_EQ(HintClueCell({StepKind::kPointing, 'B', 1}, 4), 6);  // r2c2
}

TEST(HintGradesTest, GradesClimbToTheFullHintAndStayThere) {
  EXPECT_EQ(NextHintGrade(HintGrade::kWhere), HintGrade::kTechnique);
  EXPECT_EQ(NextHintGrade(HintGrade::kTechnique), HintGrade::kFull);
  EXPECT_EQ(NextHintGrade(HintGrade::kFull), HintGrade::kFull);
}

}  // namespace
}  // namespace norvane
