// The reading side of picture_read_bench, run as a child process so that its peak memory is
// the reader's alone (not the corpus generator's): it reads every picture listed in a folder's
// expected.txt ("NAME.SUFFIX PUZZLE" lines) from its file, as the program opens a file, and
// prints one line per picture and its peak resident memory (VmHWM).
#pragma once

#include <QString>

namespace norvane::bench {

// The line printed for each picture:
//   picture NAME MILLISECONDS EXACT CELLS_RIGHT CERTAIN_WRONG
// followed, when the picture was not read exactly, by "wrong NAME WHAT" (the cells read wrong,
// or the reader's error);
// then "memory BASELINE_KB PEAK_KB": the resident memory before the first read and the peak.
// oneCore: OpenCV uses one thread (run under taskset -c 0 too).
int ReadFolder(const QString& folder, bool oneCore);

}  // namespace norvane::bench
