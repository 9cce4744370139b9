// Graded hints: a Hint first names where to look, then the technique, and only then offers the
// step. The grades follow one position: the grid as it stands when Hint is asked.
//
//   Hint on grid G   -> "Look at row 5"                               (OK)
//   Hint on grid G   -> "A hidden single in row 5 places a symbol"    (OK)
//   Hint on grid G   -> the step's sentence, "Do you want to enter this number ?" (Yes / No)
//   an entry: grid G' -> the next Hint starts over at "Look at ..."
//
// The first two are shown from inside the engine's hint solve, where the clue of the step found
// is readable, and the step is declined, so nothing is entered.
#include "engine/engine.h"
#include "game/game.h"
#include "ui/main/commands.h"

namespace norvane {

HintGrade Commands::GradeOfHint() {
  if (!graded_hints_) return HintGrade::kFull;
  const QString grid = game_.Grid();
  hint_grade_ = grid == graded_grid_ ? NextHintGrade(hint_grade_) : HintGrade::kWhere;
  graded_grid_ = grid;
  return hint_grade_;
}

// A step whose clue names no place is offered at once, and stays the grade of this position.
bool Commands::LeadToHint(HintGrade grade) {
  HintClue clue = engine_.HintClueFound();
  // A practice puzzle teaches its rung: named when it removed candidates before this step.
  if (practice_rung_ != StepKind::kEnd && game_.Puzzle() == practice_puzzle_ &&
      engine_.HintClueOf(practice_rung_).technique == practice_rung_)
    clue = engine_.HintClueOf(practice_rung_);
  const int size = engine_.GridSize();
  const QString text =
      grade == HintGrade::kWhere ? HintWhereText(clue, size) : HintTechniqueText(clue, size);
  if (text.isEmpty()) {
    hint_grade_ = HintGrade::kFull;
    return false;
  }
  host_.ShowClue(HintClueCell(clue, size), text);
  return true;
}

}  // namespace norvane
