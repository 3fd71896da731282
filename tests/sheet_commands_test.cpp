// What the rows, the task box and the restore button do, on a windowless
// sheet whose count boxes run their change handling as the window's do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace cet6 {
namespace {

using testing::kCloze;
using testing::kErrorCorrection;
using testing::kTaskRow2006;

// Row indexes into the paper's rows, fixed by position rather than looked up by id, so they hold
// only while the 2006 and 2016 papers keep their row order.
constexpr std::size_t kFirstRow = 0, kWritingRow2006 = 10, kTranslationRow2016 = 6;

class SheetCommandsTest : public ::testing::Test {
 protected:
  // With Changes::Handled every count box calls commands_.countChanged(row) when its text changes,
  // so each setText below goes through the same handling a typed edit does.
  PlainSheet sheet_{cet6Paper2006(), u'.', PlainSheet::Changes::Handled};
  SheetCommands& commands() { return sheet_.commands(); }
  // Section scores in the paper's section order, then the total, in the same layout as kFullMarks.
  std::vector<std::u16string> scores() {
    std::vector<std::u16string> shown;
    for (const PaperSection& section : sheet_.paper().sections) {
      shown.push_back(sheet_.sectionScore(section.section).text());
    }
    shown.push_back(sheet_.total().text());
    return shown;
  }
  // The four section full scores add up to the total: 248.5 + 248.5 + 106.5 + 106.5 = 710.
  const std::vector<std::u16string> kFullMarks{u"248.5", u"248.5", u"106.5", u"106.5", u"710"};
};

// One edit of one row's box: the text the edit left, then the count, wrong count and section score
// expected once the change has been handled.
struct ChangeCase {
  const char* name;
  std::size_t row;
  std::u16string text;  // what an edit left in the box
  std::u16string count, wrongCount, sectionScore;
};

class CountChanged : public SheetCommandsTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(CountChanged, NormalisesTheBoxAndRescoresItsSection) {
  const ChangeCase& c = GetParam();
  sheet_.count(c.row).setText(c.text);  // runs countChanged, as a typed edit does
  EXPECT_EQ(sheet_.count(c.row).text(), c.count);
  // After the handling rewrites the box, the caret is expected at the end of the text it now
  // holds.
  EXPECT_EQ(sheet_.count(c.row).caret(), c.count.size());
  EXPECT_EQ(sheet_.wrongCount(c.row).text(), c.wrongCount);
  EXPECT_EQ(sheet_.sectionScore(sheet_.paper().rows[c.row].section).text(), c.sectionScore);
}

// Row 0 has a maximum of 8: "3" leaves 5 wrong; "89" comes back as 8 with 0 wrong, which is full
// marks again; "" becomes 0 with 8 wrong. Row 10 is self-estimated, so its label shows "(自估分)" in
// place of a number. The task row starts under the paper's first task form, whose maximum of 10
// shows as the wrong count once "-4" becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, CountChanged,
    ::testing::Values(ChangeCase{"Typed", kFirstRow, u"3", u"3", u"5", u"207.7"},
                      ChangeCase{"PastMaximum", kFirstRow, u"89", u"8", u"0", u"248.5"},
                      ChangeCase{"Emptied", kFirstRow, u"", u"0", u"8", u"183.2"},
                      ChangeCase{"SelfEstimated", kWritingRow2006, u"9", u"9", u"(自估分)",
                                 u"75.0"},
                      ChangeCase{"Pasted", kTaskRow2006, u"-4", u"0", u"10", u"61.0"}),
    testing::CaseName());

// The up arrow at the maximum and the down arrow at 0 leave the box alone; only a step from 0 up
// moves the count, to 1 with 7 wrong.
TEST_F(SheetCommandsTest, SpinnerStepsStopAtTheBounds) {
  commands().upClicked(kFirstRow);
  EXPECT_EQ(sheet_.count(kFirstRow).text(), u"8");
  EXPECT_EQ(sheet_.wrongCount(kFirstRow).text(), u"0");
  sheet_.count(kFirstRow).setText(u"0");
  commands().downClicked(kFirstRow);
  EXPECT_EQ(sheet_.count(kFirstRow).text(), u"0");
  EXPECT_EQ(sheet_.wrongCount(kFirstRow).text(), u"8");
  commands().upClicked(kFirstRow);
  EXPECT_EQ(sheet_.count(kFirstRow).text(), u"1");
  EXPECT_EQ(sheet_.wrongCount(kFirstRow).text(), u"7");
  EXPECT_EQ(sheet_.sectionScore(Section::Listening).text(), u"191.3");
}

