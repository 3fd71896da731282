// Starts the calculator: one window, centred, until it is closed.
#include <QApplication>
#include <QFontDatabase>
#include <QLocale>
#include <QScreen>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/command_line.h"
#include "app/startup.h"
#include "ui/main_window.h"
#include "ui/table_style.h"
#include "ui/title_frame.h"

namespace {

QStringList rawArguments(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

int stop(const cet::app::CommandLineChoice& choice) {
  std::fputs(qPrintable(choice.message), choice.exitCode == 0 ? stdout : stderr);
  return choice.exitCode;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Help and a wrong paper are answered before any display is opened; Qt's
  // own options (-platform and the like) are known only once the application
  // has taken them out, so a command line with those is read again then.
  std::optional<cet::app::CommandLineChoice> choice =
      cet::app::readCommandLine(rawArguments(argc, argv));
  if (!choice->paper && !choice->unknownOption) return stop(*choice);

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("cet-calculator"));
  QGuiApplication::setDesktopFileName(QStringLiteral(CET_APP_ID));
  if (!choice->paper) choice = cet::app::readCommandLine(QCoreApplication::arguments());
  if (!choice->paper) return stop(*choice);
  cet::app::installQtTranslations(QLocale());
  // Every control and menu speaks Chinese: the Song face is their default,
  // and no other face need be opened at start-up.
  QApplication::setFont(cet::ui::windowFont(QGuiApplication::primaryScreen()->devicePixelRatio()));

  // The frame, when there is one, is declared first so that the window, its
  // child, is destroyed before it.
  std::unique_ptr<cet::ui::TitleFrame> frame;
  cet::ui::MainWindow window(*choice->paper);
  // The window's fonts have loaded the font database by now.
  const QString notice =
      cet::app::chineseFontNotice(QFontDatabase::families(QFontDatabase::SimplifiedChinese));
  if (!notice.isEmpty()) std::fputs(qPrintable(notice), stderr);

  QWidget* topLevel = &window;
  if (cet::ui::TitleFrame::wanted()) {
    frame = std::make_unique<cet::ui::TitleFrame>(&window);
    topLevel = frame.get();
  }
  // Before it is shown a window's frame is its client area; moving a top-level
  // widget places its frame, so the title bar lands at the point computed.
  topLevel->move(cet::app::framePosition(topLevel->frameGeometry().size(),
                                          topLevel->screen()->availableGeometry()));
  topLevel->show();
  return QApplication::exec();
}
