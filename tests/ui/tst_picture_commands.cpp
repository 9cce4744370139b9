// Puzzles read from pictures through the real window: a picture pasted (image data or a copied
// picture file), opened or dropped opens the review dialog with the puzzle as read; Enter loads
// it as Open loads a file (the givens of a new puzzle, one undo step, the clock from zero) and
// Escape changes nothing. Pictures that hold no readable 9 x 9 grid get a message that names
// them, and nothing changes.
#include <QBuffer>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "files/open_save_dialog.h"
#include "game/play_clock.h"
#include "ui/commands_fixture.h"
#include "ui/picture/picture_review.h"
#include "vision/grid_drawing.h"
#include "vision/picture_bytes.h"

using norvane::PictureReview;
using norvane::test::kPuzzle;
using norvane::vision::testing::Encoded;
using norvane::vision::testing::PngClaiming;

namespace {

// What the grid held before: the user's own entries, no undo step.
const QString kBefore = QStringLiteral(
    "100000000000000000000000000000000000000000000000000000000000000000000000000000002");

QByteArray ClaimingSide(quint32 side) {
  return PngClaiming(side, side);
}

// A white page with an n x n grid of lines, the block lines thicker.
QImage DrawnGrid(int n, int block) {
  QImage page(480, 480, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter p(&page);
  const int cell = 40;
  const int left = (480 - n * cell) / 2;
  for (int i = 0; i <= n; ++i) {
    p.setPen(QPen(Qt::black, i % block == 0 ? 4 : 1));
    p.drawLine(left + i * cell, left, left + i * cell, left + n * cell);
    p.drawLine(left, left + i * cell, left + n * cell, left + i * cell);
  }
  return page;
}

QImage Blank(int width, int height) {
  QImage page(width, height, QImage::Format_RGB32);
  page.fill(Qt::white);
  return page;
}

// While it lives, the next review dialog that opens is answered: what it shows is kept, then
// key is pressed where its focus is.
class ReviewAnswer {
 public:
  explicit ReviewAnswer(Qt::Key key) : key_(key) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
    timer_.start(10);
  }
  bool shown = false;
  QString puzzle;
  QString verdict;
  QString uncertain;

 private:
  void Answer() {
    auto* review = qobject_cast<PictureReview*>(QApplication::activeModalWidget());
    if (review == nullptr || !review->isVisible()) return;
    timer_.stop();
    shown = true;
    puzzle = review->Puzzle();
    verdict = review->VerdictLine()->text();
    uncertain = review->UncertainLine()->text();
    // The offscreen platform does not always make a dialog opened by exec() the active window.
    if (QApplication::activeWindow() != review) QApplication::setActiveWindow(review);
    QWidget* focus = review->focusWidget();
    QTest::keyClick(focus != nullptr ? focus : review, key_);
  }
  Qt::Key key_;
  QTimer timer_;
};

}  // namespace

class TestPictureCommands : public QObject, public norvane::test::WindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup() {
    norvane::SetFileDialogResponder({});
    Close();
    QVERIFY(norvane::test::NoWindowLeft());
  }

  void eachWayInOpensTheReviewAndEnterLoads_data();
  void eachWayInOpensTheReviewAndEnterLoads();
  void escapeChangesNothing_data();
  void escapeChangesNothing();
  void theProgramsOwnPictureReadsBack();
  void pastedTextThatIsAPuzzleGoesFirst();
  void aDroppedPuzzleFileOpensAsOpenDoes();
  void openOffersPictures();
  void badPicturesChangeNothing_data();
  void badPicturesChangeNothing();

 private:
  enum Way { kPasteImage, kPasteFile, kOpen, kOpenNamedSud, kOpenNoSuffix, kDropFile, kDropImage };
  static void AddWays();
  // The picture offered the way way says, as a file named name in the test's folder when the
  // way takes a file.
  void Offer(Way way, const QImage& picture, const QString& name = QStringLiteral("grid.png"));
  QString SaveFile(const QString& name, const QByteArray& bytes);
  void Drop(QMimeData* data);

  QImage picture_;  // kPuzzle drawn on a page
  QTemporaryDir dir_;
  qint64 now_ = 0;
};

void TestPictureCommands::initTestCase() {
  picture_ = norvane::vision::testing::DrawGrid(kPuzzle.toStdString());
}

// The grid holds kBefore, typed in; the clock stands at 20 s.
void TestPictureCommands::init() {
  Open();
  Window().Puzzle().Session().Clock() = norvane::PlayClock([this] { return now_; });
  Enter(kBefore);
  Window().Puzzle().Session().Clock().Start();
  now_ += 20000;
}

void TestPictureCommands::AddWays() {
  QTest::addColumn<int>("way");
  QTest::addColumn<QString>("step");  // the undo step's name
  QTest::newRow("paste: image data") << int(kPasteImage) << "Paste puzzle";
  QTest::newRow("paste: a picture file copied") << int(kPasteFile) << "Paste puzzle";
  QTest::newRow("open: grid.png") << int(kOpen) << "Open";
  QTest::newRow("open: a picture named grid.sud") << int(kOpenNamedSud) << "Open";
  QTest::newRow("open: a picture named grid") << int(kOpenNoSuffix) << "Open";
  QTest::newRow("drop: a file URL") << int(kDropFile) << "Open";
  QTest::newRow("drop: image data") << int(kDropImage) << "Open";
}

