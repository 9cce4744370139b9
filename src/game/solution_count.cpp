#include "game/solution_count.h"

#include <QByteArray>
#include <string_view>

namespace norvane {

SolutionCount CountSolutions(const QString& grid, int blockSize, int limit, long budget) {
  // One byte per cell: a character beyond Latin-1 becomes "?", an empty cell like any other
  // character outside the alphabet.
  const QByteArray text = grid.toLatin1();
  return CountSolutions(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                        blockSize, limit, budget);
}

}  // namespace norvane
