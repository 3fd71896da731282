// A sheet's result as numbers, and its total held to the one the window shows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "calc/result.h"
#include "calc/section_math.h"
#include "tests/test_support.h"

namespace cet {
namespace {

using testing::rowById;

TEST(Result, ReadsTheSheetAsNumbers) {
  ScoreSheet sheet(cet6Paper2006());
  const std::size_t taskRow = *sheet.paper().taskRow();
  sheet.taskEdited(testing::kCloze);
  sheet.taskPicked();
  sheet.countEdited(rowById(sheet.paper(), "1_2"), u"3");
  sheet.countEdited(rowById(sheet.paper(), "4_1"), u"9");
  const Result result = resultOf(sheet);
  EXPECT_EQ(result.paper, &cet6Paper2006());
  EXPECT_EQ(result.rows[taskRow].title, testing::kCloze);  // the task in force
  EXPECT_EQ(result.rows[taskRow].right, 20);
  EXPECT_EQ(result.rows[rowById(sheet.paper(), "1_2")].right, 3);
  EXPECT_EQ(result.rows[rowById(sheet.paper(), "1_2")].wrong, 4);
  const RowResult& writing = result.rows[rowById(sheet.paper(), "4_1")];
  EXPECT_TRUE(writing.selfEstimated);
  EXPECT_EQ(writing.right, 9);
  EXPECT_EQ(writing.wrong, std::nullopt);
  EXPECT_EQ(result.sectionTenths[0], 2159);  // listening raw 31: 215.9
  EXPECT_EQ(result.sectionTenths[3], 750);
  // The total of 646 is the sum of the four section scores, which `resultOf` reads back from the
  // sheet's texts as tenths.
  EXPECT_EQ(result.total, 646);

  // Under no task the task's row may hold any text, and a fault shows no score.
  sheet.taskEdited(u"");
  // Clearing the task first lets the task row take the text "abc"; picking error correction and
  // rescoring the integrated section then scores that text, so the section and the total come out
  // empty.
  sheet.countEdited(taskRow, u"abc");
  sheet.taskEdited(testing::kErrorCorrection);
  sheet.scoreSection(Section::Integrated);
  const Result faulty = resultOf(sheet);
  EXPECT_EQ(faulty.rows[taskRow].right, std::nullopt);
  EXPECT_EQ(faulty.rows[taskRow].title, testing::kErrorCorrection);
  EXPECT_EQ(faulty.sectionTenths[2], std::nullopt);
  EXPECT_EQ(faulty.total, std::nullopt);
}

// The sheet writes its section scores with the given separator, and `resultOf` parses them back
// with the same one, so "101,3" becomes 1013 tenths.
TEST(Result, ReadsTheUsersDecimalSeparator) {
  ScoreSheet sheet(cet6Paper2016(), u',');
  sheet.countEdited(rowById(sheet.paper(), "4_1"), u"14");
  EXPECT_EQ(sheet.state().sectionScores[3], u"101,3");
  EXPECT_EQ(resultOf(sheet).sectionTenths[3], 1013);
  EXPECT_EQ(formatTenths(1013, u','), u"101,3");
  // A negative value under one whole keeps its sign and its leading zero: -5 tenths is "-0.5".
  EXPECT_EQ(formatTenths(-5, u'.'), u"-0.5");
}

// Every section score a paper can show, under every form of its task row.
std::vector<std::set<std::u16string>> reachableSectionTexts(const Paper& paper) {
  std::vector<std::set<std::u16string>> reachable(kSectionCount);
  std::vector<std::u16string> tasks;
  for (const RowForm& form : paper.taskForms) tasks.emplace_back(form.questionType);
  // A paper with no task forms still runs the loop once, under the empty task.
  if (tasks.empty()) tasks.emplace_back();
  for (const std::u16string& task : tasks) {
    ScoreSheet sheet(paper);
    sheet.state().task = task;
    // Each section is counted on its own: `scoreSection` recomputes only that section's text, so
    // counts left in the other sections don't affect it.
    for (std::size_t section = 0; section < kSectionCount; ++section) {
      const auto rows = testing::rowsOf(paper, paper.sections[section].section);
      std::vector<int> counts(rows.size(), 0);
      // This is an odometer over the section's rows. Row 0 turns fastest, and a row at its maximum
      // resets to zero and carries into the next row. For two rows of maximum 1, it visits 00, 10,
      // 01 and 11, then carries past the end and stops.
      while (true) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
          // The counts are written straight into the state rather than through `countEdited`, so
          // only the explicit `scoreSection` call recomputes the score.
          sheet.state().counts[rows[i]] = formatWholeNumber(counts[i]);
        }
        sheet.scoreSection(paper.sections[section].section);
        // The set drops duplicate texts, so each distinct score is combined only once below.
        reachable[section].insert(sheet.state().sectionScores[section]);
        std::size_t i = 0;
        while (i < rows.size() && counts[i] == sheet.ruleFor(rows[i])->maximum) counts[i++] = 0;
        if (i == rows.size()) break;
        ++counts[i];
      }
    }
  }
  return reachable;
}

class EveryReachableScore : public ::testing::TestWithParam<const Paper*> {};

// What a figure beside the total adds in tenths is the total the window shows.
TEST_P(EveryReachableScore, TotalOfTheTenthsIsTheShownTotal) {
  const auto reachable = reachableSectionTexts(*GetParam());
  std::vector<std::vector<std::pair<double, std::int32_t>>> scores(kSectionCount);
  for (std::size_t section = 0; section < kSectionCount; ++section) {
    for (const std::u16string& text : reachable[section]) {
      scores[section].emplace_back(*parseDecimal(text, u'.'), *parseTenths(text, u'.'));
    }
  }
  long combinations = 0, failures = 0;
  // Every combination of the four sections' scores is checked: the integer sum of tenths must
  // match the total computed from the parsed doubles.
  for (const auto& [p1, t1] : scores[0]) {
    for (const auto& [p2, t2] : scores[1]) {
      for (const auto& [p3, t3] : scores[2]) {
        for (const auto& [p4, t4] : scores[3]) {
          ++combinations;
          // Every failure is counted, but only the first five are printed.
          if (totalOfTenths({t1, t2, t3, t4}) != totalScore({p1, p2, p3, p4}) && ++failures <= 5) {
            ADD_FAILURE() << t1 << ' ' << t2 << ' ' << t3 << ' ' << t4;
          }
        }
      }
    }
  }
  EXPECT_EQ(failures, 0);
  // This guards against an enumeration that has collapsed to a handful of scores and would pass
  // trivially.
  EXPECT_GT(combinations, 100'000);
}

INSTANTIATE_TEST_SUITE_P(Papers, EveryReachableScore, ::testing::ValuesIn(allPapers()),
                         testing::PaperName());

}  // namespace
}  // namespace cet
