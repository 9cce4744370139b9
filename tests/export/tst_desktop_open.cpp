// Opening a document or a link with the desktop's application for it, in a private desktop:
// an application registered there gets the path or the link, a browser takes a link when no
// application is registered, and with neither the call says so. Without xdg-mime on the PATH
// Qt's desktop services decide.
#include <QDesktopServices>
#include <QtTest>

#include "common/private_desktop.h"
#include "desktop/desktop_open.h"
#include "export/docx_document.h"
#include "export/word_export.h"

using namespace norvane;
using norvane::test::PrivateDesktop;

namespace {

// A real document, as the export writes it.
QByteArray Document() {
  DocxDocument document;
  document.AddTitle("SuDoku");
  QImage picture(20, 20, QImage::Format_RGB32);
  picture.fill(Qt::white);
  document.AddPicture(picture);
  return document.Package();
}

}  // namespace

// Records the URLs QDesktopServices hands to it.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> urls;

 public slots:
  // QDesktopServices calls this by its name through the meta-object, so it has to stay a slot that
  // takes a single QUrl; renaming it means changing the name passed to setUrlHandler().
  void Open(const QUrl& url) { urls.append(url); }
};

// Qt Test runs init() before and cleanup() after every test function and data row, so a handler or
// browser made in one test belongs to a desktop that is gone in the next. The tests that expect
// false rely on this: they register nothing and check nothing else first.
class tst_desktop_open : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void registeredHandlerGetsThePath();
  void noHandlerRegisteredGivesFalse();
  void askingForAnApplicationOfAType();
  void linkGoesToItsSchemesApplication_data();
  void linkGoesToItsSchemesApplication();
  void linkWithoutApplicationGoesToTheBrowser();
  void linkWithoutApplicationOrBrowserGivesFalse();
  void withoutXdgMimeQtDesktopServicesOpen();

 private:
  std::unique_ptr<PrivateDesktop> desktop_;
  // Path of the document that init() writes inside the private desktop; it is valid until
  // cleanup().
  QString document_;
};

void tst_desktop_open::init() {
  // The exempted test takes xdg-mime off the PATH itself, so it can also run where xdg-utils are
  // missing.
  if (!PrivateDesktop::HasXdgUtils() &&
      QByteArray(QTest::currentTestFunction()) != "withoutXdgMimeQtDesktopServicesOpen")
    QSKIP("xdg-utils are not installed");
  desktop_ = std::make_unique<PrivateDesktop>();
  QVERIFY(desktop_->IsValid());
  document_ = desktop_->Path("kept/SuDoku-abc123.docx");
  QVERIFY(QDir().mkpath(desktop_->Path("kept")));
  QFile file(document_);
  QVERIFY(file.open(QIODevice::WriteOnly));
  // The file is closed when init() returns, so the tests hand over a document that is completely
  // written.
  QVERIFY(file.write(Document()) > 0);
}

void tst_desktop_open::cleanup() {
  desktop_.reset();
}

void tst_desktop_open::registeredHandlerGetsThePath() {
  // The returned path is the file in which the handler leaves what it was given. That it exists
  // shows that the handler ran, and its contents show with which argument.
  const QString got = desktop_->RegisterHandler(kDocxMimeType, "norvane-test-writer");
  QVERIFY(OpenWithDefaultApplication(document_));
  // A successful return does not mean that the handler has already written its file, so the test
  // polls for up to 15 seconds.
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(got), 15000);
  QCOMPARE(QString::fromLocal8Bit(PrivateDesktop::Read(got)), document_);
}

void tst_desktop_open::noHandlerRegisteredGivesFalse() {
  QVERIFY(!OpenWithDefaultApplication(document_));
}

void tst_desktop_open::askingForAnApplicationOfAType() {
  QVERIFY(!HasDefaultApplication(kDocxMimeType));
  desktop_->RegisterHandler(kDocxMimeType, "norvane-test-writer");
  QVERIFY(HasDefaultApplication(kDocxMimeType));
  // A handler for one type must not count as an application for another.
  QVERIFY(!HasDefaultApplication("application/pdf"));
}

void tst_desktop_open::linkGoesToItsSchemesApplication_data() {
  QTest::addColumn<QString>("scheme");
  QTest::addColumn<QByteArray>("link");
  QTest::newRow("web address") << "https" << QByteArray("https://norvane.example.org/");
  // The escapes and the empty body at the end are there on purpose: the handler's bytes are
  // compared with this text, so a link passed on with %20 decoded to a space would fail.
  QTest::newRow("mail link") << "mailto"
                             << QByteArray(
                                    "mailto:a@b.example?subject=SuDoku%20Ver%201.0%20&body=");
}

void tst_desktop_open::linkGoesToItsSchemesApplication() {
  QFETCH(QString, scheme);
  QFETCH(QByteArray, link);
  const QString got = desktop_->RegisterHandler("x-scheme-handler/" + scheme, "norvane-" + scheme);
  QVERIFY(OpenLink(QUrl::fromEncoded(link, QUrl::StrictMode)));
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(got), 15000);
  QCOMPARE(PrivateDesktop::Read(got), link);
}

void tst_desktop_open::linkWithoutApplicationGoesToTheBrowser() {
  // A browser is set up but no x-scheme-handler, so the link can arrive here by the fallback
  // alone.
  const QString got = desktop_->MakeBrowser("norvane-browser");
  const QByteArray link = "https://norvane.example.org/";
  QVERIFY(OpenLink(QUrl::fromEncoded(link)));
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(got), 15000);
  QCOMPARE(PrivateDesktop::Read(got), link);
}

void tst_desktop_open::linkWithoutApplicationOrBrowserGivesFalse() {
  QVERIFY(!OpenLink(QUrl("https://norvane.example.org/")));
  QVERIFY(!OpenLink(QUrl("mailto:a@b.example")));
  // A file URL gets no special treatment: without an application for it, OpenLink() gives false
  // too.
  QVERIFY(!OpenLink(QUrl::fromLocalFile(document_)));
}

void tst_desktop_open::withoutXdgMimeQtDesktopServicesOpen() {
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", desktop_->Path("no-programs").toLocal8Bit());
  QVERIFY(QStandardPaths::findExecutable("xdg-mime").isEmpty());
  UrlCatcher catcher;
  QDesktopServices::setUrlHandler("file", &catcher, "Open");
  QDesktopServices::setUrlHandler("https", &catcher, "Open");
  const bool hasApplication = HasDefaultApplication(kDocxMimeType);
  const bool opened = OpenWithDefaultApplication(document_);
  const bool linked = OpenLink(QUrl("https://norvane.example.org/"));
  // The results were kept in variables so that the handlers and the PATH go back before they are
  // checked. A failing QVERIFY returns at once, which would leave later code with the changed PATH
  // and with a handler pointing to the destroyed catcher.
  QDesktopServices::unsetUrlHandler("file");
  QDesktopServices::unsetUrlHandler("https");
  qputenv("PATH", path);
  QVERIFY(hasApplication);  // nobody to ask: Qt decides when the file is opened
  QVERIFY(opened);
  QVERIFY(linked);
  // Exactly two URLs, in the order of the calls: HasDefaultApplication() must not open anything by
  // itself.
  QCOMPARE(catcher.urls,
           (QList<QUrl>{QUrl::fromLocalFile(document_), QUrl("https://norvane.example.org/")}));
}

QTEST_MAIN(tst_desktop_open)
#include "tst_desktop_open.moc"
