// The agreement dialog, the about box and the links they hand to the desktop.
#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "ui/dialogs/aboutfrm.h"
#include "ui/dialogs/eulafrm.h"
#include "ui/dialogs/program_info.h"
#include "ui/dialogs/shell.h"
#include "ui/modal_helpers.h"
#include "ui/windows_left.h"

using norvane::Aboutfrm;
using norvane::EULAfrm;

class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  void Open(const QUrl& url) { urls << url; }
};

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
  void aboutHoverColours();
  void openFailureMessage();

 private:
  UrlRecorder recorder_;
};

void TestDialogs::init() {
  recorder_.urls.clear();
  for (const char* scheme : {"mailto", "https", "file"}) {
    QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder_, "Open");
  }
}

void TestDialogs::cleanup() {
  for (const char* scheme : {"mailto", "https", "file"}) {
    QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }
  norvane::SetUrlOpener({});
}

void TestDialogs::agreementAnswers_data() {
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
  norvane::test::AnswerNextDialog<EULAfrm>([&](EULAfrm* d) {
    noneSelected = !d->Option1(0)->isChecked() && !d->Option1(1)->isChecked();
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
  QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
}

void TestDialogs::agreementText() {
  EULAfrm dialog;
  const QString text = dialog.Text1()->toPlainText();
  QVERIFY(text.contains(QStringLiteral("Norvane is free software")));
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
  QTest::newRow("plain") << "SuDoku Ver 1.0"
                         << ""
                         << QByteArray("mailto:a@b.example?subject=SuDoku%20Ver%201.0%20&body=");
  QTest::newRow("ampersand cannot start a field")
      << "x&cc=z"
      << "" << QByteArray("mailto:a@b.example?subject=x%26cc%3Dz%20&body=");
  QTest::newRow("question mark and hash in the body")
      << "s"
      << "a?b#c d" << QByteArray("mailto:a@b.example?subject=s%20&body=a%3Fb%23c%20d");
}

void TestDialogs::mailLink() {
  QFETCH(QString, subject);
  QFETCH(QString, body);
  QFETCH(QByteArray, link);
  QCOMPARE(norvane::MailLink(QStringLiteral("a@b.example"), subject, body), link);
  norvane::SendMail(nullptr, QStringLiteral("a@b.example"), subject, body);
  QCOMPARE(recorder_.urls.size(), 1);
  QCOMPARE(recorder_.urls.first().toEncoded(), link);
  QCOMPARE(recorder_.urls.first().path(), QStringLiteral("a@b.example"));
}

void TestDialogs::aboutLinks() {
  Aboutfrm about;
  about.show();
  QVERIFY(QTest::qWaitForWindowExposed(&about));
  QCOMPARE(about.windowTitle(), QStringLiteral("About "));
  QCOMPARE(about.Label5()->text(), QString::fromLatin1(norvane::kWebAddress));

  QTest::mouseClick(about.Label4(0), Qt::LeftButton);
  QTest::mouseClick(about.Label4(1), Qt::LeftButton);
  QTest::mouseClick(about.Label5(), Qt::LeftButton);
  QCOMPARE(recorder_.urls.size(), 3);
  const QByteArray mail = "mailto:" + QByteArray(norvane::kContactAddress) +
                          "?subject=SuDoku%20Ver%20" + QByteArray::number(norvane::kVersionMajor) +
                          "." + QByteArray::number(norvane::kVersionMinor) + "%20&body=";
  QCOMPARE(recorder_.urls[0].toEncoded(), mail);
  QCOMPARE(recorder_.urls[1].toEncoded(), mail);
  QCOMPARE(recorder_.urls[2], QUrl(QString::fromLatin1(norvane::kWebAddress)));

  QTest::mouseClick(about.OkButton(), Qt::LeftButton);
  QVERIFY(!about.isVisible());
  QCOMPARE(about.result(), int(QDialog::Accepted));
}

void TestDialogs::aboutHoverColours() {
  Aboutfrm about;
  about.show();
  QVERIFY(QTest::qWaitForWindowExposed(&about));
  const QColor blue(0, 0, 255);
  const QColor hover(134, 4, 176);
  QCOMPARE(about.Label5()->palette().color(QPalette::WindowText), blue);
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QApplication::sendEvent(about.Label5(), &enter);
  QCOMPARE(about.Label5()->palette().color(QPalette::WindowText), hover);
  QApplication::sendEvent(about.Label4(0), &enter);
  QCOMPARE(about.Label4(0)->palette().color(QPalette::WindowText), hover);
  QTest::mouseMove(&about, QPoint(3, about.height() - 3));
  QCOMPARE(about.Label5()->palette().color(QPalette::WindowText), blue);
  QCOMPARE(about.Label4(0)->palette().color(QPalette::WindowText), blue);
}

void TestDialogs::openFailureMessage() {
  QList<QUrl> tried;
  norvane::SetUrlOpener([&](const QUrl& url) {
    tried << url;
    return false;
  });
  norvane::test::MessageBoxCloser closer;
  norvane::OpenWithShell(QStringLiteral("/no/such/folder/file.txt"), nullptr);
  QCOMPARE(tried, QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/no/such/folder/file.txt"))});
  QCOMPARE(closer.records.size(), 1);
  QCOMPARE(closer.records[0].title, QStringLiteral("File/Folder execution error:"));
  QCOMPARE(closer.records[0].icon, QMessageBox::Critical);
  QCOMPARE(closer.records[0].text,
           QStringLiteral("This file could not be opened, please make sure that the file \nbelow "
                          "can be found on your system in the folders shown.\n\n"
                          "/no/such/folder/file.txt"));
}

void TestDialogs::cleanupTestCase() {
  QVERIFY(norvane::test::NoWindowLeft());
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
