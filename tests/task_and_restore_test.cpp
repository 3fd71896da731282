// The task box, row 3_1 under each task and under none, and the restore button.
#include <QApplication>
#include <QClipboard>

#include "tests/wheel_event.h"
#include "tests/window_fixture.h"
#include "ui/control_names.h"

namespace cet::testing {
namespace {

using TaskAndRestore = WindowTest;

const QStringList kFullMarks = {"248.5", "248.5", "106.5", "106.5", "710"};

TEST_F(TaskAndRestore, PickingClozeShowsTheOverlayAndFillsRow31) {
  box("3_1")->setText("7");
  box("3_2")->setText("3");
  pickTask("完形填空");
  EXPECT_TRUE(control(name::kTaskOverlay)->isVisible());
  EXPECT_EQ(box("3_1")->text(), "20");
  EXPECT_EQ(text(name::wrongCount(u"3_1")), "0");
  EXPECT_EQ(box("3_2")->text(), "3");
  EXPECT_EQ(text(name::sectionScore(2)), "96.0");  // raw 13

  // Under cloze the row runs to 20 at half a point an item.
  clickDown("3_1");
  EXPECT_EQ(box("3_1")->text(), "19");
  clickUp("3_1");
  EXPECT_EQ(text(name::wrongCount(u"3_1")), "0");
  box("3_1")->setText("1");
  typeBehind("3_1", "5");
  EXPECT_EQ(box("3_1")->text(), "15");
  EXPECT_EQ(text(name::wrongCount(u"3_1")), "5");

  pickTask("短文改错");
  EXPECT_FALSE(control(name::kTaskOverlay)->isVisible());
  EXPECT_EQ(box("3_1")->text(), "10");
  EXPECT_EQ(text(name::wrongCount(u"3_1")), "0");
}

// The copied result calls row 3_1 by the task in force, as the table does.
TEST_F(TaskAndRestore, CopiedResultNamesTheTaskInForce) {
  const struct {
    const char* task;  // picked from the list; none: as the window opens
    const char* line;
  } steps[] = {
      {nullptr, "  短文改错：对 10，错 0\n"},
      {"完形填空", "  完形填空：对 16，错 4\n"},
  };
  auto* row31 = window_.findChild<QLineEdit*>(ui::name::countBox(u"3_1"));
  for (const auto& step : steps) {
    SCOPED_TRACE(step.line);
    if (step.task) pickTask(QString::fromUtf8(step.task));
    if (step.task) row31->setText("16");
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(row31, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains(QString::fromUtf8(step.line))) << copied.toStdString();
    EXPECT_FALSE(copied.contains(QStringLiteral("综合第一题"))) << copied.toStdString();
  }
}

TEST_F(TaskAndRestore, PickingTheTaskInForceStillResetsRow31Only) {
  box("3_1")->setText("4");
  box("1_1")->setText("2");
  pickTask("短文改错");
  EXPECT_EQ(box("3_1")->text(), "10");
  EXPECT_EQ(text(name::wrongCount(u"3_1")), "0");
  EXPECT_EQ(box("1_1")->text(), "2");
  EXPECT_EQ(text(name::sectionScore(2)), "106.5");
}

TEST_F(TaskAndRestore, ArrowKeysOnTheClosedBoxPickFromTheList) {
  QTest::keyClick(taskBox(), Qt::Key_Down);  // no item was selected: the first
  QTest::keyClick(taskBox(), Qt::Key_Down);
  EXPECT_EQ(taskBox()->currentText(), "完形填空");
  EXPECT_TRUE(control(name::kTaskOverlay)->isVisible());
  EXPECT_EQ(box("3_1")->text(), "20");
}

TEST_F(TaskAndRestore, TypedTaskRaisesNothingUntilTheBoxIsRead) {
  box("3_1")->setText("7");
  typeTask("完形填空");
  EXPECT_EQ(taskBox()->currentText(), "完形填空");
  EXPECT_EQ(taskBox()->currentIndex(), -1);
  EXPECT_FALSE(control(name::kTaskOverlay)->isVisible());
  EXPECT_EQ(box("3_1")->text(), "7");
  EXPECT_EQ(text(name::sectionScore(2)), "90.8");  // still scored as error correction

  // From now on row 3_1 runs to 20 at half a point an item.
  typeBehind("3_1", "5");  // "75"
  EXPECT_EQ(box("3_1")->text(), "20");
  EXPECT_EQ(text(name::sectionScore(2)), "106.5");
  clickRestore();
  EXPECT_EQ(box("3_1")->text(), "20");
  EXPECT_EQ(sectionTexts(), kFullMarks);
}

TEST_F(TaskAndRestore, TypingInTheTaskBoxIsNotCompletedOrInserted) {
  typeTask("完形");
  EXPECT_EQ(taskBox()->currentText(), "完形");
  EXPECT_EQ(taskBox()->count(), 2);
  EXPECT_EQ(taskBox()->currentIndex(), -1);
}

TEST_F(TaskAndRestore, NoTaskLeavesRow31AsTyped) {
  typeTask("综合");
  box("3_1")->setText("1");
  typeBehind("3_1", "2");
  EXPECT_EQ(box("3_1")->text(), "12");
  EXPECT_EQ(text(name::wrongCount(u"3_1")), "0");
  EXPECT_EQ(text(name::sectionScore(2)), "43.5");
  EXPECT_EQ(text(name::kTotal), "647");
  clickUp("3_1");
  EXPECT_EQ(box("3_1")->text(), "12");
  box("3_1")->setText("");
  EXPECT_EQ(box("3_1")->text(), "");
  EXPECT_EQ(text(name::wrongCount(u"3_1")), "0");
  box("3_1")->setText("25");

  // The name typed back takes effect when row 3_2 next rescores the section:
  // 25 is beyond error correction's 10, so no score is shown for it.
  typeTask("短文改错");
  clickDown("3_2");
  EXPECT_EQ(text(name::sectionScore(2)), "—");
  EXPECT_EQ(text(name::kTotal), "—");
  // A change in row 3_1 itself passes through the rule first.
  typeBehind("3_1", "0");
  EXPECT_EQ(box("3_1")->text(), "10");
  EXPECT_EQ(text(name::sectionScore(2)), "101.3");
  EXPECT_EQ(text(name::kTotal), "705");
}

TEST_F(TaskAndRestore, RestoreAfterEditsReturnsToFullMarksAndKeepsTheTask) {
  pickTask("完形填空");
  box("1_1")->setText("3");
  box("2_3")->setText("0");
  box("3_1")->setText("11");
  box("4_1")->setText("9");
  clickRestore();
  EXPECT_EQ(box("1_1")->text(), "8");
  EXPECT_EQ(box("2_3")->text(), "10");
  EXPECT_EQ(box("3_1")->text(), "20");
  EXPECT_EQ(box("4_1")->text(), "15");
  EXPECT_EQ(text(name::wrongCount(u"1_1")), "0");
  EXPECT_EQ(text(name::wrongCount(u"4_1")), "(自估分)");
  EXPECT_EQ(sectionTexts(), kFullMarks);
  EXPECT_EQ(taskBox()->currentText(), "完形填空");
  EXPECT_TRUE(control(name::kTaskOverlay)->isVisible());
}

TEST_F(TaskAndRestore, RestoreHasAKeyboardShortcut) {
  box("2_1")->setText("3");
  box("2_1")->setFocus();
  QTest::keyClick(box("2_1"), Qt::Key_R, Qt::ControlModifier);
  QTest::qWait(200);  // the shortcut animates the click
  EXPECT_EQ(box("2_1")->text(), "10");
  EXPECT_EQ(text(name::kTotal), "710");
}

TEST_F(TaskAndRestore, RestoreAtFullMarksChangesNoBox) {
  QSignalSpy changes(box("1_1"), &QLineEdit::textChanged);
  QSignalSpy changes31(box("3_1"), &QLineEdit::textChanged);
  clickRestore();
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(changes31.count(), 0);
  EXPECT_EQ(sectionTexts(), kFullMarks);
}

// Under no task a restore keeps row 3_1's text and section 3 scores 43.5; the
// total follows the shown sections instead of claiming 710.
TEST_F(TaskAndRestore, RestoreUnderNoTaskShowsATotalThatAgreesWithTheSections) {
  box("3_2")->setText("2");
  typeTask("");
  box("3_1")->setText("abc");
  clickRestore();
  EXPECT_EQ(box("3_1")->text(), "abc");
  EXPECT_EQ(text(name::wrongCount(u"3_1")), "0");
  EXPECT_EQ(box("3_2")->text(), "5");
  EXPECT_EQ(sectionTexts(), QStringList({"248.5", "248.5", "43.5", "106.5", "647"}));
}

// Row 3_1 already holds error correction's maximum, but its label still shows
// the wrong count read under cloze: picking error correction writes no new
// count, so the pick must put the label right itself.
TEST_F(TaskAndRestore, PickingATaskPutsAStaleWrongCountRight) {
  typeTask("完形填空");
  clickDown("3_1");
  clickUp("3_1");
  ASSERT_EQ(box("3_1")->text(), "10");
  ASSERT_EQ(text(name::wrongCount(u"3_1")), "10");
  pickTask("短文改错");
  EXPECT_EQ(box("3_1")->text(), "10");
  EXPECT_EQ(text(name::wrongCount(u"3_1")), "0");
  EXPECT_EQ(text(name::sectionScore(2)), "106.5");
}

// The wheel over the task box, where the window system delivers it (the
// field), does not change the task.
TEST_F(TaskAndRestore, WheelOverTheTaskBoxChangesNothing) {
  box("3_1")->setText("4");
  for (QWidget* target :
       {static_cast<QWidget*>(taskBox()->lineEdit()), static_cast<QWidget*>(taskBox())}) {
    for (int angle : {-120, 120, -120}) SendWheel(target, angle);
  }
  EXPECT_EQ(taskBox()->currentText(), "短文改错");
  EXPECT_EQ(taskBox()->currentIndex(), -1);
  EXPECT_EQ(box("3_1")->text(), "4");
  EXPECT_FALSE(control(name::kTaskOverlay)->isVisible());
}

}  // namespace
}  // namespace cet::testing
