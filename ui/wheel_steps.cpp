/*
 * Gathers wheel angle into whole notch steps for the controls, and hands Ctrl-wheel turns to a
 * control's parent.
 */
#include "ui/wheel_steps.h"

#include <QCoreApplication>
#include <QWheelEvent>
#include <QWidget>

namespace cet::ui {

int WheelSteps::add(int angleDelta) {
  constexpr int kNotch = QWheelEvent::DefaultDeltasPerStep;
  if ((angleDelta > 0 && gathered_ < 0) || (angleDelta < 0 && gathered_ > 0)) gathered_ = 0;
  gathered_ += angleDelta;
  // With 120 per notch, deltas of 40, 40 and 50 give 0, 0 and then 1 step, keeping 10. Division
  // truncates toward zero, so a downward remainder stays negative.
  const int steps = gathered_ / kNotch;
  gathered_ -= steps * kNotch;
  return steps;
}

int WheelSteps::take(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  if (delta == 0) {
    event->ignore();
    return 0;
  }
  event->accept();
  return add(delta);
}

bool passZoomWheel(QWidget* control, QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier) || !control->parentWidget()) return false;
  QCoreApplication::sendEvent(control->parentWidget(), event);
  return true;
}

}  // namespace cet::ui
