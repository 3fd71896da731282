// Starts the calculator: one window, centred, until it is closed.
#include <QApplication>
#include <QScreen>

#include "main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("cet6-calculator"));
  QGuiApplication::setDesktopFileName(QStringLiteral("com.orlenta.cet6calculator"));

  cet6::ui::MainWindow window;
  const QRect screen = window.screen()->availableGeometry();
  window.move(screen.center() - window.rect().center());
  window.show();
  return QApplication::exec();
}
