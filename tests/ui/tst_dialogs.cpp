// The agreement dialog, the about box and the links they hand to the desktop: the real xdg-mime
// and xdg-open in a private desktop, where the tests register the programs for the links.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "common/private_desktop.h"
#include "ui/dialogs/aboutfrm.h"
#include "ui/dialogs/eulafrm.h"
#include "ui/dialogs/program_info.h"
#include "ui/dialogs/shell.h"
#include "ui/modal_helpers.h"
#include "ui/windows_left.h"

using norvane::Aboutfrm;
using norvane::EULAfrm;
using norvane::test::PrivateDesktop;

// The mail link the about box makes.
QByteArray AboutMailLink() {
  // Written out already encoded, because the tests compare it byte for byte with what the mail
  // program got. Version 1.0 would give "subject=SuDoku%20Ver%201.0%20&body=", with the encoded
  // space after the version and an empty body.
  return "mailto:" + QByteArray(norvane::kContactAddress) + "?subject=SuDoku%20Ver%20" +
         QByteArray::number(norvane::kVersionMajor) + "." +
         QByteArray::number(norvane::kVersionMinor) + "%20&body=";
}

// What a program registered with PrivateDesktop got, once it has run; the file is then removed
// for the next run.
QByteArray Received(const QString& marker) {
  // The registered program runs on its own time, so its marker file is polled for up to 15
  // seconds. On a time-out the returned text shows up in the failed comparison.
  if (!QTest::qWaitFor([&] { return QFile::exists(marker); }, 15000)) return "(nothing)";
  const QByteArray got = PrivateDesktop::Read(marker);
  // aboutLinks reads the same marker after two clicks; left in place, the first click's file would
  // answer for the second.
  QFile::remove(marker);
  return got;
}

class TestDialogs : public QObject {
  Q_OBJECT

 private slots:
  void cleanupTestCase();
  void init();
  void cleanup();

  void agreementAnswers_data();
  void agreementAnswers();
  void agreementText();
  void mailLink_data();
  void mailLink();
  void aboutLinks();
  void aboutLinksWithoutAProgram_data();
  void aboutLinksWithoutAProgram();
  void aboutHoverColours();
  void openFailureMessage();

 private:
  // New for each test, so a program registered in one test is not there in the next;
  // aboutLinksWithoutAProgram depends on finding none.
  std::unique_ptr<PrivateDesktop> desktop_;
};

void TestDialogs::init() {
  desktop_ = std::make_unique<PrivateDesktop>();
  QVERIFY(desktop_->IsValid());
}

void TestDialogs::cleanup() {
  desktop_.reset();
}

void TestDialogs::agreementAnswers_data() {
  // The option is the index passed to Option1, and the result is what exec() must return once that
  // button is chosen and OK clicked.
  QTest::addColumn<int>("option");
  QTest::addColumn<int>("result");
  QTest::newRow("agree") << 0 << int(QDialog::Accepted);
  QTest::newRow("do not agree") << 1 << int(QDialog::Rejected);
}

void TestDialogs::agreementAnswers() {
  QFETCH(int, option);
  QFETCH(int, result);
  EULAfrm dialog;
  bool openAfterBareOk = false;
  bool openAfterEscape = false;
  bool noneSelected = false;
  // Registered before exec(), which does not return until the dialog closes. The answer tries OK
  // with nothing chosen, then Escape, and only then chooses an option and clicks OK; what it saw
  // is kept in flags and checked after exec().
  norvane::test::AnswerNextDialog<EULAfrm>([&](EULAfrm* d) {
    noneSelected = !d->Option1(0)->isChecked() && !d->Option1(1)->isChecked();
    // OK is enabled from the start, so it is the click without a choice that must be refused, not
    // the button that is greyed out.
    QVERIFY(d->cmd1()->isEnabled());
    QTest::mouseClick(d->cmd1(), Qt::LeftButton);
    openAfterBareOk = d->isVisible();
    QTest::keyClick(d, Qt::Key_Escape);
    openAfterEscape = d->isVisible();
    QTest::mouseClick(d->Option1(option), Qt::LeftButton);
    QTest::mouseClick(d->cmd1(), Qt::LeftButton);
  });
  QCOMPARE(dialog.exec(), result);
  QVERIFY(noneSelected);
  QVERIFY(openAfterBareOk);
  QVERIFY(openAfterEscape);
  // With Escape refused as well, the title bar must offer no close button as a way round the
  // choice.
  QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
}

