// A pair of arrow buttons, up above down, that report each click (and each
// repeat while held). It holds no value of its own. With the focus, the Up and
// Down keys click the arrows.
#pragma once

#include <QWidget>

class QToolButton;

namespace cet6::ui {

class Spinner : public QWidget {
  Q_OBJECT
 public:
  explicit Spinner(QWidget* parent = nullptr);
  QToolButton* upButton() const { return up_; }
  QToolButton* downButton() const { return down_; }

 signals:
  void upClicked();
  void downClicked();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void repaintArrows();

  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace cet6::ui
