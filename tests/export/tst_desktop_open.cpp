// Opening a document with the desktop's default application, in a private XDG environment:
// a handler registered for .docx files there gets the path; with none registered the call
// says so; without xdg-mime on the PATH Qt's desktop services decide. xdg-utils run in their
// generic mode (no desktop environment), which is what a bare CI machine gives them anyway.
#include <QDesktopServices>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "export/desktop_open.h"
#include "export/docx_document.h"

using namespace norvane;

namespace {

const char kDocxType[] = "application/vnd.openxmlformats-officedocument.wordprocessingml.document";
const char* const kVariables[] = {
    "XDG_DATA_HOME",       "XDG_CONFIG_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS",
    "XDG_CURRENT_DESKTOP", "DISPLAY",         "PATH"};

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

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
  void Open(const QUrl& url) { urls.append(url); }
};

class tst_desktop_open : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void registeredHandlerGetsThePath();
  void noHandlerRegisteredGivesFalse();
  void withoutXdgMimeQtDesktopServicesOpen();

 private:
  QString Private(const QString& name) const { return home_->filePath(name); }
  void RegisterHandler();

  std::unique_ptr<QTemporaryDir> home_;
  QMap<QByteArray, QByteArray> saved_;  // the variables as they were; absent when unset
  QString document_;
};

void tst_desktop_open::init() {
  home_ = std::make_unique<QTemporaryDir>();
  QVERIFY(home_->isValid());
  saved_.clear();
  for (const char* name : kVariables)
    if (qEnvironmentVariableIsSet(name)) saved_[name] = qgetenv(name);
  // Only the private folders count: no handler of the machine, no desktop environment.
  qputenv("XDG_DATA_HOME", Private("data").toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", Private("config").toLocal8Bit());
  qputenv("XDG_DATA_DIRS", Private("system-data").toLocal8Bit());
  qputenv("XDG_CONFIG_DIRS", Private("system-config").toLocal8Bit());
  qputenv("XDG_CURRENT_DESKTOP", "X-Generic");
  // xdg-open asks the MIME database only where a display is named; the handler needs none.
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("DISPLAY", ":0");
  for (const char* folder : {"data", "config", "system-data", "system-config"})
    QVERIFY(QDir().mkpath(Private(folder)));
  document_ = Private("kept/SuDoku-abc123.docx");
  QVERIFY(WriteFile(document_, Document()));
}

void tst_desktop_open::cleanup() {
  for (const char* name : kVariables) {
    if (saved_.contains(name))
      qputenv(name, saved_[name]);
    else
      qunsetenv(name);
  }
  home_.reset();
}

// A desktop entry for .docx files whose program writes its argument into "marker", made the
// default in the user's mimeapps.list.
void tst_desktop_open::RegisterHandler() {
  const QString script = Private("bin/docx-handler");
  QVERIFY(WriteFile(script, "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.part\" && mv \"$0.part\" " +
                                Private("marker").toLocal8Bit() + "\n"));
  QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  QVERIFY(WriteFile(Private("data/applications/norvane-test-writer.desktop"),
                    "[Desktop Entry]\nType=Application\nName=Test Writer\nExec=" +
                        script.toLocal8Bit() + " %f\nMimeType=" + kDocxType + ";\n"));
  QVERIFY(WriteFile(
      Private("config/mimeapps.list"),
      QByteArray("[Default Applications]\n") + kDocxType + "=norvane-test-writer.desktop\n"));
}

void tst_desktop_open::registeredHandlerGetsThePath() {
  if (QStandardPaths::findExecutable("xdg-mime").isEmpty() ||
      QStandardPaths::findExecutable("xdg-open").isEmpty())
    QSKIP("xdg-utils are not installed");
  RegisterHandler();
  QVERIFY(OpenWithDefaultApplication(document_));
  QFile marker(Private("marker"));
  QTRY_VERIFY_WITH_TIMEOUT(marker.exists(), 15000);
  QVERIFY(marker.open(QIODevice::ReadOnly));
  QCOMPARE(QString::fromLocal8Bit(marker.readAll()), document_);
}

void tst_desktop_open::noHandlerRegisteredGivesFalse() {
  if (QStandardPaths::findExecutable("xdg-mime").isEmpty()) QSKIP("xdg-utils are not installed");
  QVERIFY(!OpenWithDefaultApplication(document_));
}

void tst_desktop_open::withoutXdgMimeQtDesktopServicesOpen() {
  qputenv("PATH", Private("no-programs").toLocal8Bit());
  QVERIFY(QStandardPaths::findExecutable("xdg-mime").isEmpty());
  UrlCatcher catcher;
  QDesktopServices::setUrlHandler("file", &catcher, "Open");
  const bool opened = OpenWithDefaultApplication(document_);
  QDesktopServices::unsetUrlHandler("file");
  QVERIFY(opened);
  QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(document_)});
}

QTEST_MAIN(tst_desktop_open)
#include "tst_desktop_open.moc"
