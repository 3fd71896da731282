// A pair of arrow buttons, up above down, that report each click (and each
// repeat while held). It holds no value of its own. With the focus, the Up and
// Down keys click the arrows; over it, each notch of the mouse wheel does.
#pragma once

#include <QWidget>

class QToolButton;
class QWheelEvent;

namespace cet::ui {

// Turns wheel movement into whole steps: one notch (120 units of angle) is one
// step, and the finer deltas of high-resolution wheels add up until they make
// a notch. Turning back drops what was gathered the other way.
class WheelSteps {
 public:
  // The steps up (positive) or down (negative) that this delta completes.
  int add(int angleDelta);

 private:
  int gathered_ = 0;
};

// With Ctrl held, a turn of the wheel over a control zooms the table: the
// control passes it to the table it lies on and says so.
bool passZoomWheel(QWidget* control, QWheelEvent* event);

class Spinner : public QWidget {
  Q_OBJECT
 public:
  explicit Spinner(QWidget* parent = nullptr);
  QToolButton* upButton() const { return up_; }
  QToolButton* downButton() const { return down_; }

  // The table's zoom, which the arrows are drawn at.
  void setZoom(qreal zoom);
  qreal zoom() const { return zoom_; }

 signals:
  void upClicked();
  void downClicked();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void repaintArrows();

  QToolButton* up_;
  QToolButton* down_;
  WheelSteps wheel_;
  qreal zoom_ = 1;
};

}  // namespace cet::ui