TEST_F(SheetCommandsTest, PickingATaskFillsItsRowAndShowsItsForm) {
  // kTaskRow2006 + 1 is row 3_2, which shares the task row's section, so its 3 is already in the
  // score when the pick rescores that section.
  sheet_.count(kTaskRow2006 + 1).setText(u"3");
  sheet_.task().setText(kCloze);
  commands().taskPicked();
  // shownTaskForm() reads the value the commands pass to the callback set up in PlainSheet's
  // constructor; 1 is cloze's place in the paper's task forms.
  EXPECT_EQ(sheet_.shownTaskForm(), 1u);
  EXPECT_EQ(sheet_.count(kTaskRow2006).text(), u"20");
  EXPECT_EQ(sheet_.wrongCount(kTaskRow2006).text(), u"0");
  EXPECT_EQ(sheet_.sectionScore(Section::Integrated).text(), u"96.0");  // raw 13

  // Picked while the box already holds the task's maximum under a stale
  // wrong count: nothing changes the box, yet the label must read 0.
  sheet_.count(kTaskRow2006).setText(u"10");
  // Under cloze, whose maximum is 20, a count of 10 leaves 10 wrong.
  EXPECT_EQ(sheet_.wrongCount(kTaskRow2006).text(), u"10");
  sheet_.task().setText(kErrorCorrection);
  commands().taskPicked();
  // Error correction is form 0, and its maximum of 10 equals the box's text, so the box never
  // changes and only the pick itself can reset the label.
  EXPECT_EQ(sheet_.shownTaskForm(), 0u);
  EXPECT_EQ(sheet_.wrongCount(kTaskRow2006).text(), u"0");
}

// "完形" names no task form, so the task row has no maximum: 25 stays although it is past both 10
// and 20, and the up arrow leaves it as it is.
TEST_F(SheetCommandsTest, TaskRowFollowsNoRuleWhileNoTaskApplies) {
  sheet_.task().setText(u"完形");
  sheet_.count(kTaskRow2006).setText(u"25");
  EXPECT_EQ(sheet_.count(kTaskRow2006).text(), u"25");
  // This is the same 43.5 that the no-task restore test below shows with "abc" in the task row, so
  // under no task the box's text does not move this section.
  EXPECT_EQ(sheet_.sectionScore(Section::Integrated).text(), u"43.5");
  commands().upClicked(kTaskRow2006);
  EXPECT_EQ(sheet_.count(kTaskRow2006).text(), u"25");
  commands().taskPicked();  // a pick that names no task changes nothing but the label
  EXPECT_EQ(sheet_.count(kTaskRow2006).text(), u"25");
}

// Every row is set to 1 after cloze is picked. The restore is expected to bring back each maximum,
// including cloze's 20 on the task row, and to keep the task text.
TEST_F(SheetCommandsTest, RestoreReturnsToFullMarksKeepingTheTask) {
  sheet_.task().setText(kCloze);
  commands().taskPicked();
  for (std::size_t row = 0; row < sheet_.paper().rows.size(); ++row) {
    sheet_.count(row).setText(u"1");
  }
  commands().restore();
  EXPECT_EQ(scores(), kFullMarks);
  EXPECT_EQ(sheet_.count(kTaskRow2006).text(), u"20");
  EXPECT_EQ(sheet_.count(kWritingRow2006).text(), u"15");
  EXPECT_EQ(sheet_.wrongCount(kWritingRow2006).text(), u"(自估分)");
  EXPECT_EQ(sheet_.task().text(), kCloze);
}

TEST_F(SheetCommandsTest, RestoreUnderNoTaskKeepsTheTaskRowAndAgreesWithTheSections) {
  // Row 3_2 is moved off its maximum so that the restore changes it and rescores the section after
  // the task has been cleared.
  sheet_.count(kTaskRow2006 + 1).setText(u"2");
  sheet_.task().setText(u"");
  // With no task, "abc" is kept as it stands and is not rewritten.
  sheet_.count(kTaskRow2006).setText(u"abc");
  commands().restore();
  EXPECT_EQ(sheet_.count(kTaskRow2006).text(), u"abc");
  EXPECT_EQ(sheet_.count(kTaskRow2006 + 1).text(), u"5");
  // Row 3_2's change rescored the section under no task; the total follows
  // the shown sections rather than claiming 710.
  EXPECT_EQ(scores(), (std::vector<std::u16string>{u"248.5", u"248.5", u"43.5", u"106.5", u"647"}));
}

TEST(SheetCommands2016, SelfEstimatedTranslationStepsAndRestores) {
  // A separate 2016 sheet, not the fixture's; its row 6 is the self-estimated translation row,
  // with a maximum of 15.
  PlainSheet sheet(cet6Paper2016(), u'.', PlainSheet::Changes::Handled);
  sheet.commands().downClicked(kTranslationRow2016);
  EXPECT_EQ(sheet.count(kTranslationRow2016).text(), u"14");
  EXPECT_EQ(sheet.wrongCount(kTranslationRow2016).text(), u"(自估分)");
  EXPECT_EQ(sheet.sectionScore(Section::Translation).text(), u"101.3");
  sheet.commands().taskPicked();  // no task box: nothing happens
  sheet.commands().restore();
  EXPECT_EQ(sheet.count(kTranslationRow2016).text(), u"15");
  EXPECT_EQ(sheet.total().text(), u"710");
}

}  // namespace
}  // namespace cet6
