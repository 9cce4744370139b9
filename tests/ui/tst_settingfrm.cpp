// The settings dialog, opened with exec() as the main window opens it, on settings files in a
// temporary folder: what it shows, what it writes and when it hands the values on.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "files/language_option.h"
#include "files/settings.h"
#include "graphics/colours.h"
#include "ui/controls/colour_picker.h"
#include "ui/dialogs/settingfrm.h"
#include "ui/modal_helpers.h"

using norvane::RGB;
using norvane::SettingFrm;
using norvane::Settings;

namespace {

// The keys stand in the order a save gives them in a new section, and the values all differ from
// the defaults. applyThenCancel replaces 8421504 in this text, so that number must occur in it
// once.
const QByteArray kCustomFile =
    "[Setting]\nSudBackCol=65280\nSudFontCol=16711680\nSudSqrCol=8421504\nNoAlphaBlending=1\n";

// Puts the four settings into one line of text, so a failed QCOMPARE prints both sides. A field
// left out here goes unchecked in the tests that compare through it.
QString Describe(const Settings& s) {
  return QStringLiteral("back %1 font %2 squares %3 flag %4")
      .arg(s.SudBackCol)
      .arg(s.SudFontCol)
      .arg(s.SudSqrCol)
      .arg(s.NoAlphaBlending);
}

// The rightmost column inside area that holds a dark (text) pixel, or -1.
int InkRight(const QImage& image, const QRect& area) {
  // Goes column by column from the right edge, so the first dark pixel met settles the answer. The
  // limit of 100 lies well below the backgrounds: white has a grey of 255 and the dialog's light
  // blue (0xC0, 0xC0, 0xFF) one of 201.
  for (int x = area.right(); x >= area.left(); --x) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
      if (qGray(image.pixel(x, y)) < 100) return x;
    }
  }
  return -1;
}

}  // namespace

// The tests share one object, so what one leaves behind would reach the next; init() therefore
// gives each a new folder and an empty applied_. Tests that need the result of exec() go through
// Run(), while those that check the look or the loaded values build the dialog themselves.
class TestSettingFrm : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void windowLook();
  void layout();
  void showsFileValues_data();
  void showsFileValues();
  void closingWritesNothing_data();
  void closingWritesNothing();
  void applyThenCancel();
  void okWritesKeysInOrder_data();
  void okWritesKeysInOrder();
  void failedWriteIsReported_data();
  void failedWriteIsReported();
  void aLanguageChosenIsKeptForTheNextStart();

 private:
  QString IniPath() const { return dir_->filePath(QStringLiteral("SuDoku.ini")); }
  void WriteIni(const QByteArray& text) const;
  QByteArray ReadIni() const;
  // Opens the dialog with exec(); act runs inside its event loop and must close it.
  int Run(std::function<void(SettingFrm*)> act);

  std::unique_ptr<QTemporaryDir> dir_;
  // What Apply and OK hand to the callback, in the order of the clicks.
  QList<Settings> applied_;
};

// Qt Test calls this before each test function and before each row of a data-driven one. No
// SuDoku.ini exists until a test writes it, which the "no file" rows count on.
void TestSettingFrm::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  applied_.clear();
}

void TestSettingFrm::cleanup() {
  // A window left open by one test could disturb the next, so it is named here as a failure. The
  // check then returns early, and the old folder goes when init() assigns a new one.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    QVERIFY2(!w->isVisible(), qPrintable(w->metaObject()->className()));
  }
  dir_.reset();
}

// Opened without QIODevice::Text, so \r\n and \n reach the disk as given. The file closes on
// return, before a dialog reads it. A failed check leaves this function but not the test that
// called it.
void TestSettingFrm::WriteIni(const QByteArray& text) const {
  QFile file(IniPath());
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(text), text.size());
}

QByteArray TestSettingFrm::ReadIni() const {
  QFile file(IniPath());
  // A missing file reads like an empty one, so closingWritesNothing asks QFileInfo::exists() as
  // well.
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  return file.readAll();
}

