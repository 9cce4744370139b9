// The words of the solve explanation, composed from the engine's kept trace (SolveTrace): a
// technique's name, what a step changed, the outcome of the solve and the steps as plain text.
// Nothing here works out a step; it only puts into words what the engine reported.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "engine/solve_trace.h"

namespace norvane {

// "2 Hidden single", by the trace heading's method number; "Guess" for guessing.
QString TechniqueName(StepKind technique);

// What the step did: "A1 = 5" for a placement, "5 out of B3" for an elimination, the cells of a
// subset, square or pair (named: the cells its text names); "guess A1 = 5" for a guess.
QString ChangeText(const SolveStep& step, const std::vector<int>& named, int gridSize);

// The hint's sentence when the step gives one, else the step's own text.
QString Explanation(const SolveStep& step);

// Cells of the grid that are settled (one candidate) in masks; element 0 unused.
int SettledCount(const std::vector<Mask>& masks);

// How the solve ended, and where it stopped when it did not solve the puzzle.
QString OutcomeText(const SolveTrace& trace);

// What the backtracking count found of the puzzle's solutions, for the window: "" for exactly
// one, else a sentence that says there are none, several, or that the count could not tell.
QString SolutionsNote(int found, bool finished);

// The grid of masks as a GridString in alphabet's symbols: a settled cell's symbol, else "0";
// a filled cell of puzzle (a GridString) keeps its symbol.
QString GridOf(const std::vector<Mask>& masks, const QString& puzzle, const QString& alphabet);

// One line per step as the list numbers it, "12. " and the step's text as the trace prints it,
// then the outcome: UTF-8 text, built in one piece (it runs to megabytes for a long solve).
QByteArray CopyText(const SolveTrace& trace);

}  // namespace norvane
