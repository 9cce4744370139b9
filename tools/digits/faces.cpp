/*
 * Lists the font families for training and for the held-out check and turns each into a regular
 * and a bold face. A Face is only a name and a weight until Font builds the QFont to draw with. Qt
 * quietly substitutes another font for an absent family, so MissingFamilies asks which family was
 * really matched.
 */
#include "faces.h"

#include <QFontInfo>

namespace norvane::digits {

namespace {

// Grouped by design: each line's families look alike. Two Noto families are held out whose
// display cuts are trained on: the test of those is a new weight and size of a known design.
const char* const kTrainingFamilies[] = {
    "Liberation Sans",
    "Arimo",
    "Nimbus Sans",
    "TeX Gyre Heros",
    "FreeSans",
    "Liberation Serif",
    "Tinos",
    "Nimbus Roman",
    "TeX Gyre Termes",
    "FreeSerif",
    "Liberation Mono",
    "Cousine",
    "Nimbus Mono PS",
    "TeX Gyre Cursor",
    "FreeMono",
    "Liberation Sans Narrow",
    "Nimbus Sans Narrow",
    "TeX Gyre Heros Cn",
    "P052",
    "TeX Gyre Pagella",
    "C059",
    "TeX Gyre Schola",
    "URW Gothic",
    "TeX Gyre Adventor",
    "DejaVu Sans",
    "DejaVu Serif",
    "Noto Sans",
    "Noto Serif Display",
    "Caladea",
};

const char* const kHeldOutFamilies[] = {
    "URW Bookman", "TeX Gyre Bonum",    "DejaVu Sans Mono",
    "Carlito",     "Noto Sans Display", "Noto Serif",
};

template <std::size_t N>
std::vector<Face> RegularAndBold(const char* const (&families)[N]) {
  // The 29 training families give 58 faces, the 6 held-out ones 12. MakeSamples walks the faces in
  // this order with one random stream, so moving a family changes the cells drawn after it.
  std::vector<Face> faces;
  for (const char* family : families) {
    faces.push_back({QString::fromLatin1(family), false});
    faces.push_back({QString::fromLatin1(family), true});
  }
  return faces;
}

}  // namespace

QFont Face::Font(int pixelSize) const {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  font.setItalic(false);
  // Without NoFontMerging a character the family lacks could be drawn from some other font.
  font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

std::vector<Face> TrainingFaces() {
  return RegularAndBold(kTrainingFamilies);
}
std::vector<Face> HeldOutFaces() {
  return RegularAndBold(kHeldOutFamilies);
}

QStringList MissingFamilies(const std::vector<Face>& faces) {
  QStringList missing;
  for (const Face& face : faces) {
    const QString found = QFontInfo(face.Font(20)).family();
    const bool present = found == face.family || found.startsWith(face.family + " [");  // [foundry]
    // Regular and bold share a family name, so the contains check keeps it from being listed
    // twice.
    if (!present && !missing.contains(face.family)) missing << face.family;
  }
  return missing;
}

}  // namespace norvane::digits
