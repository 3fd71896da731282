// What the rows' edits and arrows, the task box and the restore button do to
// a sheet: the texts they leave, the order of the nested changes, and what
// they report as changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/test_support.h"

namespace cet {
namespace {

using testing::kCloze;
using testing::kErrorCorrection;
using testing::rowById;

const Paper& kPaper2006 = cet6Paper2006();
const std::size_t kFirstRow = rowById(kPaper2006, "1_1");
const std::size_t kTaskRow = *kPaper2006.taskRow();  // 3_1
const std::size_t kTranslationRow2006 = rowById(kPaper2006, "3_2");
const std::size_t kWritingRow2006 = rowById(kPaper2006, "4_1");

class SheetEvents : public ::testing::Test {
 protected:
  ScoreSheet sheet_{kPaper2006};
  const SheetState& state() const { return sheet_.state(); }
  std::vector<std::u16string> scores() const {
    std::vector<std::u16string> shown(state().sectionScores.begin(), state().sectionScores.end());
    shown.push_back(state().total);
    return shown;
  }
  const std::vector<std::u16string> kFullMarks{u"248.5", u"248.5", u"106.5", u"106.5", u"710"};
};

struct ChangeCase {
  const char* name;
  const char* row;
  std::u16string text;  // what an edit left in the box
  std::u16string count, wrongCount, sectionScore;
  int sectionsScored;  // twice when the rule rewrote the edited text
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class CountEdited : public SheetEvents, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(CountEdited, NormalisesTheBoxAndRescoresItsSection) {
  const ChangeCase& c = GetParam();
  const std::size_t row = rowById(kPaper2006, c.row);
  const ChangedTexts changes = sheet_.countEdited(row, c.text);
  EXPECT_EQ(state().counts[row], c.count);
  EXPECT_EQ(state().wrongCounts[row], c.wrongCount);
  EXPECT_EQ(state().sectionScores[kPaper2006.sectionIndex(kPaper2006.rows[row].section)],
            c.sectionScore);
  EXPECT_TRUE(changes.caretsToEnd[row]);
  EXPECT_EQ(changes.counts[row], c.count != c.text);
  EXPECT_EQ(changes.sectionsScored, c.sectionsScored);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CountEdited,
    ::testing::Values(ChangeCase{"Typed", "1_1", u"3", u"3", u"5", u"207.7", 1},
                      ChangeCase{"PastMaximum", "1_1", u"89", u"8", u"0", u"248.5", 2},
                      ChangeCase{"Emptied", "1_1", u"", u"0", u"8", u"183.2", 2},
                      ChangeCase{"SelfEstimated", "4_1", u"9", u"9", u"(自估分)", u"75.0", 1},
                      ChangeCase{"Pasted", "3_1", u"-4", u"0", u"10", u"61.0", 2}),
    testing::CaseName());

TEST_F(SheetEvents, ReportsOnlyTheTextsThatChanged) {
  const ChangedTexts changes = sheet_.countEdited(kFirstRow, u"7");
  EXPECT_EQ(changes.wrongCounts, std::vector<bool>({true, false, false, false, false, false, false,
                                                    false, false, false, false}));
  EXPECT_EQ(changes.sectionScores, (std::array<bool, kSectionCount>{true, false, false, false}));
  EXPECT_TRUE(changes.total);
  // Nothing new to show: the same edit again changes no text.
  const ChangedTexts again = sheet_.countEdited(kFirstRow, u"7");
  EXPECT_FALSE(again.wrongCounts[kFirstRow] || again.sectionScores[0] || again.total);
  EXPECT_EQ(again.sectionsScored, 1);
}

TEST_F(SheetEvents, SpinnerStepsStopAtTheBounds) {
  ChangedTexts atBound = sheet_.stepUp(kFirstRow);
  EXPECT_EQ(state().counts[kFirstRow], u"8");
  EXPECT_EQ(state().wrongCounts[kFirstRow], u"0");
  EXPECT_FALSE(atBound.counts[kFirstRow]);
  EXPECT_EQ(atBound.sectionsScored, 1);
  sheet_.countEdited(kFirstRow, u"0");
  sheet_.stepDown(kFirstRow);
  EXPECT_EQ(state().counts[kFirstRow], u"0");
  EXPECT_EQ(state().wrongCounts[kFirstRow], u"8");
  // A step that moves the count is handled as a change of the box, nested.
  const ChangedTexts moved = sheet_.stepUp(kFirstRow);
  EXPECT_EQ(state().counts[kFirstRow], u"1");
  EXPECT_EQ(state().wrongCounts[kFirstRow], u"7");
  EXPECT_EQ(state().sectionScores[0], u"191.3");
  EXPECT_TRUE(moved.counts[kFirstRow]);
  EXPECT_TRUE(moved.caretsToEnd[kFirstRow]);
  EXPECT_EQ(moved.sectionsScored, 2);
}

TEST_F(SheetEvents, PickingATaskFillsItsRowAndShowsItsForm) {
  sheet_.countEdited(kTranslationRow2006, u"3");
  sheet_.taskEdited(kCloze);
  EXPECT_TRUE(sheet_.taskPicked().taskFormShown);
  EXPECT_EQ(state().taskFormShown, 1u);
  EXPECT_EQ(state().counts[kTaskRow], u"20");
  EXPECT_EQ(state().wrongCounts[kTaskRow], u"0");
  EXPECT_EQ(state().sectionScores[2], u"96.0");  // raw 13

  // Picked while the box already holds the task's maximum under a stale
  // wrong count: nothing changes the box, yet the label must read 0.
  sheet_.countEdited(kTaskRow, u"10");
  EXPECT_EQ(state().wrongCounts[kTaskRow], u"10");
  sheet_.taskEdited(kErrorCorrection);
  sheet_.taskPicked();
  EXPECT_EQ(state().taskFormShown, 0u);
  EXPECT_EQ(state().wrongCounts[kTaskRow], u"0");
}

TEST_F(SheetEvents, TypedTaskActsOnlyWhenARowNextReadsIt) {
  sheet_.taskEdited(kCloze);
  EXPECT_EQ(state().taskFormShown, 0u);
  EXPECT_EQ(state().counts[kTaskRow], u"10");
  sheet_.countEdited(kTaskRow, u"15");  // past error correction's 10, within cloze's 20
  EXPECT_EQ(state().counts[kTaskRow], u"15");
  EXPECT_EQ(state().wrongCounts[kTaskRow], u"5");
}

TEST_F(SheetEvents, TaskRowFollowsNoRuleWhileNoTaskApplies) {
  sheet_.taskEdited(u"完形");
  sheet_.countEdited(kTaskRow, u"25");
  EXPECT_EQ(state().counts[kTaskRow], u"25");
  EXPECT_EQ(state().sectionScores[2], u"43.5");
  EXPECT_EQ(sheet_.stepUp(kTaskRow).sectionsScored, 1);
  EXPECT_EQ(state().counts[kTaskRow], u"25");
  sheet_.taskPicked();  // a pick that names no task changes nothing but the label
  EXPECT_EQ(state().counts[kTaskRow], u"25");
}

TEST_F(SheetEvents, RestoreReturnsToFullMarksKeepingTheTask) {
  sheet_.taskEdited(kCloze);
  sheet_.taskPicked();
  for (std::size_t row = 0; row < kPaper2006.rows.size(); ++row) sheet_.countEdited(row, u"1");
  sheet_.restore();
  EXPECT_EQ(scores(), kFullMarks);
  EXPECT_EQ(state().counts[kTaskRow], u"20");
  EXPECT_EQ(state().counts[kWritingRow2006], u"15");
  EXPECT_EQ(state().wrongCounts[kWritingRow2006], u"(自估分)");
  EXPECT_EQ(state().task, kCloze);
  EXPECT_EQ(state().taskFormShown, 1u);
  // At full marks a restore writes every text unchanged and scores nothing.
  const SheetState before = state();
  EXPECT_EQ(sheet_.restore().sectionsScored, 0);
  EXPECT_EQ(state(), before);
}

TEST_F(SheetEvents, RestoreUnderNoTaskKeepsTheTaskRowAndAgreesWithTheSections) {
  sheet_.countEdited(kTranslationRow2006, u"2");
  sheet_.taskEdited(u"");
  sheet_.countEdited(kTaskRow, u"abc");
  sheet_.restore();
  EXPECT_EQ(state().counts[kTaskRow], u"abc");
  EXPECT_EQ(state().counts[kTranslationRow2006], u"5");
  // Row 3_2's change rescored the section under no task; the total follows
  // the shown sections rather than claiming 710.
  EXPECT_EQ(scores(), (std::vector<std::u16string>{u"248.5", u"248.5", u"43.5", u"106.5", u"647"}));
}

TEST(SheetEvents2016, SelfEstimatedTranslationStepsAndRestores) {
  ScoreSheet sheet(cet6Paper2016());
  const std::size_t translation = rowById(sheet.paper(), "3_1");
  sheet.stepDown(translation);
  EXPECT_EQ(sheet.state().counts[translation], u"14");
  EXPECT_EQ(sheet.state().wrongCounts[translation], u"(自估分)");
  EXPECT_EQ(testing::sectionText(sheet, Section::Translation), u"101.3");
  sheet.taskPicked();  // no task box: nothing happens
  sheet.restore();
  EXPECT_EQ(sheet.state().counts[translation], u"15");
  EXPECT_EQ(sheet.state().total, u"710");
}

// A typed wrong count sets the count to the maximum less it; where the row
// takes none (a self-estimated row, the original window) nothing changes.
TEST(SheetEvents2016, AWrongCountTypedSetsTheCount) {
  ScoreSheet sheet(cet4Paper2016());
  const std::size_t lecture = rowById(sheet.paper(), "1_3");
  const ChangedTexts changes = sheet.wrongEdited(lecture, u"3");
  EXPECT_EQ(sheet.state().counts[lecture], u"7");
  EXPECT_EQ(sheet.state().wrongCounts[lecture], u"3");
  EXPECT_TRUE(changes.counts[lecture] && changes.sectionScores[0] && changes.total);
  sheet.wrongEdited(lecture, u"");
  EXPECT_EQ(sheet.state().counts[lecture], u"10");

  const std::size_t writing = rowById(sheet.paper(), "4_1");
  sheet.wrongEdited(writing, u"3");
  EXPECT_EQ(sheet.state().counts[writing], u"15");
  ScoreSheet original(cet6Paper2006());
  original.wrongEdited(0, u"3");
  EXPECT_EQ(original.state().counts[0], u"8");
}

}  // namespace
}  // namespace cet
