// The typefaces digits are drawn in: upright faces of the installed font families, regular and
// bold. Families that are near copies of one another (metric clones) stay on the same side of
// the split, so the held-out faces are designs the training never saw.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <vector>

namespace norvane::digits {

struct Face {
  QString family;
  bool bold = false;

  QFont Font(int pixelSize) const;
  QString Name() const { return family + (bold ? QStringLiteral(" Bold") : QString()); }
};

std::vector<Face> TrainingFaces();
std::vector<Face> HeldOutFaces();

// The faces' families that fonts are not found for (needs a QGuiApplication).
QStringList MissingFamilies(const std::vector<Face>& faces);

}  // namespace norvane::digits
