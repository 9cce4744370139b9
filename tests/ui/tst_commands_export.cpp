// The copy-picture and export buttons of the real window. The export runs in a private desktop
// (the real xdg-mime and xdg-open) that knows no application for documents unless a test
// registers one, with a temporary folder of its own.
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

#include "common/private_desktop.h"
#include "export/word_export.h"
#include "export/zip_reading.h"
#include "ui/commands_fixture.h"

using norvane::BalloonRequest;
using norvane::test::kPuzzle;
using norvane::test::PrivateDesktop;

class TestCommandsExport : public QObject, public norvane::test::WindowFixture {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void copyPutsTheGridOnTheClipboard();
  void pictureAndDocumentShowTheNotesAndTheMarks();
  void exportHandsTheDocumentToTheRegisteredApplication_data();
  void exportHandsTheDocumentToTheRegisteredApplication();
  void exportWithoutAnApplicationWritesNothing();
  void applicationThatDoesNotStartLeavesTheFileAndSaysWhere();
  void theTimedBoxClosesItselfAfterEightSeconds();
  void balloonFollowsTheShadowSetting();

 private:
  QStringList Documents(const QString& folder) const {
    return QDir(folder).entryList({QStringLiteral("SuDoku-*.docx")}, QDir::Files);
  }
  void ExpectIdle() {
    QVERIFY(!Window().Prog1()->isVisible());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(!Do().Busy());
  }

  std::unique_ptr<PrivateDesktop> desktop_;
  std::unique_ptr<QTemporaryDir> temporary_;  // $TMPDIR
  QByteArray savedTmpdir_;
};

void TestCommandsExport::init() {
  if (!PrivateDesktop::HasXdgUtils()) QSKIP("xdg-utils are not installed");
  desktop_ = std::make_unique<PrivateDesktop>();
  temporary_ = std::make_unique<QTemporaryDir>();
  QVERIFY(desktop_->IsValid() && temporary_->isValid());
  savedTmpdir_ = qgetenv("TMPDIR");
  qputenv("TMPDIR", temporary_->path().toLocal8Bit());
  Open();
}

void TestCommandsExport::cleanup() {
  Close();
  if (desktop_) qputenv("TMPDIR", savedTmpdir_);
  desktop_.reset();
  temporary_.reset();
  QVERIFY(norvane::test::NoWindowLeft());
}

void TestCommandsExport::copyPutsTheGridOnTheClipboard() {
  Enter(kPuzzle);
  Cell(2)->setFocus();
  Click(norvane::ToolButton::CopyPicture);
  const QImage first = QGuiApplication::clipboard()->image();
  QCOMPARE(first.size(), QSize(435, 435));
  const QColor box = norvane::ToQColor(Window().CurrentSettings().SudBackCol);
  const QColor square = norvane::ToQColor(Window().CurrentSettings().SudSqrCol);
  QCOMPARE(first.pixelColor(147, 200), box);   // the gap between two blocks
  QCOMPARE(first.pixelColor(32, 80), square);  // inside cell 10, which is empty
  QCOMPARE(QApplication::focusWidget(), Window().Text1());

  Enter(QString(81, QLatin1Char('0')));
  Click(norvane::ToolButton::CopyPicture);
  const QImage second = QGuiApplication::clipboard()->image();
  QVERIFY(second != first);  // the new picture replaced the old one
}

// A note 1 in the top-left place of cell 10 and a wrong 1 (framed in red) in cell 3 show in the
// copied picture and in the picture of the exported document.
void TestCommandsExport::pictureAndDocumentShowTheNotesAndTheMarks() {
  const QString got = desktop_->RegisterHandler(norvane::kDocxMimeType, "norvane-writer");
  Window().Puzzle().ToggleNote(10, 1);
  Window().MarkWrong({3});
  Click(norvane::ToolButton::CopyPicture);
  const QImage picture = QGuiApplication::clipboard()->image();
  auto shows = [&](const QImage& image) {
    const QRect note = Cell(10)->geometry().adjusted(4, 4, -30, -30);
    const QRect wrong = Cell(3)->geometry();
    bool noted = false;
    bool framed = false;
    for (int y = note.top(); y <= note.bottom(); ++y)
      for (int x = note.left(); x <= note.right(); ++x) noted |= qGray(image.pixel(x, y)) < 100;
    for (int x = wrong.left(); x <= wrong.right(); ++x)
      framed |= image.pixelColor(x, wrong.top() + 3) == QColor(220, 0, 0);
    return noted && framed;
  };
  QVERIFY(shows(picture));
  Click(norvane::ToolButton::Export);
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(got), 15000);
  const QString path = QString::fromLocal8Bit(PrivateDesktop::Read(got));
  const QImage inDocument = QImage::fromData(norvane::test::EntryData(
      norvane::test::ReadZipFile(path), QStringLiteral("word/media/image1.png")));
  // Twice as many pixels for the same grid: every pixel of the copy a square of four.
  QCOMPARE(inDocument.size(), picture.size() * 2);
  QVERIFY(shows(inDocument.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)));
  const QByteArray xml = norvane::test::EntryData(norvane::test::ReadZipFile(path),
                                                  QStringLiteral("word/document.xml"));
  const QByteArray extent = QByteArray::number(qint64(picture.width()) * 9525);
  QVERIFY2(xml.contains("cx=\"" + extent + "\""), xml.constData());
}

void TestCommandsExport::exportHandsTheDocumentToTheRegisteredApplication_data() {
  QTest::addColumn<QString>("tmpdir");  // "" the test's temporary folder
  QTest::addColumn<bool>("systemFolder");
  QTest::newRow("the temporary folder") << QString() << false;
  QTest::newRow("TMPDIR names no folder: the system's") << QStringLiteral("missing") << true;
}

