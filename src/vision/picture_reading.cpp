// The reading's views of its cells, and the recognition of picture formats by their first bytes.

#include "vision/picture_reading.h"

#include <algorithm>
#include <numeric>

namespace norvane::vision {

// Views over the 81 cell readings, none of which changes them: the digits as a string, and cell
// indices ordered by doubt, where the uncertain list is the full order with the confident cells
// dropped. The format check stands apart and needs just a file's first 12 bytes.
std::string PictureReading::Puzzle() const {
  std::string puzzle(81, '0');
  for (int i = 0; i < 81; ++i) puzzle[i] = static_cast<char>('0' + cells[i].digit);
  return puzzle;
}

std::vector<int> PictureReading::CellsByCertainty() const {
  std::vector<int> order(81);
  std::iota(order.begin(), order.end(), 0);
  // Stable, so cells of equal confidence stay in reading order and the result is the same on every
  // run.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return cells[a].confidence < cells[b].confidence; });
  return order;
}

std::vector<int> PictureReading::UncertainCells() const {
  std::vector<int> order = CellsByCertainty();
  // remove_if keeps the order of what stays, so the list needs no second sort; a confidence of
  // exactly 0.9f counts as certain.
  order.erase(std::remove_if(order.begin(), order.end(),
                             [&](int i) { return cells[i].confidence >= kCertainConfidence; }),
              order.end());
  return order;
}

bool LooksLikePicture(const QByteArray& head) {
  return head.startsWith("\x89PNG\r\n\x1a\n") ||                      // untranslated
         head.startsWith("\xff\xd8\xff") || head.startsWith("BM") ||  // untranslated
         head.startsWith("II*\0") || head.startsWith("MM\0*") ||      // untranslated
         (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP");       // untranslated
}

}  // namespace norvane::vision
