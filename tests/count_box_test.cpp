// The count box's habits beyond typing: no input method, undo and redo through
// the counts it has shown, and the Up and Down keys and the mouse wheel as the
// row's spinner steps.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QMenu>

#include "tests/wheel_event.h"
#include "tests/window_fixture.h"

namespace cet::testing {
namespace {

using CountBox = WindowTest;

bool AcceptsInputMethod(QWidget* widget) {
  QInputMethodQueryEvent query(Qt::ImEnabled);
  QApplication::sendEvent(widget, &query);
  return query.value(Qt::ImEnabled).toBool();
}

// A platform input context asks the focus widget whether it takes input before
// it composes anything; the count box says no, the task box yes. Should an
// input method send its events all the same, the box shows no composition and
// keeps only the digits of what is committed.
TEST_F(CountBox, TakesNoInputMethod) {
  EXPECT_FALSE(AcceptsInputMethod(box("1_1")));
  EXPECT_TRUE(AcceptsInputMethod(taskBox()->lineEdit()));
  // The input method asks the focus object of the active window.
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  box("1_1")->setFocus();
  EXPECT_FALSE(QInputMethod::queryFocusObject(Qt::ImEnabled, QVariant()).toBool());
  taskBox()->setFocus();
  EXPECT_TRUE(QInputMethod::queryFocusObject(Qt::ImEnabled, QVariant()).toBool());

  box("1_1")->setFocus();
  box("1_1")->selectAll();
  const QImage before = box("1_1")->grab().toImage();
  QInputMethodEvent composing(QStringLiteral("ni"), {});
  QApplication::sendEvent(box("1_1"), &composing);
  EXPECT_EQ(box("1_1")->grab().toImage(), before);
  QInputMethodEvent committed;
  committed.setCommitString(QStringLiteral("你3"));
  QApplication::sendEvent(box("1_1"), &committed);
  EXPECT_EQ(box("1_1")->text(), "3");
  EXPECT_EQ(text(name::wrongCount(u"1_1")), "5");
}

// Presses the platform's keys for a standard action (Ctrl+Z for undo; for
// redo Ctrl+Shift+Z under X11, Ctrl+Y on Windows).
void PressKeysFor(QWidget* widget, QKeySequence::StandardKey action) {
  const QKeyCombination keys = QKeySequence::keyBindings(action).value(0)[0];
  QTest::keyClick(widget, keys.key(), keys.keyboardModifiers());
}
void PressUndo(QWidget* widget) { PressKeysFor(widget, QKeySequence::Undo); }
void PressRedo(QWidget* widget) { PressKeysFor(widget, QKeySequence::Redo); }

// Each step back or forth lands on a count the box showed and runs the row's
// change handling: the label, the section and the total follow.
TEST_F(CountBox, UndoAndRedoStepThroughTheShownCounts) {
  QLineEdit* edit = box("1_1");
  edit->setFocus();
  typeBehind("1_1", "9");  // "89" becomes "8": nothing new was shown
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  typeText(edit, "5");
  clickDown("1_1");
  QCoreApplication::processEvents();  // the event loop turns between clicks
  clickDown("1_1");
  QCoreApplication::processEvents();
  ASSERT_EQ(edit->text(), "3");

  QSignalSpy changes(edit, &QLineEdit::textChanged);
  PressUndo(edit);
  EXPECT_EQ(edit->text(), "4");
  EXPECT_EQ(text(name::wrongCount(u"1_1")), "4");
  EXPECT_EQ(changes.count(), 1);
  PressUndo(edit);
  PressUndo(edit);
  EXPECT_EQ(edit->text(), "8");
  EXPECT_EQ(sectionTexts(), QStringList({"248.5", "248.5", "106.5", "106.5", "710"}));
  PressUndo(edit);  // nothing earlier
  EXPECT_EQ(edit->text(), "8");

  PressRedo(edit);
  EXPECT_EQ(edit->text(), "5");
  PressRedo(edit);
  EXPECT_EQ(edit->text(), "4");
  EXPECT_EQ(text(name::wrongCount(u"1_1")), "4");
  EXPECT_EQ(text(name::sectionScore(0)), "215.9");  // listening raw 31

  // A new count drops what could have been redone.
  typeText(edit, "1");  // "41" becomes "8"
  PressRedo(edit);
  EXPECT_EQ(edit->text(), "8");
  PressUndo(edit);
  EXPECT_EQ(edit->text(), "4");
}

// The box's menu offers the window's undo and redo, named by their step, in
// place of its own; its Paste pastes as the keys do.
TEST_F(CountBox, ContextMenuUndoesTheSheetsLastStep) {
  QLineEdit* edit = box("2_1");
  edit->setFocus();
  // Opens the box's context menu and returns the entries' texts; triggers the
  // one whose text starts with `trigger`, if asked.
  auto menuEntries = [&](const QString& trigger = {}) {
    QContextMenuEvent event(QContextMenuEvent::Keyboard, edit->rect().center(),
                            edit->mapToGlobal(edit->rect().center()));
    QApplication::sendEvent(edit, &event);
    auto* menu = edit->findChild<QMenu*>();
    QStringList entries;
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
      entries << action->text();
      if (!trigger.isEmpty() && action->text().startsWith(trigger) && !chosen) chosen = action;
    }
    if (chosen) chosen->trigger();
    menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return entries;
  };

