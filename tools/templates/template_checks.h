// Checks on 9 x 9 puzzles and level templates that do not use the solving engine: the count of
// solutions by backtracking (engine/solution_count.h) on grid text, the template format, and
// whether two puzzles are the same puzzle in disguise. The template maker and the creation tests
// share them.
//
// A grid here is 81 characters row by row, '0' for an empty cell and '1'..'9' for a given. A
// template is 81 characters row by row, 'x' for an empty cell and 'H'..'P' for a given.
#pragma once

#include <string>

namespace norvane::templates {

constexpr int kSize = 9;
constexpr int kCells = 81;

// The number of solutions of grid, counting no further than limit (>= 1; so 2 answers "more
// than one"). A grid whose givens already clash has none, and so has text that is no grid.
int CountSolutions(const std::string& grid, int limit = 2);

// The first solution of grid the count meets, in solution, if there is one.
bool SolveOnce(const std::string& grid, std::string& solution);

// Letters 'H'+i become '1'+i, 'x' becomes '0'; any other character is kept.
std::string TemplateToGrid(const std::string& tmpl);

// Digits become placeholder letters in order of first appearance ('H' for the first symbol
// met, 'I' for the next...), '0' becomes 'x'.
std::string GridToTemplate(const std::string& grid);

// What is wrong with tmpl's format ("" when nothing): its length, a character other than 'x'
// and 'H'..'P', fewer than eight different letters, or a letter twice in a row, column or
// block.
std::string FormatProblem(const std::string& tmpl);

int GivenCount(const std::string& text);  // cells that are neither '0' nor 'x'

// True when b is a with its rows and columns moved in ways that keep every Sudoku rule
// (bands, stacks, lines inside them, and the transposition) and its symbols renamed.
bool SamePuzzle(const std::string& a, const std::string& b);

}  // namespace norvane::templates