void TestCommandsExport::exportHandsTheDocumentToTheRegisteredApplication() {
  QFETCH(QString, tmpdir);
  QFETCH(bool, systemFolder);
  if (!tmpdir.isEmpty()) qputenv("TMPDIR", temporary_->filePath(tmpdir).toLocal8Bit());
  const QString got = desktop_->RegisterHandler(norvane::kDocxMimeType, "norvane-writer");
  Enter(kPuzzle);
  Click(norvane::ToolButton::Export);
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(got), 15000);
  const QString path = QString::fromLocal8Bit(PrivateDesktop::Read(got));
  const QFileInfo document(path);
  const QString folder = systemFolder ? QString::fromLocal8Bit(P_tmpdir) : temporary_->path();
  const bool inFolder = document.absolutePath() == QDir(folder).canonicalPath();
  const qint64 size = document.size();
  if (systemFolder) QFile::remove(path);
  QVERIFY2(inFolder, qPrintable(path));
  QVERIFY(size > 0);
  QVERIFY(Boxes().balloons.isEmpty());
  QVERIFY(Boxes().platform.isEmpty());
  ExpectIdle();
}

// The desktop has no application for documents: the timed balloon says the document was not
// made, and so it is: no file anywhere, nothing in the status strip.
void TestCommandsExport::exportWithoutAnApplicationWritesNothing() {
  Enter(kPuzzle);
  Click(norvane::ToolButton::Export);
  QCOMPARE(Boxes().balloons.size(), 1);
  const BalloonRequest& box = Boxes().balloons[0];
  QVERIFY(box.timed);
  QCOMPARE(box.prompt, QStringLiteral("MS Word does not appear to be installed on this system."));
  QCOMPARE(box.caption, QStringLiteral("Document creation cancelled"));
  QCOMPARE(box.seconds, 8);
  QCOMPARE(box.icon, norvane::BalloonIcon::Exclamation);
  QVERIFY(box.noPointer);
  QCOMPARE(box.colour, 0u);
  QCOMPARE(box.intensity, 0);

  QCOMPARE(Documents(temporary_->path()), QStringList());
  QVERIFY(Window().lbprog()->text().isEmpty());
  QVERIFY(Boxes().platform.isEmpty());
  ExpectIdle();
}

// An application is registered, but the launcher cannot be started (here an xdg-open whose
// interpreter is missing, first on the PATH): the message and the status strip say where the
// document was kept, and it is there.
void TestCommandsExport::applicationThatDoesNotStartLeavesTheFileAndSaysWhere() {
  desktop_->RegisterHandler(norvane::kDocxMimeType, "norvane-writer");
  const QString bin = desktop_->Path("broken-bin");
  QVERIFY(QDir().mkpath(bin));
  QFile launcher(bin + "/xdg-open");
  QVERIFY(launcher.open(QIODevice::WriteOnly));
  launcher.write("#!/no/such/interpreter\n");
  launcher.close();
  QVERIFY(launcher.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", bin.toLocal8Bit() + ":" + path);
  Enter(kPuzzle);
  Click(norvane::ToolButton::Export);
  qputenv("PATH", path);

  const QStringList kept = Documents(temporary_->path());
  QCOMPARE(kept.size(), 1);
  const QString where = QDir::toNativeSeparators(QDir(temporary_->path()).filePath(kept[0]));
  QCOMPARE(Boxes().platform.size(), 1);
  QCOMPARE(Boxes().platform[0].text,
           "The application for the document could not be started.\nThe document was kept at:\n" +
               where);
  QCOMPARE(Boxes().platform[0].caption, Window().ProgramTitle());
  QVERIFY(Window().lbprog()->toolTip().contains(where));  // the strip shows it cut short
  QVERIFY(Boxes().balloons.isEmpty());
  ExpectIdle();
}

// The real balloon this time: it stays on screen while the window goes on, and goes by itself.
void TestCommandsExport::theTimedBoxClosesItselfAfterEightSeconds() {
  norvane::SetBalloonResponder({});
  QElapsedTimer clock;
  clock.start();
  Click(norvane::ToolButton::Export);
  norvane::msgFrm* box = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* balloon = qobject_cast<norvane::msgFrm*>(w); balloon && balloon->isVisible())
      box = balloon;
  QVERIFY(box != nullptr);
  QCOMPARE(box->findChild<QLabel*>(QStringLiteral("aTitle"))->text(),
           QStringLiteral("Document creation cancelled"));
  QVERIFY(!Window().Prog1()->isVisible());  // the status strip is idle while the box shows
  QCOMPARE(QApplication::overrideCursor(), nullptr);
  QPointer<norvane::msgFrm> watch(box);
  QTRY_VERIFY_WITH_TIMEOUT(watch.isNull() || !watch->isVisible(), 12000);
  QVERIFY(clock.elapsed() >= 7500);  // it did not go before its time
}

// The cancelled export's balloon is drawn with or without its shadow as the window's settings
// say, like every other balloon of the window.
void TestCommandsExport::balloonFollowsTheShadowSetting() {
  for (int noAlphaBlending : {1, 0}) {
    norvane::Settings settings = DefaultSettings();
    settings.NoAlphaBlending = static_cast<std::int16_t>(noAlphaBlending);
    Window().SetSettings(settings);
    Click(norvane::ToolButton::Export);
  }
  QCOMPARE(Boxes().balloons.size(), 2);
  QVERIFY(!Boxes().balloons[0].shadow);
  QVERIFY(Boxes().balloons[1].shadow);
}

QTEST_MAIN(TestCommandsExport)
#include "tst_commands_export.moc"