void TestDialogs::agreementText() {
  EULAfrm dialog;
  const QString text = dialog.Text1()->toPlainText();
  QVERIFY(text.contains(QStringLiteral("Norvane is free software")));
  // A blank line must survive into the text box, so the paragraphs stay apart.
  QVERIFY(text.contains(QStringLiteral("\n\n")));
  QVERIFY(dialog.Text1()->isReadOnly());
  QCOMPARE(dialog.Option1(0)->text(),
           QStringLiteral("I agree with the terms and conditions of this license above."));
  QCOMPARE(dialog.Option1(1)->text(),
           QStringLiteral("I do NOT agree with the terms and conditions of this license."));
  QCOMPARE(dialog.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xFF));
}

void TestDialogs::mailLink_data() {
  QTest::addColumn<QString>("subject");
  QTest::addColumn<QString>("body");
  QTest::addColumn<QByteArray>("link");
  // MailLink puts a space after the subject, which is why each expected link has %20 just before
  // "&body=", even when the body is empty.
  QTest::newRow("plain") << "SuDoku Ver 1.0"
                         << ""
                         << QByteArray("mailto:a@b.example?subject=SuDoku%20Ver%201.0%20&body=");
  // Left as they are, the & and = would make "cc=z" a header field of its own; as %26 and %3D they
  // stay part of the subject.
  QTest::newRow("ampersand cannot start a field")
      << "x&cc=z"
      << "" << QByteArray("mailto:a@b.example?subject=x%26cc%3Dz%20&body=");
  // An unencoded # would begin the fragment of the URL and cut "c d" off the body, so it has to
  // become %23.
  QTest::newRow("question mark and hash in the body")
      << "s"
      << "a?b#c d" << QByteArray("mailto:a@b.example?subject=s%20&body=a%3Fb%23c%20d");
}

void TestDialogs::mailLink() {
  QFETCH(QString, subject);
  QFETCH(QString, body);
  QFETCH(QByteArray, link);
  if (!PrivateDesktop::HasXdgUtils()) QSKIP("xdg-utils are not installed");
  QCOMPARE(norvane::MailLink(QStringLiteral("a@b.example"), subject, body), link);
  const QString mail = desktop_->RegisterHandler("x-scheme-handler/mailto", "norvane-mail");
  // Closes and records message boxes from here on; no records at the end means that sending
  // reported no failure.
  norvane::test::MessageBoxCloser closer;
  norvane::SendMail(nullptr, QStringLiteral("a@b.example"), subject, body);
  // The registered program must get exactly the link MailLink made, so nothing on the way through
  // the desktop may decode it or encode it again.
  QCOMPARE(Received(mail), link);
  // The path of the link is the bare address; subject and body belong to the query.
  QCOMPARE(QUrl::fromEncoded(link).path(), QStringLiteral("a@b.example"));
  QCOMPARE(closer.records.size(), 0);
}

void TestDialogs::aboutLinks() {
  if (!PrivateDesktop::HasXdgUtils()) QSKIP("xdg-utils are not installed");
  // Both programs are registered before the first click, one for each scheme the box uses: mailto
  // for the two Label4 lines and https for Label5.
  const QString mail = desktop_->RegisterHandler("x-scheme-handler/mailto", "norvane-mail");
  const QString web = desktop_->RegisterHandler("x-scheme-handler/https", "norvane-web");
  Aboutfrm about;
  about.show();
  QVERIFY(QTest::qWaitForWindowExposed(&about));
  QCOMPARE(about.windowTitle(), QStringLiteral("About "));
  QCOMPARE(about.Label5()->text(), QString::fromLatin1(norvane::kWebAddress));

  norvane::test::MessageBoxCloser closer;
  QTest::mouseClick(about.Label4(0), Qt::LeftButton);
  QCOMPARE(Received(mail), AboutMailLink());
  // The second line carries the same link as the first. Received has already removed the marker,
  // so this click must start the mail program again.
  QTest::mouseClick(about.Label4(1), Qt::LeftButton);
  QCOMPARE(Received(mail), AboutMailLink());
  QTest::mouseClick(about.Label5(), Qt::LeftButton);
  QCOMPARE(Received(web), QByteArray(norvane::kWebAddress));
  QCOMPARE(closer.records.size(), 0);

  QTest::mouseClick(about.OkButton(), Qt::LeftButton);
  QVERIFY(!about.isVisible());
  // OK is the accepting way out; the link clicks before it have left the box open.
  QCOMPARE(about.result(), int(QDialog::Accepted));
}

