// The one history of what the window shows: steps, typing merged into one,
// what undo and redo bring back, and what the menu calls each step.
#include <gtest/gtest.h>

#include "calc/sheet_history.h"
#include "tests/test_support.h"

namespace cet {
namespace {

using testing::rowById;
using testing::utf8;
using Kind = HistoryStep::Kind;

// A 2016 band 6 sheet with its history. row_ is row 1_1, whose full count is 8, so the first typed
// value leaves 8 as the step's starting point.
class History : public ::testing::Test {
 protected:
  ScoreSheet sheet_{cet6Paper2016()};
  SheetHistory history_;
  const std::size_t row_ = rowById(cet6Paper2016(), "1_1");

  Shown shown() const { return {&sheet_.paper(), sheet_.state()}; }
  // An operation on the sheet, recorded as the window records it.
  template <typename Operation>
  void change(HistoryStep what, Operation operation) {
    // The pair is taken around the operation and given to record. The tests below show that record
    // may merge it into the last step or drop it.
    const Shown before = shown();
    operation();
    history_.record(what, before, shown());
  }
  void type(const char16_t* text) {
    // Every call records an Edit step for row_, so calls that follow one another can merge until
    // endTyping.
    change({Kind::Edit, row_}, [&] { sheet_.countEdited(row_, text); });
  }
  // Only the state is loaded; the paper the history kept is not applied to the sheet.
  void put(const Shown& kept) { sheet_.load(kept.state); }
};

TEST_F(History, TypingInOneBoxIsOneStepUntilTheTypingEnds) {
  // 8→6→5 becomes one step, captioned from its first to its last value.
  type(u"6");
  type(u"5");
  EXPECT_EQ(utf8(history_.undoCaption()), "撤销 长对话 8→5");
  history_.endTyping();
  type(u"4");
  EXPECT_EQ(utf8(history_.undoCaption()), "撤销 长对话 5→4");
  put(*history_.undo());
  EXPECT_EQ(utf8(sheet_.state().counts[row_]), "5");
  put(*history_.undo());
  EXPECT_EQ(utf8(sheet_.state().counts[row_]), "8");
  // After both undos nothing is left to undo, so the caption is bare, and redo names the merged
  // 8→5 step.
  EXPECT_FALSE(history_.canUndo());
  EXPECT_EQ(utf8(history_.undoCaption()), "撤销");
  EXPECT_EQ(utf8(history_.redoCaption()), "重做 长对话 8→5");
}

TEST_F(History, AnotherKindOfChangeEndsTheTyping) {
  type(u"6");
  // The spin step between the two typings keeps them apart: 8→6, then 6→5, then 5→3.
  change({Kind::Spin, row_}, [&] { sheet_.stepDown(row_); });
  type(u"3");
  EXPECT_EQ(utf8(history_.undoCaption()), "撤销 长对话 5→3");
  put(*history_.undo());
  EXPECT_EQ(utf8(history_.undoCaption()), "撤销 长对话 6→5");
}

TEST_F(History, UndoingARestoreBringsBackEveryRow) {
  // These edits are made without recording, so the restore is the only step in the history.
  for (const char* id : {"1_1", "2_3", "4_1"})
    sheet_.countEdited(rowById(sheet_.paper(), id), u"3");
  const Shown entered = shown();
  change({Kind::Restore}, [&] { sheet_.restore(); });
  EXPECT_EQ(utf8(history_.undoCaption()), "撤销恢复");
  put(*history_.undo());
  // The whole pair is compared, so every row edited above must come back.
  EXPECT_EQ(shown(), entered);
  put(*history_.redo());
  EXPECT_EQ(utf8(sheet_.state().total), "710");
}

TEST_F(History, AChangeThatChangesNothingIsNoStep) {
  // The sheet is already at full marks, and typing "8" into a box that holds 8 changes nothing, so
  // neither call leaves a step.
  change({Kind::Restore}, [&] { sheet_.restore(); });  // already at full marks
  type(u"8");
  EXPECT_FALSE(history_.canUndo());
}

TEST_F(History, ANewStepForgetsWhatWasUndone) {
  type(u"6");
  put(*history_.undo());
  EXPECT_TRUE(history_.canRedo());
  change({Kind::Spin, row_}, [&] { sheet_.stepDown(row_); });
  EXPECT_FALSE(history_.canRedo());
  // redo() yields nothing once the new step has cleared what was undone.
  EXPECT_FALSE(history_.redo());
}

TEST_F(History, TypingBackToWhereItBeganLeavesNoStep) {
  type(u"6");
  // 8→6→8 merges into one step that ends where it began, so no step is left.
  type(u"8");
  EXPECT_FALSE(history_.canUndo());
}

// A pick from the task list sets the task's text first: one step with it.
TEST(HistoryOfTheTask, APickTakesInTheTextItSet) {
  ScoreSheet sheet(cet6Paper2006());
  SheetHistory history;
  const std::size_t row = *sheet.paper().taskRow();
  // The task row is set to 4 under the paper's first form, error correction, so the undo can show
  // that the count comes back.
  sheet.countEdited(row, u"4");
  Shown before{&sheet.paper(), sheet.state()};
  sheet.taskEdited(u"完形填空");
  Shown after{&sheet.paper(), sheet.state()};
  history.record({Kind::TaskEdit}, before, after);
  // Chaining the pairs makes the pick's "before" the state just after the text was set.
  before = after;
  sheet.taskPicked();
  history.record({Kind::TaskPick}, before, {&sheet.paper(), sheet.state()});
  EXPECT_EQ(utf8(history.undoCaption()), "撤销选择完形填空");
  const auto first = history.undo();
  // One undo takes back both the text and the pick, and returns to the first form's question type
  // and the count of 4.
  EXPECT_EQ(utf8(first->state.task), "短文改错");
  EXPECT_EQ(utf8(first->state.counts[row]), "4");
  EXPECT_FALSE(history.canUndo());
}

TEST(HistoryCaptions, NameASwitchByThePaperShownAfterIt) {
  SheetHistory history;
  const ScoreSheet band6(cet6Paper2016()), band4(cet4Paper2016());
  // The pair crosses papers, so the caption comes from the paper after the switch, and the undo
  // hands back the paper from before it.
  history.record({Kind::Switch}, {&cet6Paper2016(), band6.state()},
                 {&cet4Paper2016(), band4.state()});
  EXPECT_EQ(utf8(history.undoCaption()), "撤销切换到四级");
  const auto back = history.undo();
  // The paper is compared by identity, as the pointer kept in the step.
  EXPECT_EQ(back->paper, &cet6Paper2016());
  EXPECT_EQ(utf8(history.redoCaption()), "重做切换到四级");
}

}  // namespace
}  // namespace cet