int TestSettingFrm::Run(std::function<void(SettingFrm*)> act) {
  SettingFrm dialog(IniPath(), [this](const Settings& s) { applied_ << s; });
  bool acted = false;
  // Set up before exec(), which does not return until the dialog closes. The lambda holds act and
  // acted by reference; both outlive that call.
  norvane::test::AnswerNextDialog<SettingFrm>([&](SettingFrm* d) {
    acted = true;
    act(d);
  });
  const int result = dialog.exec();
  // Without this, a dialog that closed by itself could pass for a cancelled one. qFail records the
  // failure but does not leave the function, so the result still goes back to the caller.
  if (!acted) QTest::qFail("the dialog closed before it was answered", __FILE__, __LINE__);
  return result;
}

void TestSettingFrm::windowLook() {
  WriteIni(QByteArray());
  SettingFrm dialog(IniPath(), {});
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));

  QCOMPARE(dialog.windowTitle(), QStringLiteral(" Settings"));
  const Qt::WindowFlags flags = dialog.windowFlags();
  // The type shares the flags value with the hints, so the mask cuts it out first. Qt::Tool is
  // made of several bits, and a plain & with it would also be true for an ordinary dialog.
  QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
  QVERIFY(flags & Qt::WindowCloseButtonHint);
  QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
  QCOMPARE(dialog.minimumSize(), dialog.maximumSize());

  const QRect avail = dialog.screen()->availableGeometry();
  // One pixel of play, because the centre of an even width is rounded to a whole pixel.
  QVERIFY(qAbs(dialog.frameGeometry().center().x() - avail.center().x()) <= 1);
  QVERIFY(qAbs(dialog.frameGeometry().center().y() - avail.center().y()) <= 1);

  QCOMPARE(dialog.TabStrip()->count(), 1);
  QCOMPARE(dialog.TabStrip()->tabText(0), QStringLiteral("General"));

  // The dialog's light blue shows in its free bottom-left corner, the panel's white in its own.
  const QImage face = dialog.grab().toImage();
  QCOMPARE(face.pixelColor(3, face.height() - 3), QColor(0xC0, 0xC0, 0xFF));
  QWidget* panel = dialog.cp1(0)->parentWidget();
  const QImage panelFace = panel->grab().toImage();
  QCOMPARE(panelFace.pixelColor(6, panelFace.height() - 6), QColor(Qt::white));
  dialog.close();
}

