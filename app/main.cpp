// Starts the calculator: one window, centred, until it is closed.
#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <optional>

#include "command_line.h"
#include "main_window.h"

namespace {

QStringList RawArguments(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

int Stop(const cet6::ui::CommandLineChoice& choice) {
  std::fputs(qPrintable(choice.message), choice.exitCode == 0 ? stdout : stderr);
  return choice.exitCode;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Help and a wrong paper are answered before any display is opened; Qt's
  // own options (-platform and the like) are known only once the application
  // has taken them out, so a command line with those is read again then.
  std::optional<cet6::ui::CommandLineChoice> choice =
      cet6::ui::ReadCommandLine(RawArguments(argc, argv));
  if (!choice->paper && !choice->unknownOption) return Stop(*choice);

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("cet6-calculator"));
  QGuiApplication::setDesktopFileName(QStringLiteral("com.orlenta.cet6calculator"));
  if (!choice->paper) choice = cet6::ui::ReadCommandLine(QCoreApplication::arguments());
  if (!choice->paper) return Stop(*choice);

  cet6::ui::MainWindow window(*choice->paper);
  const QRect screen = window.screen()->availableGeometry();
  window.move(screen.center() - window.rect().center());
  window.show();
  return QApplication::exec();
}
