// The rungs of the technique ladder a practice puzzle can be made for, by the names the player
// reads in the Practise menu, in the ladder's order.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <iterator>

#include "engine/techniques.h"

namespace norvane {

struct PracticeRung {
  StepKind rung;
  const char* title;  // translated in the context "Practise"
};

inline constexpr PracticeRung kPracticeRungs[] = {
    {StepKind::kHiddenSingles, QT_TRANSLATE_NOOP("Practise", "Hidden singles")},
    {StepKind::kClaiming, QT_TRANSLATE_NOOP("Practise", "Claiming")},
    {StepKind::kPointing, QT_TRANSLATE_NOOP("Practise", "Pointing")},
    {StepKind::kHiddenSubsets, QT_TRANSLATE_NOOP("Practise", "Hidden subsets")},
    {StepKind::kSquares, QT_TRANSLATE_NOOP("Practise", "Interchangeable squares")},
    {StepKind::kNakedPairs, QT_TRANSLATE_NOOP("Practise", "Naked pairs")},
    {StepKind::kCellForcing, QT_TRANSLATE_NOOP("Practise", "Cell forcing")},
};
inline constexpr int kPracticeRungCount = static_cast<int>(std::size(kPracticeRungs));

// The rung's title; "" for a kind that is no rung.
inline QString PracticeTitle(StepKind rung) {
  for (const PracticeRung& entry : kPracticeRungs)
    if (entry.rung == rung) return QCoreApplication::translate("Practise", entry.title);
  return {};
}

}  // namespace norvane