void TestSettingFrm::layout() {
  SettingFrm dialog(IniPath(), {});
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  // The widgets may have different parents; place() brings them all into the dialog's coordinates,
  // which match the grabbed image at a device pixel ratio of 1.
  auto place = [&](QWidget* w) { return QRect(w->mapTo(&dialog, QPoint()), w->size()); };

  QList<QLabel*> labels = dialog.findChildren<QLabel*>();
  // findChildren() follows the object tree, not the screen, so the labels are sorted from top to
  // bottom before index i can mean row i.
  std::sort(labels.begin(), labels.end(),
            [&](QLabel* a, QLabel* b) { return place(a).y() < place(b).y(); });
  const QStringList texts = {
      "Font colour for Sudoku numbers entered: ", "Colour for background of Sudoku: ",
      "Colour for Sudoku numbers squares: "};
  // A failed QCOMPARE returns, so this also guarantees that labels[0] to labels[3] exist below.
  QCOMPARE(labels.size(), texts.size() + 1);  // and the language's, last
  const QImage face = dialog.grab().toImage();
  QList<int> inkEnds;
  for (int i = 0; i < 3; ++i) {
    QCOMPARE(labels[i]->text(), texts[i]);
    const QRect label = place(labels[i]);
    const QRect picker = place(dialog.cp1(i));
    QVERIFY(qAbs(label.center().y() - picker.center().y()) <= 1);
    QVERIFY(label.right() < picker.left());
    // right() is the last column inside the rectangle, so the largest difference allowed, 11, is a
    // gap of 10 free pixels.
    QVERIFY(picker.left() - label.right() < 12);
    inkEnds << InkRight(face, label);
  }
  // Right-aligned: the three texts end in the same pixel column.
  QCOMPARE(inkEnds, (QList<int>{inkEnds[0], inkEnds[0], inkEnds[0]}));
  // The text must end near the label's right edge; its trailing space takes some of the 12 pixels.
  // This also turns down -1 from InkRight, since three labels without any ink would pass the
  // comparison above.
  QVERIFY(inkEnds[0] > place(labels[2]).right() - 12);

  QCOMPARE(dialog.Check1()->text(),
           QStringLiteral("Turn off Alpha blending when using with VISTA:"));
  // Right to left puts the box after its text, which lets it line up with the right edge of the
  // pickers.
  QCOMPARE(dialog.Check1()->layoutDirection(), Qt::RightToLeft);
  const QRect check = place(dialog.Check1());
  QVERIFY(check.top() > place(dialog.cp1(2)).bottom());
  QCOMPARE(check.right(), place(dialog.cp1(0)).right());

  // The language list under the check box, ending where it ends, its label before it.
  QCOMPARE(labels[3]->text(), QStringLiteral("Language: "));
  const QRect language = place(dialog.LanguageBox());
  QVERIFY(language.top() > check.bottom());
  QCOMPARE(language.right(), check.right());
  QVERIFY(place(labels[3]).right() < language.left());

  const QStringList captions = {"Apply", "OK", "Cancel"};
  // The indexes run Apply, OK, Cancel, but the screen runs the other way: the checks below want
  // Cancel (2) leftmost, then OK (1), then Apply (0).
  for (int i = 0; i < 3; ++i) {
    QCOMPARE(dialog.Command1(i)->text(), captions[i]);
    QVERIFY(place(dialog.Command1(i)).top() > place(dialog.TabStrip()).bottom());
  }
  QVERIFY(place(dialog.Command1(2)).right() < place(dialog.Command1(1)).left());
  QVERIFY(place(dialog.Command1(1)).right() < place(dialog.Command1(0)).left());
  QVERIFY(dialog.Command1(1)->isDefault());
  dialog.close();
}

// The colour columns follow the pickers' indexes (0 font, 1 background, 2 squares), not the order
// of the keys in the file.
void TestSettingFrm::showsFileValues_data() {
  QTest::addColumn<bool>("exists");
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<uint>("font");
  QTest::addColumn<uint>("back");
  QTest::addColumn<uint>("squares");
  QTest::addColumn<bool>("ticked");
  QTest::newRow("custom values") << true << kCustomFile << 16711680u << 65280u << 8421504u << true;
  QTest::newRow("empty file: the defaults")
      << true << QByteArray() << 255u << 16777215u << 12648447u << false;
  QTest::newRow("no file: the defaults")
      << false << QByteArray() << 255u << 16777215u << 12648447u << false;
  // 10 begins with a 1 but must not count as one. The row also tells a stored 0 from an absent
  // key: the background is 0 as written, while font and squares fall back to 255 and 12648447.
  QTest::newRow("flag 10 leaves the box clear")
      << true << QByteArray("[Setting]\nNoAlphaBlending=10\nSudBackCol=0\n") << 255u << 0u
      << 12648447u << false;
}

void TestSettingFrm::showsFileValues() {
  QFETCH(bool, exists);
  QFETCH(QByteArray, text);
  QFETCH(uint, font);
  QFETCH(uint, back);
  QFETCH(uint, squares);
  QFETCH(bool, ticked);
  if (exists) WriteIni(text);
  SettingFrm dialog(IniPath(), {});
  QCOMPARE(dialog.cp1(0)->Color(), font);
  QCOMPARE(dialog.cp1(1)->Color(), back);
  QCOMPARE(dialog.cp1(2)->Color(), squares);
  QCOMPARE(dialog.Check1()->isChecked(), ticked);
}

