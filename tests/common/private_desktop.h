// A desktop of the test's own, for the real xdg-mime and xdg-open: while a PrivateDesktop lives,
// the XDG folders of this process are temporary ones, so that no application of the machine is
// registered, and $BROWSER names no program, so that xdg-open finds no browser either. Programs
// registered here write the argument they were started with into a file.
//
// xdg-utils run in their generic mode (no desktop environment), which is what a bare CI machine
// gives them anyway.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

namespace norvane::test {

class PrivateDesktop {
 public:
  static bool HasXdgUtils() {
    return !QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty();
  }

  PrivateDesktop() {
    for (const char* name : kVariables)
      if (qEnvironmentVariableIsSet(name)) saved_[name] = qgetenv(name);
    qputenv("XDG_DATA_HOME", Path("data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", Path("config").toLocal8Bit());
    qputenv("XDG_DATA_DIRS", Path("system-data").toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", Path("system-config").toLocal8Bit());
    qputenv("XDG_CURRENT_DESKTOP", "X-Generic");
    qputenv("BROWSER", Path("no-browser").toLocal8Bit());
    // xdg-open asks the MIME database only where a display is named; the handlers need none.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
      qputenv("DISPLAY", ":0");
    for (const char* folder : {"data/applications", "config", "system-data", "system-config"})
      QDir().mkpath(Path(folder));
  }
  ~PrivateDesktop() {
    for (const char* name : kVariables) {
      if (saved_.contains(name))
        qputenv(name, saved_[name]);
      else
        qunsetenv(name);
    }
  }
  PrivateDesktop(const PrivateDesktop&) = delete;
  PrivateDesktop& operator=(const PrivateDesktop&) = delete;

  bool IsValid() const { return home_.isValid(); }
  QString Path(const QString& name) const { return home_.filePath(name); }

  // A program "bin/<name>" that writes its first argument into the file it returns (the file
  // appears whole, once the program has run).
  QString MakeProgram(const QString& name) const {
    const QString program = Path(QStringLiteral("bin/") + name);
    const QString marker = Path(name + QStringLiteral(".got"));
    Write(program, "#!/bin/sh\nprintf '%s' \"$1\" > \"" + marker.toLocal8Bit() +
                       ".part\" && mv \"" + marker.toLocal8Bit() + ".part\" \"" +
                       marker.toLocal8Bit() + "\"\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return marker;
  }

  // Makes a new program the default application for mimeType (a type or
  // "x-scheme-handler/<scheme>") and returns the file it writes its argument into.
  QString RegisterHandler(const QString& mimeType, const QString& name) {
    const QString marker = MakeProgram(name);
    Write(Path(QStringLiteral("data/applications/%1.desktop").arg(name)),
          "[Desktop Entry]\nType=Application\nName=" + name.toLocal8Bit() +
              "\nExec=" + Path(QStringLiteral("bin/") + name).toLocal8Bit() +
              " %u\nMimeType=" + mimeType.toLocal8Bit() + ";\n");
    defaults_ += mimeType.toLocal8Bit() + "=" + name.toLocal8Bit() + ".desktop\n";
    Write(Path(QStringLiteral("config/mimeapps.list")), "[Default Applications]\n" + defaults_);
    return marker;
  }

  // Sets $BROWSER to a new program and returns the file it writes its argument into.
  QString MakeBrowser(const QString& name) const {
    const QString marker = MakeProgram(name);
    qputenv("BROWSER", Path(QStringLiteral("bin/") + name).toLocal8Bit());
    return marker;
  }

  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

 private:
  static constexpr const char* kVariables[] = {
      "XDG_DATA_HOME", "XDG_CONFIG_HOME",     "XDG_DATA_DIRS", "XDG_CONFIG_DIRS",
      "BROWSER",       "XDG_CURRENT_DESKTOP", "DISPLAY"};

  static void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  }

  QTemporaryDir home_;
  QMap<QByteArray, QByteArray> saved_;  // the variables as they were; absent when unset
  QByteArray defaults_;
};

}  // namespace norvane::test
