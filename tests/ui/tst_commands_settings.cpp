// The settings dialog opened from the window's toolbar: what it writes and what the window and
// the next balloon box show afterwards.
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/commands_fixture.h"
#include "ui/controls/colour_picker.h"
#include "ui/dialogs/settingfrm.h"
#include "ui/modal_helpers.h"

using norvane::RGB;
using norvane::SettingFrm;
using norvane::test::kPuzzle;

namespace {

// The marker text keeps a file that cannot be opened apart from an empty one, so
// cancelWritesNothing cannot pass on a missing ini file.
QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

constexpr std::uint32_t kNewSquares = RGB(200, 230, 255);
constexpr std::uint32_t kNewFont = RGB(0, 0, 200);

}  // namespace

class TestCommandsSettings : public QObject, public norvane::test::WindowFixture {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void cancelWritesNothing();
  void applyTakesEffectAtOnceAndOutlivesCancel();
  void okOnAnEmptyFileWritesTheFourKeys();
  void tickedBoxGivesTheNextBalloonNoShadow();

 private:
  // Clicks the settings button; answer runs on the open dialog.
  void OpenSettings(const std::function<void(SettingFrm*)>& answer);

  // Held by pointer so that each test gets a new directory; destroying it removes the directory
  // with the ini file in it.
  std::unique_ptr<QTemporaryDir> dir_;
  QString ini_;
};

// The ini file exists but is empty before the window is pointed at it, so whatever a test later
// reads there was written during that test.
void TestCommandsSettings::init() {
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  ini_ = dir_->filePath(QStringLiteral("SuDoku.ini"));
  QFile empty(ini_);
  QVERIFY(empty.open(QIODevice::WriteOnly));
  empty.close();
  Open();
  Window().SetIniPath(ini_);
}

void TestCommandsSettings::cleanup() {
  // The window goes first, because its ini path points into the directory removed next.
  Close();
  dir_.reset();
  QVERIFY(norvane::test::NoWindowLeft());
}

// The answer has to be registered before the click: the dialog is answered while Click is still
// running, and the flag is read right after it. Without the flag, a button that opened nothing
// would go unnoticed.
void TestCommandsSettings::OpenSettings(const std::function<void(SettingFrm*)>& answer) {
  bool answered = false;
  norvane::test::AnswerNextDialog<SettingFrm>([&](SettingFrm* dialog) {
    answer(dialog);
    answered = true;
  });
  Click(norvane::ToolButton::Settings);
  QVERIFY(answered);
  QVERIFY(!Window().TB1()->IsChecked(static_cast<int>(norvane::ToolButton::Settings)));
}

void TestCommandsSettings::cancelWritesNothing() {
  Enter(kPuzzle);
  OpenSettings([](SettingFrm* dialog) {
    dialog->cp1(2)->SetColor(kNewSquares);
    QTest::mouseClick(dialog->Command1(2), Qt::LeftButton);  // Cancel
  });
  QCOMPARE(Read(ini_), QByteArray());
  QCOMPARE(Cell(1)->BackColour(), Window().CurrentSettings().SudSqrCol);
  // The comparison above would also hold if Cancel had changed both the settings and the cell;
  // this one rules that out.
  QVERIFY(Cell(1)->BackColour() != kNewSquares);
}

void TestCommandsSettings::applyTakesEffectAtOnceAndOutlivesCancel() {
  Enter(kPuzzle);
  Do().Solve_now();  // program-placed symbols in the font colour, givens black
  std::uint32_t squaresWhileOpen = 0;
  OpenSettings([&](SettingFrm* dialog) {
    dialog->cp1(0)->SetColor(kNewFont);
    dialog->cp1(2)->SetColor(kNewSquares);
    QTest::mouseClick(dialog->Command1(0), Qt::LeftButton);  // Apply: the dialog stays
    // Sampled while the dialog is still open and compared after it closes, which shows that Apply
    // itself recolours the cells.
    squaresWhileOpen = Cell(1)->BackColour();
    QVERIFY(dialog->isVisible());
    QTest::mouseClick(dialog->Command1(2), Qt::LeftButton);  // Cancel keeps what was applied
  });
  QCOMPARE(squaresWhileOpen, kNewSquares);
  QCOMPARE(Window().CurrentSettings().SudSqrCol, kNewSquares);
  QVERIFY(Read(ini_).contains("SudSqrCol=" + QByteArray::number(kNewSquares)));
  // Cells count from 1 and the string from 0, so cell 1 is checked against kPuzzle[0]. A '0' there
  // marks a cell the solve filled, which takes the new font colour; a given stays at 0.
  for (int k = 1; k <= 81; ++k) {
    QCOMPARE(Cell(k)->BackColour(), kNewSquares);
    QCOMPARE(Cell(k)->TextColour(), kPuzzle[k - 1] == QLatin1Char('0') ? kNewFont : 0u);
  }
}

void TestCommandsSettings::okOnAnEmptyFileWritesTheFourKeys() {
  OpenSettings([](SettingFrm* dialog) {
    QTest::mouseClick(dialog->Command1(1), Qt::LeftButton);  // OK
  });
  // Carriage returns are dropped so that either line ending matches. No control was touched, so OK
  // writes unchanged settings too, in this order.
  QCOMPARE(QString::fromLatin1(Read(ini_)).remove(QLatin1Char('\r')),
           QStringLiteral("[Setting]\nSudBackCol=16777215\nSudFontCol=255\nSudSqrCol=12648447\n"
                          "NoAlphaBlending=0\n"));
}

// The window's next balloon (the solve's refusal of an empty grid), a real box this time.
void TestCommandsSettings::tickedBoxGivesTheNextBalloonNoShadow() {
  auto nextBalloonHasShadow = [this] {
    norvane::SetBalloonResponder({});
    int shadow = -1;  // no balloon showed
    norvane::test::AnswerNextDialog<norvane::msgFrm>([&](norvane::msgFrm* balloon) {
      shadow = balloon->HasShadow() ? 1 : 0;
      QTest::keyClick(balloon, Qt::Key_Escape);  // its only button, OK
      // Closes the box if Escape did not, so the solve waiting on it can return.
      if (balloon->isVisible()) balloon->done(0);
    });
    Do().Solve_now();
    return shadow;
  };
  // The baseline: a shadow before the box is ticked, so the 0 at the end comes from the setting.
  QCOMPARE(nextBalloonHasShadow(), 1);
  OpenSettings([](SettingFrm* dialog) {
    dialog->Check1()->setChecked(true);
    QTest::mouseClick(dialog->Command1(1), Qt::LeftButton);  // OK
  });
  QVERIFY(Read(ini_).contains("NoAlphaBlending=1"));
  QCOMPARE(nextBalloonHasShadow(), 0);
}

QTEST_MAIN(TestCommandsSettings)
#include "tst_commands_settings.moc"
