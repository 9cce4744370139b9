// The first start in an empty folder, with the real agreement dialog and message box.
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/engine.h"
#include "files/startup.h"
#include "ui/dialogs/eulafrm.h"
#include "ui/dialogs/startup_hooks.h"
#include "ui/main/cell_edit.h"
#include "ui/main/frmsolver.h"
#include "ui/modal_helpers.h"
#include "ui/program_parts.h"
#include "ui/windows_left.h"

using norvane::EULAfrm;

namespace {

// Arms the reply before the dialog exists, so it has to be called before RunStartup, which does
// not return until the agreement is answered. Option 0 lets the start go on and option 1 makes it
// stop, as the tests below expect.
void AnswerAgreement(int option) {
  norvane::test::AnswerNextDialog<EULAfrm>([option](EULAfrm* d) {
    QTest::mouseClick(d->Option1(option), Qt::LeftButton);
    QTest::mouseClick(d->cmd1(), Qt::LeftButton);
  });
}

}  // namespace

class TestFirstRun : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this slot by its name, once, after the last test function.
  void cleanupTestCase();
  void declineLeavesNoFile();
  void acceptCreatesEmptyFileAndWindow();
  void fileThatCannotBeCreated();
};

void TestFirstRun::declineLeavesNoFile() {
  QTemporaryDir dir;
  AnswerAgreement(1);
  const auto result = norvane::RunStartup(dir.path(), norvane::MakeStartupHooks());
  QVERIFY(!result);
  // Hidden entries are listed too, so a leftover dot file would also fail the check.
  QVERIFY(
      QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

void TestFirstRun::acceptCreatesEmptyFileAndWindow() {
  QTemporaryDir dir;
  AnswerAgreement(0);
  const auto result = norvane::RunStartup(dir.path(), norvane::MakeStartupHooks());
  QVERIFY(result);
  QCOMPARE(result->IniPath, dir.path() + QStringLiteral("/SuDoku.ini"));
  QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
           QStringList{QStringLiteral("SuDoku.ini")});
  // The file is created with no content, so the settings checked further down are the values a
  // start has without any stored ones.
  QCOMPARE(QFileInfo(result->IniPath).size(), 0);

  norvane::test::ProgramParts parts;
  norvane::frmSOLVER window(parts.engine, parts.creator, result->settings);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const QImage shot = window.P1()->grab().toImage();
  // Column 147 falls in the gap between the third and fourth cell columns, where only the box's
  // own background shows.
  QCOMPARE(shot.pixelColor(147, 200), QColor(Qt::white));
  for (int k = 1; k <= 81; ++k) {
    QVERIFY(window.txtCELL(k)->text().isEmpty());
    // Off the centre, where cell 1's text cursor stands: the first cell has the focus.
    const QPoint inside = window.txtCELL(k)->geometry().topLeft() + QPoint(8, 8);
    QCOMPARE(shot.pixelColor(inside), QColor(255, 255, 192));
  }
  QCOMPARE(window.LevLabel()->text(), QStringLiteral("Level : "));
  QCOMPARE(result->settings.SudFontCol, 255u);
  QCOMPARE(result->settings.NoAlphaBlending, std::int16_t(0));

  // The second start finds the file and shows no dialog.
  bool asked = false;
  norvane::StartupHooks hooks = norvane::MakeStartupHooks();
  hooks.ShowAgreement = [&] { return asked = true; };
  QVERIFY(norvane::RunStartup(dir.path(), hooks));
  QVERIFY(!asked);
}

void TestFirstRun::fileThatCannotBeCreated() {
  QTemporaryDir dir;
  // The folder is never made, so creating a file inside it fails without any change of
  // permissions.
  const QString missing = dir.path() + QStringLiteral("/gone");
  AnswerAgreement(0);
  // Must be in place before RunStartup, because the warning waits for an answer.
  norvane::test::MessageBoxCloser closer;
  QVERIFY(!norvane::RunStartup(missing, norvane::MakeStartupHooks()));
  // QCOMPARE leaves the function on a mismatch, so records[0] is not read from an empty list.
  QCOMPARE(closer.records.size(), 1);
  const QString ini = missing + QStringLiteral("/SuDoku.ini");
  QCOMPARE(closer.records[0].title, QStringLiteral("Missing ini file"));
  QCOMPARE(closer.records[0].icon, QMessageBox::Warning);
  QCOMPARE(closer.records[0].buttons, QStringList{QStringLiteral("OK")});
  QCOMPARE(closer.records[0].text,
           QStringLiteral("Norvane failed to create the file ") + ini +
               QStringLiteral("\nThis file is required by the program for saving settings and "
                              "registration information\nPlease create an empty text file and "
                              "save it as SuDoku.ini in the applications folder then restart the "
                              "program."));
  // The failed start must not create the folder as a side effect.
  QVERIFY(!QFileInfo::exists(missing));
}

void TestFirstRun::cleanupTestCase() {
  QVERIFY(norvane::test::NoWindowLeft());
}

QTEST_MAIN(TestFirstRun)
#include "tst_first_run.moc"
