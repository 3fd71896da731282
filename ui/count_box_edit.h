// A row's count box: a line edit that lets only digits and backspace be typed.
// Editing keys (Delete, arrows, Home, End) and shortcuts such as paste keep
// their usual effect; what they leave is normalised by the change handling.
#pragma once

#include <QLineEdit>

namespace cet6::ui {

class CountBoxEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit CountBoxEdit(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace cet6::ui
