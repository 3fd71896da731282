// A pair of arrow buttons, up above down, that report each click (and each
// repeat while held). It holds no value of its own. With the focus, the Up and
// Down keys click the arrows; over it, each notch of the mouse wheel does.
#pragma once

#include <QWidget>

#include "ui/wheel_steps.h"

class QToolButton;
class QWheelEvent;

namespace cet::ui {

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