  QApplication::clipboard()->setText("6");
  edit->selectAll();
  menuEntries(QStringLiteral("&Paste"));
  ASSERT_EQ(edit->text(), "6");
  const QStringList entries = menuEntries();
  EXPECT_TRUE(entries.contains("撤销 快速阅读 10→6(&Z)")) << entries.join(' ').toStdString();
  EXPECT_FALSE(entries.contains("&Undo\tCtrl+Z")) << "the box's own undo";
  menuEntries(QStringLiteral("撤销"));
  EXPECT_EQ(edit->text(), "10");
  EXPECT_EQ(text(name::wrongCount(u"2_1")), "0");
  menuEntries(QStringLiteral("重做"));
  EXPECT_EQ(edit->text(), "6");
  EXPECT_EQ(text(name::wrongCount(u"2_1")), "4");
}

// The Up and Down keys in a count box (the arrows or the keypad's), and the wheel over it or its
// spinner, step the row as the spinner's arrows do: one step a notch of 120, finer deltas gathered
// until they make one, never past the bounds.
TEST_F(CountBox, UpDownKeysAndTheWheelStepTheRow) {
  struct Step {
    const char* what;
    std::function<void()> act;
    QString shown;
    QString wrongCount;
  };
  QLineEdit* edit = box("1_5");
  QWidget* downArrow = spinner("1_5")->downButton();
  const Step steps[] = {
      {"Down key", [&] { QTest::keyClick(edit, Qt::Key_Down); }, "2", "1"},
      {"Up key", [&] { QTest::keyClick(edit, Qt::Key_Up); }, "3", "0"},
      {"Up key at the maximum", [&] { QTest::keyClick(edit, Qt::Key_Up); }, "3", "0"},
      {"Down on the keypad", [&] { QTest::keyClick(edit, Qt::Key_Down, Qt::KeypadModifier); }, "2",
       "1"},
      {"Up on the keypad", [&] { QTest::keyClick(edit, Qt::Key_Up, Qt::KeypadModifier); }, "3",
       "0"},
      {"wheel down a notch over the box", [&] { SendWheel(edit, -120); }, "2", "1"},
      {"half a notch", [&] { SendWheel(edit, -60); }, "2", "1"},
      {"another half", [&] { SendWheel(edit, -60); }, "1", "2"},
      {"two notches over the spinner", [&] { SendWheel(downArrow, -240); }, "0", "3"},
      {"wheel down at zero", [&] { SendWheel(downArrow, -120); }, "0", "3"},
      {"a third, then turning back",
       [&] {
         SendWheel(downArrow, 40);
         SendWheel(downArrow, -80);
       },
       "0", "3"},
      {"wheel up over the spinner", [&] { SendWheel(downArrow, 120); }, "1", "2"},
  };
  edit->setFocus();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(edit->text(), step.shown);
    EXPECT_EQ(text(name::wrongCount(u"1_5")), step.wrongCount);
  }
  EXPECT_EQ(text(name::sectionScore(0)), "215.9");  // listening raw 31
  EXPECT_EQ(text(name::kTotal), "677");
}

