// The window's one undo history: what is one step, and the keys that take
// it back and bring it again from wherever the focus is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTest>
#include <QToolButton>

#include "calc/papers.h"
#include "calc/session.h"
#include "tests/today_fixture.h"
#include "ui/control_names.h"
#include "ui/edit_keys.h"

namespace cet::testing {
namespace {

TEST_F(Today, RestoreIsOneStepToUndoAndRedo) {
  open(cet6Paper2016());
  type(u"1_1", "3");
  type(u"4_1", "9");
  QTest::mouseClick(find(name::kRestore), Qt::LeftButton);
  EXPECT_EQ(text(name::countBox(u"1_1")), "8");
  focusSpinner();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text(name::countBox(u"1_1")), "3");
  EXPECT_EQ(text(name::countBox(u"4_1")), "9");
  EXPECT_EQ(text(name::sectionScore(3)), "75.0");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(text(name::countBox(u"4_1")), "15");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(text(name::countBox(u"4_1")), "15");
  EXPECT_EQ(text(name::kTotal), "710");
}

// One history for the whole sheet: Ctrl+Z and Ctrl+Y do the same wherever
// the focus is, a count box included, and the menu names the step.
TEST_F(Today, ASwitchIsOneStepToUndoFromAnywhere) {
  open(cet6Paper2016());
  type(u"1_2", "5");
  find<QToolButton>(name::paperSwitch(cet4Paper2016()))->click();
  EXPECT_EQ(undoText(), "撤销切换到四级(&Z)");
  QTest::keyClick(box(u"1_1"), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(&window_->paper(), &cet6Paper2016());
  EXPECT_EQ(text(name::countBox(u"1_2")), "5");
  Session kept(cet4Paper2016());
  settings()->restore(kept);
  EXPECT_EQ(&kept.paper(), &cet6Paper2016()) << "kept as the paper used last";
  QTest::keyClick(box(u"1_1"), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(&window_->paper(), &cet4Paper2016());

  // A new step forgets what was undone.
  QTest::keyClick(box(u"1_1"), Qt::Key_Z, Qt::ControlModifier);
  type(u"1_3", "3");
  QTest::keyClick(box(u"1_3"), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(&window_->paper(), &cet6Paper2016());
}

TEST_F(Today, UndoInABoxAfterRestoreBringsBackEveryRow) {
  open(cet6Paper2016());
  type(u"1_1", "3");
  type(u"2_3", "4");
  type(u"4_1", "9");
  const QStringList entered = {text(name::sectionScore(0)), text(name::sectionScore(1)),
                               text(name::sectionScore(3)), text(name::kTotal)};
  QTest::keyClick(box(u"4_1"), Qt::Key_R, Qt::ControlModifier);
  QTest::qWait(200);  // the shortcut animates the click
  EXPECT_EQ(text(name::kTotal), "710");
  EXPECT_EQ(undoText(), "撤销恢复(&Z)");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text(name::countBox(u"1_1")), "3");
  EXPECT_EQ(text(name::countBox(u"2_3")), "4");
  EXPECT_EQ(text(name::countBox(u"4_1")), "9");
  EXPECT_EQ(QStringList({text(name::sectionScore(0)), text(name::sectionScore(1)),
                         text(name::sectionScore(3)), text(name::kTotal)}),
            entered);
}

// Typing in one box is one step until the focus leaves it.
TEST_F(Today, TypingInOneBoxIsOneStep) {
  open(cet6Paper2016());
  type(u"1_1", "6");
  type(u"1_1", "5");
  EXPECT_EQ(undoText(), "撤销 长对话 8→5(&Z)");
  QTest::keyClick(box(u"1_1"), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text(name::countBox(u"1_1")), "8");
  EXPECT_EQ(text(name::wrongCountBox(u"1_1")), "0");

  type(u"1_1", "6");
  type(u"1_2", "3");  // the focus left 1_1
  type(u"1_1", "5");
  QTest::keyClick(box(u"1_1"), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text(name::countBox(u"1_1")), "6");
}

// Linux desktops bind redo to Ctrl+Shift+Z alone, Windows to Ctrl+Y first,
// Qt's offscreen platform to both; the calculator answers both everywhere.
TEST(EditKeys, RedoAnswersCtrlYAndCtrlShiftZOnEveryPlatform) {
  const QKeySequence ctrlY(Qt::CTRL | Qt::Key_Y), ctrlShiftZ(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
  for (const QList<QKeySequence>& platform : {QList{ctrlShiftZ}, QList{ctrlY}}) {
    const QList<QKeySequence> keys = ui::withRedoKeys(platform);
    EXPECT_TRUE(keys.contains(ctrlY) && keys.contains(ctrlShiftZ));
  }
  for (const QKeyCombination keys : {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}) {
    const QKeyEvent press(QEvent::KeyPress, keys.key(), keys.keyboardModifiers());
    EXPECT_TRUE(ui::isRedoKey(press)) << QKeySequence(keys).toString().toStdString();
  }
  const QKeyEvent undo(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(ui::isRedoKey(undo));
}

}  // namespace
}  // namespace cet::testing