void TestPictureCommands::Offer(Way way, const QImage& picture, const QString& name) {
  switch (way) {
    case kPasteImage:
      QGuiApplication::clipboard()->setImage(picture);
      Press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
      return;
    case kPasteFile: {
      auto* data = new QMimeData;
      data->setUrls({QUrl::fromLocalFile(SaveFile(name, Encoded(picture)))});
      data->setText(dir_.filePath(name));  // as file managers add the path as text
      QGuiApplication::clipboard()->setMimeData(data);
      Press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
      return;
    }
    case kOpen:
    case kOpenNamedSud:
    case kOpenNoSuffix: {
      const QString file = way == kOpen ? name : way == kOpenNamedSud ? "grid.sud" : "grid";
      const QString path = SaveFile(file, Encoded(picture));
      norvane::SetFileDialogResponder([path](bool, const QString&) { return path; });
      Click(norvane::ToolButton::Open);
      return;
    }
    case kDropFile: {
      auto* data = new QMimeData;
      data->setUrls({QUrl::fromLocalFile(SaveFile(name, Encoded(picture)))});
      Drop(data);
      return;
    }
    case kDropImage: {
      auto* data = new QMimeData;
      data->setImageData(picture);
      Drop(data);
      return;
    }
  }
}

QString TestPictureCommands::SaveFile(const QString& name, const QByteArray& bytes) {
  const QString path = dir_.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("no file");
  return path;
}

// Dragged over the middle of the grid and dropped there; the window starts its work once the
// drop is over, so the events run until the command has run.
void TestPictureCommands::Drop(QMimeData* data) {
  const QPoint at = Window().P1()->geometry().center();
  QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&Window(), &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&Window(), &drop);
  QVERIFY(drop.isAccepted());
  QTest::qWait(50);
  delete data;
}

void TestPictureCommands::eachWayInOpensTheReviewAndEnterLoads_data() {
  AddWays();
}

void TestPictureCommands::eachWayInOpensTheReviewAndEnterLoads() {
  QFETCH(int, way);
  QFETCH(QString, step);
  ReviewAnswer answer(Qt::Key_Return);
  Offer(static_cast<Way>(way), picture_);
  QTRY_VERIFY2(answer.shown, qPrintable(Boxes().platform.value(0).text));
  QCOMPARE(answer.puzzle, kPuzzle);
  QVERIFY2(answer.verdict.startsWith("Exactly one solution, level "), qPrintable(answer.verdict));
  QVERIFY2(Boxes().platform.isEmpty(), qPrintable(Boxes().platform.value(0).text));
  QCOMPARE(Shown(), kPuzzle);
  for (int k = 1; k <= 81; ++k) {
    if (kPuzzle[k - 1] != QLatin1Char('0')) QVERIFY(Window().Puzzle().IsGiven(k));
  }
  QCOMPARE(Window().Puzzle().Puzzle(), kPuzzle);
  QVERIFY2(QRegularExpression("^Level : [1-7]$").match(Level()).hasMatch(), qPrintable(Level()));
  QCOMPARE(Window().Puzzle().DoneCount(), 1);
  QCOMPARE(Window().Puzzle().UndoText(), step);
  QCOMPARE(Do().Clock().ElapsedMs(), 0);
  QVERIFY(Do().Clock().Running());
  Press(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Shown(), kBefore);
  QVERIFY(!Window().Puzzle().HasPuzzle());
  QCOMPARE(Do().Clock().ElapsedMs(), 20000);
}

void TestPictureCommands::escapeChangesNothing_data() {
  AddWays();
}

void TestPictureCommands::escapeChangesNothing() {
  QFETCH(int, way);
  const Look before = Seen();
  ReviewAnswer answer(Qt::Key_Escape);
  Offer(static_cast<Way>(way), picture_);
  QTRY_VERIFY2(answer.shown, qPrintable(Boxes().platform.value(0).text));
  ExpectLook(before);
  QCOMPARE(Window().Puzzle().StepCount(), 0);
  QVERIFY(!Window().Puzzle().HasPuzzle());
  QCOMPARE(Do().Clock().ElapsedMs(), 20000);
  QVERIFY(Boxes().platform.isEmpty());
}

// The picture Copy picture puts on the clipboard, pasted back into a blank grid.
void TestPictureCommands::theProgramsOwnPictureReadsBack() {
  const QString blank(81, QLatin1Char('0'));
  Enter(blank);  // kBefore's digits would refuse some of kPuzzle's
  Enter(kPuzzle);
  QCOMPARE(Shown(), kPuzzle);
  Click(norvane::ToolButton::CopyPicture);
  QVERIFY(QGuiApplication::clipboard()->mimeData()->hasImage());
  Enter(blank);
  ReviewAnswer answer(Qt::Key_Return);
  Press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  QTRY_VERIFY2(answer.shown, qPrintable(Boxes().platform.value(0).text));
  QVERIFY2(answer.puzzle == kPuzzle, qPrintable(answer.puzzle + "\n" + answer.uncertain));
  QCOMPARE(Shown(), kPuzzle);
}