void TestSettingFrm::closingWritesNothing_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<bool>("exists");
  QTest::addColumn<QByteArray>("text");
  // With a remark and mixed line ends, a save that tidied the file would show in the comparison of
  // bytes.
  QTest::newRow("Cancel, file with values and a remark")
      << "cancel" << true << QByteArray("; mine\r\n") + kCustomFile;
  QTest::newRow("Cancel, empty file") << "cancel" << true << QByteArray();
  QTest::newRow("close box, empty file") << "close" << true << QByteArray();
  QTest::newRow("close box, no file") << "close" << false << QByteArray();
  QTest::newRow("Escape, file with values") << "escape" << true << kCustomFile;
}

void TestSettingFrm::closingWritesNothing() {
  QFETCH(QString, how);
  QFETCH(bool, exists);
  QFETCH(QByteArray, text);
  if (exists) WriteIni(text);
  const int result = Run([&](SettingFrm* d) {
    // Changes in the controls that closing must drop.
    d->cp1(1)->SetColor(RGB(1, 2, 3));
    QTest::mouseClick(d->Check1(), Qt::LeftButton);
    if (how == "cancel") QTest::mouseClick(d->Command1(2), Qt::LeftButton);
    if (how == "close") d->close();  // what the frame's close box sends
    if (how == "escape") QTest::keyClick(d, Qt::Key_Escape);
  });
  QCOMPARE(result, int(QDialog::Rejected));
  QCOMPARE(applied_.size(), 0);
  QCOMPARE(QFileInfo::exists(IniPath()), exists);
  QCOMPARE(ReadIni(), text);
}

void TestSettingFrm::applyThenCancel() {
  WriteIni(kCustomFile);
  const std::uint32_t squares = RGB(10, 20, 30);
  // Filled in while the dialog is open, since Cancel comes before Run() returns, and checked
  // afterwards: a QCOMPARE inside the lambda would leave just the lambda.
  QByteArray afterApply;
  bool openAfterApply = false;
  const int result = Run([&](SettingFrm* d) {
    d->cp1(2)->SetColor(squares);
    QTest::mouseClick(d->Command1(0), Qt::LeftButton);
    openAfterApply = d->isVisible();
    afterApply = ReadIni();
    // Changed after Apply, so Cancel must drop this colour and still leave the applied squares
    // colour in the file.
    d->cp1(0)->SetColor(RGB(40, 50, 60));
    QTest::mouseClick(d->Command1(2), Qt::LeftButton);
  });
  QCOMPARE(result, int(QDialog::Rejected));
  QVERIFY(openAfterApply);
  // The expected file is the old text with one number exchanged; the other lines and their order
  // stay.
  QCOMPARE(afterApply, QByteArray(kCustomFile).replace("8421504", QByteArray::number(squares)));
  QCOMPARE(ReadIni(), afterApply);
  QCOMPARE(applied_.size(), 1);
  QCOMPARE(Describe(applied_[0]), Describe(norvane::ReadSettings(IniPath())));
}

