// One picture file read for the read command: its JSON line.
#pragma once

#include <string>

namespace norvane::cli {

struct FileAnswer {
  // {"file": F, "puzzle": P, "uncertain": [...], "solutions": S} or {"file": F, "error": E},
  // with its "\n". F is the path as given; P the 81 cells, "0" an empty one; "uncertain" the
  // indices (0-80, row by row) of the cells read with less than the reader's certainty, least
  // certain first; S the puzzle's solutions: 0, 1 or 2 (meaning two or more).
  std::string line;
  bool read = false;  // false: the line tells an error
};

// Reads the picture at path, a path of any bytes (one that is not UTF-8 included).
FileAnswer ReadPictureAnswer(const std::string& path);

}  // namespace norvane::cli