// A puzzle as text beside a picture on the clipboard is pasted as text, with no dialog.
void TestPictureCommands::pastedTextThatIsAPuzzleGoesFirst() {
  const QString other = QString(kPuzzle).replace(0, 1, QStringLiteral("0"));
  auto* data = new QMimeData;
  data->setText(other);
  data->setImageData(picture_);
  QGuiApplication::clipboard()->setMimeData(data);
  ReviewAnswer answer(Qt::Key_Escape);
  Press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(Shown(), other);
  QCOMPARE(Window().Puzzle().UndoText(), QStringLiteral("Paste puzzle"));
  QTest::qWait(50);
  QVERIFY(!answer.shown);
}

// What a dropped file holds decides: a puzzle file loads at once, as Open loads it.
void TestPictureCommands::aDroppedPuzzleFileOpensAsOpenDoes() {
  auto* data = new QMimeData;
  data->setUrls({QUrl::fromLocalFile(SaveFile("dropped.sud", kPuzzle.toLatin1() + "\r\n"))});
  ReviewAnswer answer(Qt::Key_Escape);
  Drop(data);
  QCOMPARE(Shown(), kPuzzle);
  QCOMPARE(Window().Puzzle().UndoText(), QStringLiteral("Open"));
  QVERIFY(!answer.shown);
}

// The open dialog's filters: the puzzle files first, then the pictures.
void TestPictureCommands::openOffersPictures() {
  QString filter;
  QTimer::singleShot(0, [&filter] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    filter = dialog->nameFilters().join(QStringLiteral(";;"));
    dialog->reject();
  });
  Click(norvane::ToolButton::Open);
  QCOMPARE(filter, QStringLiteral("SuDoku file (*.sud);;Pictures (*.png *.jpg *.jpeg *.bmp *.tif "
                                  "*.tiff *.webp)"));
}

void TestPictureCommands::badPicturesChangeNothing_data() {
  QTest::addColumn<QString>("name");      // the file, "" for the clipboard
  QTest::addColumn<QByteArray>("bytes");  // the file's bytes
  QTest::addColumn<QImage>("image");      // or the picture on the clipboard
  QTest::addColumn<QString>("reason");    // a pattern the message's reason matches
  const QByteArray png = Encoded(picture_);
  QTest::newRow("text named as a picture")
      << "notes.png" << QByteArray("Shopping: milk, eggs\r\n") << QImage() << "not a picture";
  QTest::newRow("an empty file") << "empty.png" << QByteArray() << QImage() << "empty";
  QTest::newRow("a truncated PNG")
      << "cut.png" << png.left(png.size() / 3) << QImage() << "cannot be decoded";
  QTest::newRow("a blank page") << "blank.png" << Encoded(Blank(600, 600)) << QImage()
                                << "No 9 x 9 grid";
  QTest::newRow("a 6 x 6 grid") << "six.png" << Encoded(DrawnGrid(6, 2)) << QImage()
                                << "not a 9 x 9 grid";
  QTest::newRow("a header claiming 20000 x 20000")
      << "huge.png" << ClaimingSide(20000) << QImage() << "too large";
  QTest::newRow("1 x 1") << "dot.png" << Encoded(Blank(1, 1)) << QImage() << "too small";
  QTest::newRow("clipboard: a blank page")
      << "" << QByteArray() << Blank(600, 600) << "No 9 x 9 grid";
  QTest::newRow("clipboard: 1 x 1") << "" << QByteArray() << Blank(1, 1) << "too small";
}

void TestPictureCommands::badPicturesChangeNothing() {
  QFETCH(QString, name);
  QFETCH(QByteArray, bytes);
  QFETCH(QImage, image);
  QFETCH(QString, reason);
  const Look before = Seen();
  ReviewAnswer answer(Qt::Key_Return);
  QString where = QStringLiteral("the picture on the clipboard");
  if (name.isEmpty()) {
    QGuiApplication::clipboard()->setImage(image);
    Press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  } else {
    where = SaveFile(name, bytes);
    norvane::SetFileDialogResponder([where](bool, const QString&) { return where; });
    Press(Qt::Key_O, Qt::ControlModifier);
  }
  QVERIFY(Boxes().platform.isEmpty());
  QCOMPARE(Boxes().balloons.size(), 1);
  const QString text = Boxes().balloons[0].prompt;
  QCOMPARE(Boxes().balloons[0].caption, QStringLiteral("No puzzle in the picture"));
  QVERIFY2(text.contains(where), qPrintable(text));
  QVERIFY2(text.contains(QRegularExpression(reason)), qPrintable(text));
  QVERIFY(!answer.shown);
  ExpectLook(before);
  QCOMPARE(Window().Puzzle().StepCount(), 0);
  QCOMPARE(Do().Clock().ElapsedMs(), 20000);
  QVERIFY(Do().Clock().Running());
}

QTEST_MAIN(TestPictureCommands)
#include "tst_picture_commands.moc"
