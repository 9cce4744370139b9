// A printed page as a scanner or camera sees it: a title and paragraphs of text, the grid with a
// caption, and a smaller table of figures beside or under it (lines, but not a 9 x 9 grid).
#pragma once

#include <QImage>
#include <QRectF>
#include <string>

#include "corpus_puzzle.h"
#include "corpus_random.h"
#include "grid_drawing.h"

namespace norvane::corpus {

struct PageContent {
  double dpi = 150;        // the page is A4 at this resolution
  std::string puzzle;      // the grid's digits; empty: a page of text only
  GridShape shape;         // the grid's blocks
  bool table = true;       // a table of figures near the grid
  double gridShare = 0.6;  // the grid's side as a share of the text's width
};

struct PrintedPage {
  QImage page;      // white paper, black print
  QRectF gridBox;   // where the grid is (empty when there is none)
  GridStyle style;  // how the grid was drawn
};

PrintedPage PrintPage(const PageContent& content, Rng& rng);

}  // namespace norvane::corpus
