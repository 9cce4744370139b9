// Start-up of the program: for now a window that says it is starting.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("Norvane is starting..."));
  label.setWindowTitle(QStringLiteral("Norvane"));
  label.resize(320, 120);
  label.show();
  return app.exec();
}
