// The puzzles the corpus pictures show: a solved grid made from the usual pattern and shuffled
// (digits, rows in a band, bands, columns in a stack, stacks), with some cells emptied. The
// grids are valid; whether a puzzle has one solution does not matter for reading it.
#pragma once

#include <string>

#include "corpus_random.h"

namespace norvane::corpus {

// Blocks of blockRows x blockColumns cells; the grid has blockRows * blockColumns cells a side.
struct GridShape {
  int blockRows = 3;
  int blockColumns = 3;
  int Side() const { return blockRows * blockColumns; }
};

// A solved grid of shape, row by row, digits '1' on.
std::string SolvedGrid(Rng& rng, GridShape shape = {});

// A puzzle of shape: a solved grid with all but about filledShare of its cells '0'.
std::string RandomPuzzle(Rng& rng, double filledShare, GridShape shape = {});

}  // namespace norvane::corpus