void TestSettingFrm::okWritesKeysInOrder_data() {
  QTest::addColumn<QByteArray>("before");
  QTest::addColumn<bool>("tick");
  // 1, 512 (2 x 256) and 196608 (3 x 65536) each fill a different byte, so a colour saved under
  // another's key is noticed.
  QTest::addColumn<bool>("recolour");  // font 1, background 512, squares 196608
  QTest::addColumn<QByteArray>("after");
  // OK writes all four keys even when nothing was changed, defaults included.
  QTest::newRow("empty file, values untouched")
      << QByteArray() << false << false
      << QByteArray(
             "[Setting]\nSudBackCol=16777215\nSudFontCol=255\nSudSqrCol=12648447\n"
             "NoAlphaBlending=0\n");
  QTest::newRow("empty file, box ticked and colours changed")
      << QByteArray() << true << true
      << QByteArray(
             "[Setting]\nSudBackCol=512\nSudFontCol=1\nSudSqrCol=196608\nNoAlphaBlending=1\n");
  QTest::newRow("ticked over a stored 0")
      << QByteArray("[Setting]\nSudBackCol=0\nSudFontCol=0\nSudSqrCol=0\nNoAlphaBlending=0\n")
      << true << false
      << QByteArray("[Setting]\nSudBackCol=0\nSudFontCol=0\nSudSqrCol=0\nNoAlphaBlending=1\n");
  // SudSqrCol keeps its place, though a new section would have it third. The missing keys go in at
  // the end of its section, before [Later].
  QTest::newRow("section with one key: the others follow it in order")
      << QByteArray("[Setting]\nSudSqrCol=5\n[Later]\nk=v\n") << false << false
      << QByteArray(
             "[Setting]\nSudSqrCol=5\nSudBackCol=16777215\nSudFontCol=255\nNoAlphaBlending=0\n"
             "[Later]\nk=v\n");
  // Added lines take the file's own line ends: CRLF here, while an empty file gets LF.
  QTest::newRow("another section only, CRLF lines")
      << QByteArray("[Other]\r\nx=1\r\n") << false << true
      << QByteArray(
             "[Other]\r\nx=1\r\n[Setting]\r\nSudBackCol=512\r\nSudFontCol=1\r\nSudSqrCol=196608\r\n"
             "NoAlphaBlending=0\r\n");
}

void TestSettingFrm::okWritesKeysInOrder() {
  QFETCH(QByteArray, before);
  QFETCH(bool, tick);
  QFETCH(bool, recolour);
  QFETCH(QByteArray, after);
  WriteIni(before);
  const int result = Run([&](SettingFrm* d) {
    if (recolour) {
      d->cp1(0)->SetColor(1);
      d->cp1(1)->SetColor(512);
      d->cp1(2)->SetColor(196608);
    }
    if (tick) QTest::mouseClick(d->Check1(), Qt::LeftButton);
    QTest::mouseClick(d->Command1(1), Qt::LeftButton);
  });
  QCOMPARE(result, int(QDialog::Accepted));
  QCOMPARE(ReadIni(), after);
  QCOMPARE(applied_.size(), 1);
  // The values handed on must equal those read back from the file, so that what applies now and
  // what the next start loads agree.
  QCOMPARE(Describe(applied_[0]), Describe(norvane::ReadSettings(IniPath())));
}

// failedWriteIsReported() matches the place words one by one; a new row needs a branch there that
// prepares its path.
void TestSettingFrm::failedWriteIsReported_data() {
  QTest::addColumn<QString>("place");   // what stands at the settings path
  QTest::addColumn<QString>("reason");  // part of the reason the message gives
  QTest::newRow("a folder") << "folder"
                            << "It is a folder, not a file.";
  QTest::newRow("in a folder that does not exist") << "missing"
                                                   << "No such file or directory";
  QTest::newRow("in a read-only folder") << "read-only"
                                         << "Permission denied";
}

