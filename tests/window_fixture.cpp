/*
 * Drives the window's task box the way a user would: pickTask clicks an item in the opened
 * drop-down list, while typeTask clears the editable field, types through typeText and commits
 * with Enter.
 */
#include "tests/window_fixture.h"

#include <QAbstractItemView>

namespace cet::testing {

void typeText(QWidget* widget, const QString& text) {
  for (QChar character : text) {
    // Key_unknown with the character as its text lets Chinese characters reach the widget as typed
    // input.
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
  }
}

void WindowTest::pickTask(const QString& task) {
  QComboBox* combo = taskBox();
  const int index = combo->findText(task);
  ASSERT_GE(index, 0);
  combo->showPopup();
  QAbstractItemView* list = combo->view();
  // The item's rectangle is only valid once the popup is on screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
  const QPoint item = list->visualRect(list->model()->index(index, 0)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item);
  // The list closing after the click shows the pick was taken.
  ASSERT_FALSE(list->isVisible());
}

void WindowTest::typeTask(const QString& task) {
  QLineEdit* field = taskBox()->lineEdit();
  taskBox()->setFocus();
  field->selectAll();
  // Backspace over the whole selection empties the field before typing.
  QTest::keyClick(field, Qt::Key_Backspace);
  typeText(field, task);
  QTest::keyClick(field, Qt::Key_Return);
  box("1_1")->setFocus();
}

}  // namespace cet::testing
