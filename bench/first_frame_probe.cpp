// Starts a window the way the calculator starts and, once its first frame is
// painted, prints the monotonic clock in nanoseconds and exits at once:
// "calculator" opens the calculator window (a paper id after it chooses the
// paper, read from the command line as the program reads it), "bare" an empty QWidget of the same
// size, "label" that widget showing one Chinese label: the least any window showing Chinese text
// does. The start-up benchmark times from spawning it to that moment.
#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <optional>

#include "app/command_line.h"
#include "app/startup.h"
#include "calc/papers.h"
#include "ui/main_window.h"
#include "ui/table_style.h"

namespace {

// The top-level window's paint event comes first in a frame; the zero timer
// fires once the whole frame has been painted and flushed.
class ReportFirstFrame : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      QTimer::singleShot(0, this, [] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("%lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
        std::_Exit(0);
      });
    }
    return false;
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  const char* which = argc > 1 ? argv[1] : "calculator";
  const bool calculator = std::strcmp(which, "bare") != 0 && std::strcmp(which, "label") != 0;
  // As the program's main does: the command line is read before the
  // application exists, Qt's translations are loaded once it does.
  std::optional<cet::app::CommandLineChoice> choice;
  if (calculator) {
    QStringList arguments{QStringLiteral("cet-calculator")};
    if (argc > 2) arguments << QStringLiteral("--paper") << QString::fromLocal8Bit(argv[2]);
    choice = cet::app::readCommandLine(arguments);
    if (!choice->paper) return 2;
  }
  QApplication app(argc, argv);
  std::unique_ptr<QWidget> window;
  if (!calculator) {
    window = std::make_unique<QWidget>();
    window->setFixedSize(530, 600);
    if (std::strcmp(which, "label") == 0) new QLabel(QStringLiteral("你的总分："), window.get());
  } else {
    cet::app::installQtTranslations(QLocale());
    QApplication::setFont(
        cet::ui::windowFont(QGuiApplication::primaryScreen()->devicePixelRatio()));
    window = std::make_unique<cet::ui::MainWindow>(*choice->paper);
  }
  ReportFirstFrame report;
  window->installEventFilter(&report);
  window->show();
  return QApplication::exec();
}
