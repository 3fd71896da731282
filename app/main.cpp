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
#include "app/user_output.h"
#include "app/wayland_decorations.h"
#include "program.h"
#include "ui/main_window.h"
#include "ui/saved_state.h"
#include "ui/table_style.h"
#include "ui/title_frame.h"
#include "ui/window_texts.h"

namespace {

QStringList rawArguments(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

int stop(const cet::app::CommandLineChoice& choice) {
  if (choice.marking) {
    const cet::app::MarkingOutput marked =
        cet::app::markAnswersFiles(*choice.paper, *choice.marking);
    if (!marked.output.isEmpty()) cet::app::tellUser(marked.output, false);
    if (!marked.errors.isEmpty()) cet::app::tellUser(marked.errors, true);
    return marked.exitCode;
  }
  cet::app::tellUser(choice.message, choice.exitCode != 0);
  return choice.exitCode;
}

// Help, the version and a bad command line are answered in the user's
// language but without a display: a core application carries Qt's
// translations, and the command line is read again under them.
int answerWithoutDisplay(int argc, char* argv[]) {
  const QCoreApplication app(argc, argv);
  cet::app::installQtTranslations(QLocale());
  cet::app::installOwnTranslations(QLocale());
  return stop(cet::app::readCommandLine(rawArguments(argc, argv)));
}

}  // namespace

int main(int argc, char* argv[]) {
  // Help, the version and a wrong paper are answered before any display is
  // opened; a command line that opens the window is read once, before any
  // application exists. Qt's own options (-platform and the like) are known
  // only once the application has taken them out, so a command line with
  // those is read again then.
  std::optional<cet::app::CommandLineChoice> choice =
      cet::app::readCommandLine(rawArguments(argc, argv));
  if (!choice->opensWindow() && !choice->unknownOption) return answerWithoutDisplay(argc, argv);

  cet::app::choosePlatformDefaults();
  QApplication app(argc, argv);
  // The user's settings: ~/.config/Orlenta/cet-calculator.conf on Linux.
  QCoreApplication::setOrganizationName(QString::fromLatin1(cet::program::kOrganisation));
  QCoreApplication::setApplicationName(QString::fromLatin1(cet::program::kName));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(cet::program::kDesktopId));
  cet::app::installQtTranslations(QLocale());
  cet::app::installOwnTranslations(QLocale());
  cet::ui::installWindowTexts();
  if (!choice->opensWindow()) choice = cet::app::readCommandLine(QCoreApplication::arguments());
  if (!choice->opensWindow()) return stop(*choice);
  // Every control and menu speaks Chinese: the Song face is their default,
  // and no other face need be opened at start-up.
  QApplication::setFont(cet::ui::windowFont(QGuiApplication::primaryScreen()->devicePixelRatio()));

  // The frame, when there is one, is declared first so that the window, its
  // child, is destroyed before it.
  std::unique_ptr<cet::ui::TitleFrame> frame;
  const std::unique_ptr<cet::ui::SavedState> saved =
      choice->paperChosen ? cet::ui::SavedState::forUser() : nullptr;
  cet::ui::MainWindow window = choice->paperUsedLast
                                   ? cet::ui::MainWindow(*saved)
                                   : cet::ui::MainWindow(*choice->paper, saved.get());
  // The window's fonts have loaded the font database by now.
  const QString notice =
      cet::app::chineseFontNotice(QFontDatabase::families(QFontDatabase::SimplifiedChinese));
  if (!notice.isEmpty()) std::fputs(qPrintable(notice), stderr);

  QWidget* topLevel = &window;
  if (cet::ui::TitleFrame::wanted(QGuiApplication::platformName(),
                                  cet::app::compositorOffersDecorations)) {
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