// The box's menu names each key once: its editing entries, then the
// window's (undo and redo, copy, save, help).
TEST_F(CountBox, ContextMenuNamesEachKeyOnce) {
  QLineEdit* edit = box("2_1");
  edit->setFocus();
  QContextMenuEvent event(QContextMenuEvent::Keyboard, edit->rect().center(),
                          edit->mapToGlobal(edit->rect().center()));
  QApplication::sendEvent(edit, &event);
  auto* menu = edit->findChild<QMenu*>();
  ASSERT_NE(menu, nullptr);
  QStringList keys;
  QStringList entries;
  for (const QAction* action : menu->actions()) {
    // Qt's own entries name their key after a tab, the window's as a shortcut.
    const QString key = action->text().section('\t', 1);
    if (!key.isEmpty()) keys << key;
    for (const QKeySequence& shortcut : action->shortcuts()) keys << shortcut.toString();
    entries << action->text();
  }
  menu->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(keys.count("Ctrl+Z"), 1) << keys.join(' ').toStdString();
  EXPECT_TRUE(keys.contains("Ctrl+Shift+C")) << "the window's entries follow";
  EXPECT_TRUE(entries.contains("撤销(&Z)")) << entries.join(" ").toStdString();
}

// Ctrl+Alt is AltGr on Windows keyboards, which types characters: they pass
// the digit filter like any typed text, so a "€" never reaches the box.
TEST_F(CountBox, AltGrCharactersAreFilteredLikeTyping) {
  QLineEdit* edit = box("1_1");
  edit->setFocus();
  edit->setCursorPosition(0);
  QTest::keyClick(edit, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);  // no text
  QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_E, QStringLiteral("€"),
                      Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(edit->text(), "8");
  QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_5, QStringLiteral("5"),
                      Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(edit->text(), "8");  // "58" clamped, as typed digits are here
  EXPECT_EQ(text(name::wrongCount(u"1_1")), "0");
}

// On the 2006 window a digit that would take a count past its row's maximum
// clamps it, as that window always did, and says so beside the box; a
// leading zero that merely vanishes says nothing. The hint says the maximum
// under the task in force. A click into the original window's box places the
// caret.
TEST_F(CountBox, ADigitPastTheMaximumClampsWithAHint) {
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  auto* hint = control<QLabel>(name::kHint);
  QTest::mouseClick(box("1_1"), Qt::LeftButton, {}, QPoint(4, 10));
  EXPECT_FALSE(box("1_1")->hasSelectedText());
  box("1_1")->setCursorPosition(0);
  typeText(box("1_1"), "0");
  EXPECT_EQ(box("1_1")->text(), "8");
  EXPECT_FALSE(hint->isVisible());

  box("1_1")->selectAll();
  typeText(box("1_1"), "6");
  typeBehind("1_1", "5");  // "65" becomes the maximum
  EXPECT_EQ(box("1_1")->text(), "8");
  ASSERT_TRUE(hint->isVisible());
  EXPECT_EQ(hint->text(), "最多 8 题");
  typeBehind("4_1", "3");
  EXPECT_EQ(box("4_1")->text(), "15");
  EXPECT_EQ(hint->text(), "最多 15 分");

  pickTask(QStringLiteral("完形填空"));
  typeBehind("3_1", "5");
  EXPECT_EQ(box("3_1")->text(), "20");
  EXPECT_EQ(hint->text(), "最多 20 题");
}

}  // namespace
}  // namespace cet::testing
