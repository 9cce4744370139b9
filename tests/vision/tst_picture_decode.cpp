// What the reader says about files that hold no readable grid, before or after decoding.

#include <QtTest>

#include "vision/grid_drawing.h"
#include "vision/picture_bytes.h"
#include "vision/picture_reader.h"

#include <QTemporaryDir>

using namespace norvane::vision;
using namespace norvane::vision::testing;

namespace {

QImage White(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  // A new QImage holds undefined pixels until it is filled.
  image.fill(Qt::white);
  return image;
}

const std::string kSixBySix = "120000003400000560000100000020340000";

}  // namespace

// The refusals are compared word for word, so rewording a message in the reader means changing its
// row here as well.
class PictureDecodeTest : public QObject {
  Q_OBJECT

 private slots:
  void refuses_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    const QByteArray png = Encoded(White(300, 300), "PNG");
    QTest::newRow("empty") << QByteArray() << "The file is empty.";
    QTest::newRow("text") << QByteArray("530070000600195000098000060800060003400803001\r\n")
                          << "It is not a picture in a format Norvane reads (PNG, JPEG, BMP, "
                             "TIFF or WebP).";
    // Half the file still has the PNG signature and header, so it passes as a picture with an
    // acceptable size and fails only once its pixels are decoded.
    QTest::newRow("truncated PNG")
        << png.left(png.size() / 2) << "The picture cannot be decoded: Unable to read image data.";
    QTest::newRow("1 x 1") << Encoded(White(1, 1), "PNG")
                           << "The picture is too small to hold a readable grid: 1 x 1 pixels.";
    // The claim is 900 million pixels, but the file really holds 8 x 8. The expected message can
    // only come from the size in the header, not from decoded pixels.
    QTest::newRow("30000 x 30000 PNG")
        << PngClaiming(30000, 30000)
        << "The picture is too large: 30000 x 30000 pixels (at most 25 million pixels are read).";
    QTest::newRow("30000 x 30000 JPEG")
        << JpegClaiming(30000, 30000)
        << "The picture is too large: 30000 x 30000 pixels (at most 25 million pixels are read).";
    // 60000 x 50 is just 3 million pixels, well under the limit of 25 million, so this row reaches
    // the check on the shorter side.
    QTest::newRow("60000 x 50 PNG")
        << PngClaiming(60000, 50)
        << "The picture is too narrow to hold a readable grid: 60000 x 50 pixels.";
    QTest::newRow("4000 x 50 BMP")
        << Encoded(White(4000, 50), "BMP")
        << "The picture is too narrow to hold a readable grid: 4000 x 50 pixels.";
    QTest::newRow("no grid") << Encoded(White(800, 600), "JPEG")
                             << "No 9 x 9 grid was found in the picture.";
    QTest::newRow("6 x 6 grid") << Encoded(DrawGrid(kSixBySix, {6, 450}), "PNG")
                                << "The grid in the picture is not a 9 x 9 grid.";
  }

  void refuses() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const ReadOutcome outcome = ReadPictureBytes(bytes);
    // Checked before the text, so that a picture wrongly accepted fails here and not on an empty
    // message.
    QVERIFY(!outcome.ok);
    QCOMPARE(outcome.error, error);
  }

  void refusesWhatIsNoFile() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The folder exists, so this covers a path that is there but is no regular file; the next case
    // covers a path that is not there.
    QCOMPARE(ReadPictureFile(folder.path()).error, QStringLiteral("It is not a file."));
    const ReadOutcome missing = ReadPictureFile(folder.filePath(QStringLiteral("none.png")));
    QVERIFY(!missing.ok);
    // Only part of the message is compared, as the rest of its wording is not fixed by this test.
    QVERIFY2(missing.error.contains(QStringLiteral("No such file")), qPrintable(missing.error));
  }

  void recognisesPictures_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<bool>("picture");
    const QImage image = White(60, 60);
    for (const char* format : {"PNG", "JPEG", "BMP", "TIFF", "WEBP"}) {
      // Sixteen bytes hold the signature but not a whole picture, so recognition has to work from
      // the start of a file alone.
      QTest::newRow(format) << Encoded(image, format).left(16) << true;
    }
    QTest::newRow("puzzle file") << QByteArray("5300700006001950") << false;
    QTest::newRow("empty") << QByteArray() << false;
    // The length is given because the literal contains zero bytes: without it the array would end
    // after "RIFF". WebP uses the same RIFF container and differs in bytes 8 to 11, which read
    // WAVE here.
    QTest::newRow("RIFF but not WebP") << QByteArray("RIFF\0\0\0\0WAVEfmt ", 16) << false;
  }

  void recognisesPictures() {
    QFETCH(QByteArray, head);
    QFETCH(bool, picture);
    // Encoded() does not report a failed save, so a format that Qt cannot write here yields an
    // empty head. This line makes such a row fail as a bad sample before the recogniser is judged.
    QVERIFY(!head.isEmpty() || !picture);
    QCOMPARE(LooksLikePicture(head), picture);
  }
};

QTEST_MAIN(PictureDecodeTest)
#include "tst_picture_decode.moc"
