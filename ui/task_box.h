// The integrated task box: an editable combo box whose typed text stays as
// typed and raises nothing. Only a pick from the list (by mouse, or by the
// arrow keys) is reported.
#pragma once

#include <QComboBox>

namespace cet::ui {

class TaskBox : public QComboBox {
  Q_OBJECT
 public:
  explicit TaskBox(QWidget* parent = nullptr);

 signals:
  void taskPicked();

 public:
  void showPopup() override;

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showFieldMenu(QPoint at);

  bool listStyled_ = false;
};

}  // namespace cet::ui
