// Starts a window the way the calculator starts and, once its first frame is
// painted, prints the monotonic clock in nanoseconds and exits at once:
// "calculator" opens the calculator window (a paper id after it chooses the
// paper), "bare" an empty QWidget of the same size, "label" that widget
// showing one Chinese label: the least any window showing Chinese text does.
// The start-up benchmark times from spawning it to that moment.
#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <QLabel>
#include <QScreen>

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
  QApplication app(argc, argv);
  std::unique_ptr<QWidget> window;
  if (std::strcmp(which, "bare") == 0 || std::strcmp(which, "label") == 0) {
    window = std::make_unique<QWidget>();
    window->setFixedSize(530, 600);
    if (std::strcmp(which, "label") == 0) new QLabel(QStringLiteral("你的总分："), window.get());
  } else {
    const cet::Paper* paper = argc > 2 ? cet::paperById(argv[2]) : &cet::cet6Paper2006();
    if (!paper) return 2;
    // As the program's main does.
    QApplication::setFont(
        cet::ui::windowFont(QGuiApplication::primaryScreen()->devicePixelRatio()));
    window = std::make_unique<cet::ui::MainWindow>(*paper);
  }
  ReportFirstFrame report;
  window->installEventFilter(&report);
  window->show();
  return QApplication::exec();
}
