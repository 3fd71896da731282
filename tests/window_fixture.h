// A real calculator window driven through Qt Test's events.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "ui/control_names.h"
#include "ui/main_window.h"
#include "ui/spinner.h"

inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace cet::testing {

namespace name = ui::name;

// What a control of `window` shows: a count box's text or a label's; "<none>"
// where there is no such control.
// What a box or a label shows.
inline QString shownText(const QWidget& control) {
  if (auto* edit = qobject_cast<const QLineEdit*>(&control)) return edit->text();
  if (auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  return {};
}

inline QString shownText(const QWidget& window, const QString& name) {
  if (auto* edit = window.findChild<QLineEdit*>(name)) return edit->text();
  auto* label = window.findChild<QLabel*>(name);
  return label ? label->text() : QStringLiteral("<none>");
}

// Sends one key press and release per character, the character as its text.
// (QTest::keyClicks only manages Latin-1.)
void typeText(QWidget* widget, const QString& text);

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }

  template <typename Widget = QWidget>
  Widget* control(const QString& name) {
    auto* widget = window_.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
  }
  // A row's controls by the row's id, "1_1".
  QLineEdit* box(const char* row) {
    return control<QLineEdit>(name::countBox(QString::fromLatin1(row)));
  }
  ui::Spinner* spinner(const char* row) {
    return control<ui::Spinner>(name::spinner(QString::fromLatin1(row)));
  }
  QLabel* label(const QString& name) { return control<QLabel>(name); }
  QComboBox* taskBox() { return control<QComboBox>(name::kTaskBox); }
  QString text(const QString& name) { return shownText(window_, name); }

  // Types characters behind what the box holds.
  void typeBehind(const char* row, const QString& keys) {
    QLineEdit* edit = box(row);
    edit->setFocus();
    edit->setCursorPosition(static_cast<int>(edit->text().size()));
    typeText(edit, keys);
  }
  void clickUp(const char* row) { QTest::mouseClick(spinner(row)->upButton(), Qt::LeftButton); }
  void clickDown(const char* row) { QTest::mouseClick(spinner(row)->downButton(), Qt::LeftButton); }
  // Picks a task from the task box's drop-down list with the mouse.
  void pickTask(const QString& task);
  // Types into the task box's field, then commits it with Enter and moves on.
  void typeTask(const QString& task);
  void clickRestore() { QTest::mouseClick(control(name::kRestore), Qt::LeftButton); }

  QStringList sectionTexts() {
    return {text(name::sectionScore(0)), text(name::sectionScore(1)), text(name::sectionScore(2)),
            text(name::sectionScore(3)), text(name::kTotal)};
  }

  ui::MainWindow window_;
};

}  // namespace cet::testing
