// Starts a window the way the calculator starts, waits for its first painted
// frame and exits: "calculator" opens the calculator window, "bare" an empty
// QWidget of the same size. The start-up benchmark times whole runs of it.
#include <QApplication>
#include <QTimer>
#include <cstring>
#include <memory>

#include "main_window.h"

namespace {

class QuitOnFirstPaint : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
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
  QuitOnFirstPaint quit;
  window->installEventFilter(&quit);
  window->show();
  return QApplication::exec();
}
