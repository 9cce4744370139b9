// picture_corpus KIND FIRST COUNT FOLDER: writes the corpus pictures of KIND (own, screenshot,
// scan, photo, photo12mp, or refused) for seeds FIRST .. FIRST + COUNT - 1 into FOLDER, and a
// line "NAME PUZZLE DESCRIPTION" for each into FOLDER/index.txt, to look at them or to read
// them with another program.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cstdio>

#include "corpus.h"

using namespace norvane::corpus;

namespace {

std::vector<CorpusPicture> Make(const QString& kind, int seed) {
  if (kind == QLatin1String("refused"))
    return {MakeRefusedPicture(Refused::TextPage, seed),
            MakeRefusedPicture(Refused::FourByFour, seed),
            MakeRefusedPicture(Refused::SixBySix, seed)};
  return {MakePicture(*KindFromName(kind), seed)};
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 5 || (!KindFromName(args[1]) && args[1] != QLatin1String("refused"))) {
    std::fprintf(stderr,
                 "usage: picture_corpus own|screenshot|scan|photo|photo12mp|refused FIRST COUNT "
                 "FOLDER\n");
    return 2;
  }
  const int first = args[2].toInt(), count = args[3].toInt();
  const QString folder = args[4];
  QDir().mkpath(folder);
  QFile index(QDir(folder).filePath(QStringLiteral("index.txt")));
  if (!index.open(QIODevice::Append | QIODevice::Text)) return 1;
  QTextStream out(&index);
  for (int seed = first; seed < first + count; ++seed) {
    for (const CorpusPicture& picture : Make(args[1], seed)) {
      const QString path = SavePicture(picture, folder);
      if (path.isEmpty()) return 1;
      out << picture.name << ' '
          << (picture.puzzle.empty() ? QStringLiteral("-") : QString::fromStdString(picture.puzzle))
          << ' ' << picture.description << '\n';
      std::printf("%s\n", qPrintable(path));
    }
  }
  return 0;
}
