// The total on the 710-point scale, read back from the shown section texts.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/test_support.h"

namespace cet {
namespace {

struct TotalCase {
  // One shown score text per section, indexed in the same order as the paper's sections, so entry
  // 0 lands in paper.sections[0].
  std::array<std::u16string, kSectionCount> sectionTexts;
  std::u16string shown;
};

void PrintTo(const TotalCase& c, std::ostream* os) {
  // Lets GoogleTest print a failing case as its four section texts in UTF-8; the expected total is
  // left out.
  for (const auto& text : c.sectionTexts) *os << testing::utf8(text) << ' ';
}

class TotalCases : public ::testing::TestWithParam<TotalCase> {};

TEST_P(TotalCases, FollowsTheDoubleSumInOrderRoundedHalfToEven) {
  ScoreSheet sheet(cet6Paper2006());
  const Paper& paper = sheet.paper();
  for (std::size_t section = 0; section < kSectionCount; ++section) {
    // Writes each section's shown text straight into the sheet, so the total is read from text
    // rather than from counts.
    testing::sectionText(sheet, paper.sections[section].section) = GetParam().sectionTexts[section];
  }
  // The total is recomputed only here, so every section text must be in place before this call.
  sheet.updateTotal();
  EXPECT_EQ(sheet.state().total, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, TotalCases,
    ::testing::Values(TotalCase{{u"248.5", u"248.5", u"106.5", u"106.5"}, u"710"},
                      TotalCase{{u"101.5", u"101.5", u"43.5", u"43.5"}, u"290"},
                      TotalCase{{u"172.2", u"170.8", u"75.0", u"75.0"}, u"493"},
                      TotalCase{{u"156.6", u"159.4", u"75.0", u"71.5"}, u"462"},
                      TotalCase{{u"175.0", u"248.5", u"106.5", u"106.5"}, u"636"},
                      TotalCase{{u"134.0", u"248.5", u"106.5", u"106.5"}, u"596"},
                      // In these three the order of the additions decides.
                      TotalCase{{u"102.9", u"153.8", u"45.3", u"106.5"}, u"409"},
                      TotalCase{{u"104.3", u"109.9", u"55.8", u"106.5"}, u"376"},
                      TotalCase{{u"195.4", u"248.5", u"73.3", u"80.3"}, u"597"},
                      // Shown, not unrounded, section scores: 489.458 would give 489.
                      TotalCase{{u"101.5", u"175.0", u"106.5", u"106.5"}, u"490"}));

INSTANTIATE_TEST_SUITE_P(
    Faults, TotalCases,
    ::testing::Values(TotalCase{{u"248.5", std::u16string(kNoScoreText), u"106.5", u"106.5"},
                                std::u16string(kNoScoreText)},
                      TotalCase{{u"248.5", u"248.5", u"", u"106.5"}, std::u16string(kNoScoreText)},
                      TotalCase{{u"248.5", u"248,5", u"106.5", u"106.5"},
                                std::u16string(kNoScoreText)},
                      // 32767.5 rounds to 32768, one past the 16-bit range.
                      TotalCase{{u"32767.5", u"0.0", u"0.0", u"0.0"}, std::u16string(kNoScoreText)},
                      TotalCase{{u"32766.5", u"0.0", u"0.0", u"0.0"}, u"32766"},
                      TotalCase{{u"-32768.4", u"0.0", u"0.0", u"0.0"}, u"-32768"}));

TEST(Total, OneSectionChangingMovesTheTotal) {
  ScoreSheet sheet(cet6Paper2006());
  // Scoring the Writing section refreshes both its shown text and the total, with no separate
  // updateTotal call.
  testing::setCounts(sheet, Section::Writing, {14});
  sheet.scoreSection(Section::Writing);
  EXPECT_EQ(testing::sectionText(sheet, Section::Writing), u"101.3");
  EXPECT_EQ(sheet.state().total, u"705");
}

}  // namespace
}  // namespace cet
