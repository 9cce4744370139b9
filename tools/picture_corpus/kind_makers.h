// The makers of each kind of corpus picture (see corpus.h); corpus.cpp picks among them.
#pragma once

#include "corpus.h"
#include "corpus_puzzle.h"

namespace norvane::corpus {

CorpusPicture ScreenshotPicture(int seed, GridShape shape = {});
CorpusPicture ScanPicture(int seed, bool withGrid = true);
CorpusPicture PhotoPicture(int seed, int width, int height);
CorpusPicture OwnPicture(int seed);

}  // namespace norvane::corpus
