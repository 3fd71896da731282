// Starts the calculator: one window, centred, until it is closed.
#include <QApplication>
#include <QFontDatabase>
#include <QLocale>
#include <QScreen>
#include <cstdio>
#include <memory>

#include "main_window.h"
#include "startup.h"
#include "title_frame.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("cet6-calculator"));
  QGuiApplication::setDesktopFileName(QStringLiteral(CET6_APP_ID));
  cet6::app::installQtTranslations(QLocale());

  // The frame, when there is one, is declared first so that the window, its
  // child, is destroyed before it.
  std::unique_ptr<cet6::app::TitleFrame> frame;
  cet6::ui::MainWindow window;
  // The window's fonts have loaded the font database by now.
  const QString notice =
      cet6::app::chineseFontNotice(QFontDatabase::families(QFontDatabase::SimplifiedChinese));
  if (!notice.isEmpty()) std::fputs(qPrintable(notice), stderr);

  QWidget* topLevel = &window;
  if (cet6::app::TitleFrame::wanted()) {
    frame = std::make_unique<cet6::app::TitleFrame>(&window);
    topLevel = frame.get();
  }
  // Before it is shown a window's frame is its client area; moving a top-level
  // widget places its frame, so the title bar lands at the point computed.
  topLevel->move(cet6::app::framePosition(topLevel->frameGeometry().size(),
                                          topLevel->screen()->availableGeometry()));
  topLevel->show();
  return QApplication::exec();
}
