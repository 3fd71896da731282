// The mouse wheel over the table: whole steps from its turns, for the count
// boxes and spinners (a step of the row) and the table (a step of the zoom).
#pragma once

class QWheelEvent;
class QWidget;

namespace cet::ui {

// Turns wheel movement into whole steps: one notch (120 units of angle) is one
// step, and the finer deltas of high-resolution wheels add up until they make
// a notch. Turning back drops what was gathered the other way.
class WheelSteps {
 public:
  // The steps up (positive) or down (negative) that this delta completes.
  int add(int angleDelta);
  // The steps a wheel event completes: the event is taken, or left to the
  // widget below where it turns nothing up or down.
  int take(QWheelEvent* event);

 private:
  int gathered_ = 0;
};

// With Ctrl held, a turn of the wheel over a control zooms the table: the
// control passes it to the table it lies on and says so.
bool passZoomWheel(QWidget* control, QWheelEvent* event);

}  // namespace cet::ui
