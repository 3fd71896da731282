#include "task_box.h"

#include <QLineEdit>
#include <QWheelEvent>

namespace cet6::ui {

TaskBox::TaskBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  // Qt's defaults would act on typed text: inline completion ("完形" becoming
  // "完形填空"), inserting it as an item on Enter, and picking the matching item
  // when editing finishes. Typed text must stay inert until it is read.
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
  connect(this, &QComboBox::activated, this, &TaskBox::taskPicked);
}

void TaskBox::wheelEvent(QWheelEvent* event) {
  // Scrolling past the box must not switch the task and reset row 3_1.
  event->ignore();
}

}  // namespace cet6::ui
