// make_read_pictures FOLDER: writes the read tests' pictures (read_pictures.h) into FOLDER. The
// grid picture is the window's own, as Copy picture makes it, of the puzzle typed into a real
// main window; the window keeps nothing outside FOLDER.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>
#include <cstdio>

#include "cli/read_pictures.h"
#include "export/grid_picture.h"
#include "ui/program_parts.h"

namespace {

using namespace norvane::cli::testing;

QImage WindowGridPicture(const QString& puzzle) {
  norvane::test::ProgramParts parts;
  const auto window = parts.MakeWindow();
  norvane::Game& game = window->Puzzle();
  for (int k = 1; k <= 81; ++k) {
    game.Write(k, puzzle.mid(k - 1, 1));
    game.SetInk(k, norvane::Ink::Black);
  }
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) return {};
  return norvane::GridPicture(window->GridBox(), window->FocusSink());
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool WritePlain(const QString& path, int side) {
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image.save(path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_read_pictures FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  // The window's settings and kept game, if it writes any, stay in the folder.
  qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toLocal8Bit());
  qputenv("XDG_DATA_HOME", folder.filePath(QStringLiteral("data")).toLocal8Bit());
  QApplication application(argc, argv);

  const QImage grid = WindowGridPicture(QString::fromLatin1(kReadPuzzle));
  if (grid.isNull()) {
    std::fprintf(stderr, "make_read_pictures: no grid picture\n");
    return 1;
  }
  bool written = true;
  for (const char* name : kGridPictures) written &= grid.save(folder.filePath(name));
  written &= WritePlain(folder.filePath(kWhitePicture), 600);
  written &= WritePlain(folder.filePath(kOnePixelPicture), 1);
  QFile png(folder.filePath(kGridPictures[0]));
  written &= png.open(QIODevice::ReadOnly);
  const QByteArray bytes = png.readAll();
  written &= WriteBytes(folder.filePath(kTruncatedPicture), bytes.left(bytes.size() / 3));
  if (!written) std::fprintf(stderr, "make_read_pictures: cannot write into %s\n", argv[1]);
  return written ? 0 : 1;
}
