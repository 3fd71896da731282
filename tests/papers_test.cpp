// The paper descriptions: their shape, and each paper scored end to end on
// the windowless sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/papers.h"
#include "tests/test_support.h"

namespace cet {
namespace {

using testing::setCounts;

class EveryPaper : public ::testing::TestWithParam<const Paper*> {};

TEST_P(EveryPaper, RowsStandInSectionOrderAndAddUpToEachSectionsMaximum) {
  const Paper& paper = *GetParam();
  ASSERT_EQ(paper.sections.size(), kSectionCount);
  std::size_t previous = 0;
  for (std::size_t row = 0; row < paper.rows.size(); ++row) {
    const std::size_t section = paper.sectionIndex(paper.rows[row].section);
    ASSERT_LT(section, kSectionCount) << row;
    EXPECT_GE(section, previous) << row;
    previous = section;
    EXPECT_FALSE(paper.rows[row].spokenTitle().empty()) << row;
  }
  for (std::size_t section = 0; section < kSectionCount; ++section) {
    const PaperSection& s = paper.sections[section];
    double raw = 0;
    for (const PaperRow& row : paper.rows) {
      if (row.section == s.section) raw += row.form.rule.maximum * row.form.rule.pointsPerItem;
    }
    EXPECT_EQ(raw, s.scale.rawMaximum) << testing::utf8(s.name);
    EXPECT_EQ(testing::utf8(s.printedRaw), std::to_string(static_cast<int>(s.scale.rawMaximum)));
    // A raw point's weight on the 710 scale is a whole number of tenths.
    EXPECT_EQ(s.scale.tenthsPerRawPoint() * s.scale.rawMaximum, s.scale.fullScore * 10);
  }
  // Every other form of the task's row fills the section the same way.
  for (const RowForm& form : paper.taskForms) {
    EXPECT_EQ(form.rule.maximum * form.rule.pointsPerItem,
              paper.rows[*paper.taskRow()].form.rule.maximum *
                  paper.rows[*paper.taskRow()].form.rule.pointsPerItem);
  }
}

TEST_P(EveryPaper, ScoresFullMarksAndAllZero) {
  ScoreSheet sheet(*GetParam());
  const auto score = [&] {
    for (const PaperSection& section : sheet.paper().sections) {
      sheet.scoreSection(section.section);
    }
    std::vector<std::u16string> shown;
    for (const PaperSection& section : sheet.paper().sections) {
      shown.push_back(testing::sectionText(sheet, section.section));
    }
    shown.push_back(sheet.state().total);
    return shown;
  };
  EXPECT_EQ(score(), (std::vector<std::u16string>{u"248.5", u"248.5", u"106.5", u"106.5", u"710"}));
  for (std::size_t row = 0; row < sheet.paper().rows.size(); ++row)
    sheet.state().counts[row] = u"0";
  EXPECT_EQ(score(), (std::vector<std::u16string>{u"101.5", u"101.5", u"43.5", u"43.5", u"290"}));
}

INSTANTIATE_TEST_SUITE_P(Papers, EveryPaper, ::testing::ValuesIn(allPapers()),
                         testing::PaperName());

TEST(Papers, AreFoundByTheirCommandLineNames) {
  EXPECT_EQ(paperById("cet6-2006"), &cet6Paper2006());
  EXPECT_EQ(paperById("cet6"), &cet6Paper2016());
  EXPECT_EQ(paperById("cet4"), &cet4Paper2016());
  EXPECT_EQ(paperById("CET6"), nullptr);
  EXPECT_EQ(allPapers().front(), &cet6Paper2016());  // today's first in the menu
  EXPECT_EQ(&defaultPaper(), &cet6Paper2006());      // the original window
  EXPECT_EQ(&firstRunPaper(), &cet6Paper2016());
}

TEST(Paper2016, WorkedExampleOfBand6) {
  ScoreSheet sheet(cet6Paper2016());
  setCounts(sheet, Section::Listening, {6, 5, 7});  // raw 25
  sheet.scoreSection(Section::Listening);
  setCounts(sheet, Section::Reading, {7, 6, 7});  // raw 23.5
  sheet.scoreSection(Section::Reading);
  setCounts(sheet, Section::Translation, {9});
  sheet.scoreSection(Section::Translation);
  setCounts(sheet, Section::Writing, {10});
  sheet.scoreSection(Section::Writing);
  EXPECT_EQ(testing::sectionText(sheet, Section::Listening), u"172.2");
  EXPECT_EQ(testing::sectionText(sheet, Section::Reading), u"167.9");
  EXPECT_EQ(testing::sectionText(sheet, Section::Translation), u"75.0");
  EXPECT_EQ(testing::sectionText(sheet, Section::Writing), u"80.3");
  EXPECT_EQ(sheet.state().total, u"495");
}

TEST(Paper2016, ReadingReachesOddHalfPoints) {
  ScoreSheet sheet(cet6Paper2016());
  setCounts(sheet, Section::Reading, {9, 10, 10});  // 4.5 + 10 + 20
  sheet.scoreSection(Section::Reading);
  EXPECT_EQ(testing::sectionText(sheet, Section::Reading), u"244.5");
  EXPECT_EQ(sheet.state().total, u"706");
}

TEST(Paper2016, TotalAddsListeningReadingTranslationWritingInOrder) {
  // ((102.9 + 153.8) + 45.3) + 106.5 is 408.49999... in doubles; another
  // order of the same four gives 408.5 and so 408.
  ScoreSheet sheet(cet4Paper2016());
  testing::sectionText(sheet, Section::Listening) = u"102.9";
  testing::sectionText(sheet, Section::Reading) = u"153.8";
  testing::sectionText(sheet, Section::Translation) = u"45.3";
  testing::sectionText(sheet, Section::Writing) = u"106.5";
  sheet.updateTotal();
  EXPECT_EQ(sheet.state().total, u"409");
}

TEST(Paper2016, Band4ListeningOpensWithNewsReports) {
  const Paper& band4 = cet4Paper2016();
  struct Expected {
    std::u16string_view type;
    std::int16_t items;
    double points;
  };
  const std::vector<Expected> rows = {{u"短篇新闻", 7, 1}, {u"长对话", 8, 1}, {u"听力篇章", 10, 2}};
  const auto listening = testing::rowsOf(band4, Section::Listening);
  ASSERT_EQ(listening.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const RowForm& form = band4.rows[listening[i]].form;
    EXPECT_EQ(form.questionType, rows[i].type);
    EXPECT_EQ(form.rule.maximum, rows[i].items);
    EXPECT_EQ(form.rule.pointsPerItem, rows[i].points);
  }
  // Seven news reports right and nothing else: raw 7, where band 6's first
  // row would stop at 8 long conversations.
  ScoreSheet sheet(band4);
  setCounts(sheet, Section::Listening, {7, 0, 0});
  sheet.scoreSection(Section::Listening);
  EXPECT_EQ(testing::sectionText(sheet, Section::Listening), u"121.3");
  // Band 4 and band 6 share reading, translation and writing.
  EXPECT_EQ(testing::rowsOf(band4, Section::Reading).size(), 3u);
  EXPECT_EQ(band4.rows[listening.back() + 1].form.questionType, u"选词填空");
}

// A wrong count may be typed on today's papers, on every row the candidate
// counts items of; the original window has no such box.
TEST(Papers, TodaysCountedRowsAloneTakeAWrongCount) {
  for (const Paper* paper : allPapers()) {
    for (std::size_t row = 0; row < paper->rows.size(); ++row) {
      const bool today = paper != &cet6Paper2006();
      EXPECT_EQ(paper->takesWrongCount(row), today && !paper->rows[row].selfEstimated)
          << paper->id << " row " << row;
    }
  }
}

}  // namespace
}  // namespace cet
