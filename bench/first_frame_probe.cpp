// Starts a window the way the calculator starts and, once its first frame is
// painted, prints the monotonic clock in nanoseconds and exits at once:
// "calculator" opens the calculator window, "bare" an empty QWidget of the
// same size. The start-up benchmark times from spawning it to that moment.
#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "main_window.h"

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
  const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
  QApplication app(argc, argv);
  std::unique_ptr<QWidget> window;
  if (bare) {
    window = std::make_unique<QWidget>();
    window->setFixedSize(530, 600);
  } else {
    window = std::make_unique<cet6::ui::MainWindow>();
  }
  ReportFirstFrame report;
  window->installEventFilter(&report);
  window->show();
  return QApplication::exec();
}
