/*
 * Makes a corpus picture from a kind and a seed, names it, and writes it to disk. MakePicture and
 * MakeRefusedPicture leave the drawing to a maker function and put the name on what comes back.
 * SavePicture joins that name with the suffix and writes the result of FileBytes, so name, suffix
 * and bytes come from the same CorpusPicture. No state is kept between calls.
 */
#include "corpus.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include "kind_makers.h"

namespace norvane::corpus {

namespace {

struct KindEntry {
  Kind kind;
  const char* name;
};

// KindName and KindFromName both search this table. A kind without an entry here gets an empty
// name and cannot be found by name.
constexpr KindEntry kKindNames[] = {{Kind::Own, "own"},
                                    {Kind::Screenshot, "screenshot"},
                                    {Kind::Scan, "scan"},
                                    {Kind::Photo, "photo"},
                                    {Kind::Photo12mp, "photo12mp"}};

}  // namespace

QString KindName(Kind kind) {
  for (const KindEntry& entry : kKindNames)
    if (entry.kind == kind) return QString::fromLatin1(entry.name);
  return {};
}

// The match is exact, including case: "scan" is found, "Scan" gives nullopt.
std::optional<Kind> KindFromName(const QString& name) {
  for (const KindEntry& entry : kKindNames)
    if (name == QLatin1String(entry.name)) return entry.kind;
  return std::nullopt;
}

// JPEG bytes go out unchanged, because encoding the pixels again would add loss that image does
// not show.
QByteArray CorpusPicture::FileBytes() const {
  if (!jpeg.isEmpty()) return jpeg;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

CorpusPicture MakePicture(Kind kind, int seed) {
  CorpusPicture picture;
  switch (kind) {
    case Kind::Own:
      picture = OwnPicture(seed);
      break;
    case Kind::Screenshot:
      picture = ScreenshotPicture(seed);
      break;
    case Kind::Scan:
      picture = ScanPicture(seed);
      break;
    case Kind::Photo: {
      // Phone and camera sizes, landscape or portrait.
      const bool wide = seed % 2 == 0;
      // The seed must be 0 or more, as seed % 3 is an index. Seed 4 gives 2048 x 1536; seed 5 is
      // odd and gives 960 x 1280.
      const int sizes[][2] = {{1600, 1200}, {2048, 1536}, {1280, 960}};
      const auto& size = sizes[seed % 3];
      picture = PhotoPicture(seed, wide ? size[0] : size[1], wide ? size[1] : size[0]);
      break;
    }
    case Kind::Photo12mp:
      picture = PhotoPicture(seed, 4000, 3000);
      break;
  }
  // Set after the switch, since each case replaces the whole picture, name included.
  picture.name = QStringLiteral("%1-%2").arg(KindName(kind)).arg(seed);
  return picture;
}

CorpusPicture MakeRefusedPicture(Refused what, int seed) {
  CorpusPicture picture;
  switch (what) {
    case Refused::TextPage:
      picture = ScanPicture(seed, false);
      picture.name = QStringLiteral("text-page-%1").arg(seed);
      break;
    case Refused::FourByFour:
      picture = ScreenshotPicture(seed, GridShape{2, 2});
      picture.name = QStringLiteral("grid4x4-%1").arg(seed);
      break;
    case Refused::SixBySix:
      picture = ScreenshotPicture(seed, GridShape{2, 3});
      picture.name = QStringLiteral("grid6x6-%1").arg(seed);
      break;
  }
  // An empty puzzle marks a picture without a 9 x 9 grid, even where a smaller grid is drawn.
  picture.puzzle.clear();
  return picture;
}

QString SavePicture(const CorpusPicture& picture, const QString& folder) {
  const QString path = QDir(folder).filePath(picture.name + QLatin1Char('.') + picture.Suffix());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(picture.FileBytes()) < 0) return {};
  return path;
}

}  // namespace norvane::corpus