// Apply and OK on a settings path that cannot be written: the values still take effect, and the
// user is told which file was not written and why.
void TestSettingFrm::failedWriteIsReported() {
  QFETCH(QString, place);
  QFETCH(QString, reason);
  QString path = IniPath();
  if (place == "folder") QVERIFY(QDir().mkdir(path));
  if (place == "missing") path = dir_->filePath("missing/SuDoku.ini");
  if (place == "read-only") {
    QVERIFY(QDir().mkdir(dir_->filePath("locked")));
    path = dir_->filePath("locked/SuDoku.ini");
    // Read and execute without write lets the folder be entered, but no file be made in it.
    QVERIFY(QFile::setPermissions(dir_->filePath("locked"), QFile::ReadOwner | QFile::ExeOwner));
    // Permission bits do not hold root back, so the row tries the write for itself. A probe that
    // opens has created the file and removes it before skipping.
    QFile probe(path);
    if (probe.open(QIODevice::WriteOnly)) {
      probe.remove();
      QSKIP("this user writes into read-only folders (root)");
    }
  }
  // Each button gets a new closer and a new dialog, so closer.records holds the box of one click.
  for (int button : {0, 1}) {  // Apply, then OK
    norvane::test::MessageBoxCloser closer;
    SettingFrm dialog(path, [this](const Settings& s) { applied_ << s; });
    norvane::test::AnswerNextDialog<SettingFrm>([&](SettingFrm* d) {
      d->cp1(1)->SetColor(RGB(1, 2, 3));
      QTest::mouseClick(d->Command1(button), Qt::LeftButton);
      // Apply leaves the dialog open, and exec() would go on waiting; after OK it is already
      // closed.
      if (d->isVisible()) d->reject();
    });
    dialog.exec();
    QCOMPARE(closer.records.size(), 1);
    const norvane::test::BoxRecord& box = closer.records[0];
    QCOMPARE(box.title, QStringLiteral("Norvane"));
    QCOMPARE(box.icon, QMessageBox::Warning);
    const QString head =
        "The settings could not be saved to the file:\n" + QDir::toNativeSeparators(path) + "\n\n";
    QVERIFY2(box.text.startsWith(head), qPrintable(box.text));
    QVERIFY2(box.text.contains(reason), qPrintable(box.text));
    QVERIFY(box.text.endsWith("\n\nThe new settings apply until the program ends."));
  }
  // One hand-over for each button, though neither write worked; applied_[1] is the one from OK.
  QCOMPARE(applied_.size(), 2);
  QCOMPARE(applied_[1].SudBackCol, RGB(1, 2, 3));
  // isFile() is false for a folder as well as for nothing at all, so one check fits all three
  // places.
  QVERIFY(!QFileInfo(path).isFile());
  QFile::setPermissions(dir_->filePath("locked"),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Chosen and applied, the language goes into its own section and the user learns when it counts;
// OK afterwards, with nothing changed, says nothing more. Back to the desktop's: an empty name.
void TestSettingFrm::aLanguageChosenIsKeptForTheNextStart() {
  // Picks the entry by the code stored with it, not by its visible name, clicks the buttons in
  // turn and returns the message boxes that came up.
  const auto choose = [this](const QString& code, QList<int> buttons) {
    norvane::test::MessageBoxCloser closer;
    SettingFrm dialog(IniPath(), {});
    norvane::test::AnswerNextDialog<SettingFrm>([&](SettingFrm* d) {
      d->LanguageBox()->setCurrentIndex(d->LanguageBox()->findData(code));
      for (int button : buttons) QTest::mouseClick(d->Command1(button), Qt::LeftButton);
      if (d->isVisible()) d->reject();
    });
    dialog.exec();
    return closer.records;
  };
  const auto told = choose(QStringLiteral("de"), {0, 1});  // Apply, then OK
  QCOMPARE(told.size(), 1);
  QCOMPARE(told[0].text,
           QStringLiteral("Norvane will speak the new language from its next start."));
  QCOMPARE(norvane::ReadLanguageChoice(IniPath()), QStringLiteral("de"));
  QCOMPARE(norvane::ReadSettings(IniPath()).SudBackCol, Settings().SudBackCol);

  SettingFrm again(IniPath(), {});
  QCOMPARE(again.LanguageBox()->currentData().toString(), QStringLiteral("de"));
  // Going from "de" back to the desktop's language is a change too, so a single OK brings the
  // message again.
  QCOMPARE(choose(QString(), {1}).size(), 1);
  QCOMPARE(norvane::ReadLanguageChoice(IniPath()), QString());
}

// The class is declared in a .cpp, so the output of moc has to be included after it.
QTEST_MAIN(TestSettingFrm)
#include "tst_settingfrm.moc"