void TestDialogs::aboutLinksWithoutAProgram_data() {
  QTest::addColumn<QString>("line");   // the label clicked
  QTest::addColumn<QString>("named");  // what the message names
  QTest::newRow("contact line") << "Label4(0)" << QString::fromLatin1(AboutMailLink());
  QTest::newRow("invitation line") << "Label4(1)" << QString::fromLatin1(AboutMailLink());
  QTest::newRow("web address") << "Label5" << QString::fromLatin1(norvane::kWebAddress);
}

// No mail program, no browser: a click on a link says so instead of doing nothing.
void TestDialogs::aboutLinksWithoutAProgram() {
  QFETCH(QString, line);
  QFETCH(QString, named);
  if (!PrivateDesktop::HasXdgUtils()) QSKIP("xdg-utils are not installed");
  Aboutfrm about;
  about.show();
  QVERIFY(QTest::qWaitForWindowExposed(&about));
  // The row's text picks the label: "Label5" takes the web address, "Label4(1)" gives index 1, and
  // "Label4(0)" falls through to index 0.
  QLabel* label = line == "Label5" ? about.Label5() : about.Label4(line == "Label4(1)" ? 1 : 0);
  norvane::test::MessageBoxCloser closer;
  QTest::mouseClick(label, Qt::LeftButton);
  // Exactly one box for one click; its text must name the link that could not be opened.
  QCOMPARE(closer.records.size(), 1);
  QCOMPARE(closer.records[0].title, QStringLiteral("File/Folder execution error:"));
  QCOMPARE(closer.records[0].icon, QMessageBox::Critical);
  QCOMPARE(closer.records[0].text, norvane::OpenFailureText(named));
  // A failed link must not take the about box down with it.
  QVERIFY(about.isVisible());
  about.close();
}

void TestDialogs::aboutHoverColours() {
  Aboutfrm about;
  about.show();
  QVERIFY(QTest::qWaitForWindowExposed(&about));
  const QColor blue(0, 0, 255);
  const QColor hover(134, 4, 176);
  QCOMPARE(about.Label5()->palette().color(QPalette::WindowText), blue);
  // The enter events are sent straight to the labels, so the test does not depend on where the
  // real pointer is.
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QApplication::sendEvent(about.Label5(), &enter);
  QCOMPARE(about.Label5()->palette().color(QPalette::WindowText), hover);
  QApplication::sendEvent(about.Label4(0), &enter);
  QCOMPARE(about.Label4(0)->palette().color(QPalette::WindowText), hover);
  // A point 3 pixels in from the lower left corner, on the box and off the links. The test sends
  // no leave event itself; this one move must turn both labels blue again.
  QTest::mouseMove(&about, QPoint(3, about.height() - 3));
  QCOMPARE(about.Label5()->palette().color(QPalette::WindowText), blue);
  QCOMPARE(about.Label4(0)->palette().color(QPalette::WindowText), blue);
}

void TestDialogs::openFailureMessage() {
  if (!PrivateDesktop::HasXdgUtils()) QSKIP("xdg-utils are not installed");
  norvane::test::MessageBoxCloser closer;
  norvane::OpenWithShell(QStringLiteral("/no/such/folder/file.txt"), nullptr);
  QCOMPARE(closer.records.size(), 1);
  QCOMPARE(closer.records[0].title, QStringLiteral("File/Folder execution error:"));
  QCOMPARE(closer.records[0].icon, QMessageBox::Critical);
  // The message is spelled out here, while aboutLinksWithoutAProgram builds its text with
  // OpenFailureText; a change of wording therefore shows up in this test. The path stands last,
  // after a blank line.
  QCOMPARE(closer.records[0].text,
           QStringLiteral("This file could not be opened, please make sure that the file \nbelow "
                          "can be found on your system in the folders shown.\n\n"
                          "/no/such/folder/file.txt"));
}

// Runs once after the last test, so a window left open by an earlier test is reported here and not
// in the test that left it.
void TestDialogs::cleanupTestCase() {
  QVERIFY(norvane::test::NoWindowLeft());
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
