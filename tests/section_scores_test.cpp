// Section scores and their faults, on the windowless sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/section_math.h"
#include "tests/test_support.h"

namespace cet {
namespace {

using testing::sectionText;
using testing::setCounts;

using testing::kCloze;
using testing::kErrorCorrection;
// The 2006 paper's optional task row is dereferenced unchecked, so every test here relies on that
// paper having one; the fault tests write arbitrary text into it.
const std::size_t kTaskRow = *cet6Paper2006().taskRow();  // row 3_1
constexpr Section kListening = Section::Listening, kReading = Section::Reading,
                  kIntegrated = Section::Integrated, kWriting = Section::Writing;

// One expected result: a raw score, its scaled value, and that value printed at one decimal with a
// '.' separator.
struct WorkedValue {
  double raw;
  double s;  // to six decimals
  std::u16string shown;
};

// Each raw score must scale without fault, land within 5e-7 of the six-decimal value (half its
// last place), and print exactly as listed.
void expectWorkedValues(const SectionScale& scale, const std::vector<WorkedValue>& table) {
  for (const auto& [raw, s, shown] : table) {
    SCOPED_TRACE(raw);
    const auto score = scaledSectionScore(scale, raw);
    ASSERT_TRUE(score);
    EXPECT_NEAR(*score, s, 5e-7);
    EXPECT_EQ(formatOneDecimal(*score, u'.'), shown);
  }
}

// The scale bends at raw 26, which maps to exactly 175.0. Below it, (175 − 101.457976) / 26 ≈
// 2.828540 per point, so 0.5 gives 102.872246. Above it, (248.542024 − 175) / 9 ≈ 8.171336 per
// point, so 26.5 gives 179.085668. Both ends lie 73.542024 from 175.
TEST(SectionScore, WorkedValuesOf35PointSections) {
  const std::vector<WorkedValue> table = {
      {0, 101.457976, u"101.5"},    {0.5, 102.872246, u"102.9"},  {10, 129.743370, u"129.7"},
      {17.5, 150.957415, u"151.0"}, {25.5, 173.585730, u"173.6"}, {26, 175.0, u"175.0"},
      {26.5, 179.085668, u"179.1"}, {30, 207.685344, u"207.7"},   {34.5, 244.456356, u"244.5"},
      {35, 248.542024, u"248.5"},
  };
  expectWorkedValues(kLongSection, table);
}

TEST(SectionScore, WorkedValuesOf15PointSectionsRoundTiesAwayFromZero) {
  const std::vector<WorkedValue> table = {
      {0, 43.5, u"43.5"},    {0.5, 45.25, u"45.3"},     {1, 47.0, u"47.0"},
      {8.5, 73.25, u"73.3"}, {9, 75.0, u"75.0"},        {10, 80.25, u"80.3"},
      {12, 90.75, u"90.8"},  {14.5, 103.875, u"103.9"}, {15, 106.5, u"106.5"},
  };
  expectWorkedValues(kShortSection, table);
  // The ties are exact in double precision: a print that sends them to the
  // even digit would show 45.2.
  EXPECT_EQ(*scaledSectionScore(kShortSection, 0.5), 45.25);
  EXPECT_EQ(*scaledSectionScore(kShortSection, 8.5), 73.25);
}

// Drives the sheet rather than the scale: each whole mark from 0 to 15 in the writing row, with
// the section's text read back. The step is 3.5 up to mark 9 (75.0) and 5.25 after it, so mark 10
// is 80.25, shown 80.3.
TEST(SectionScore, EveryWritingMarkInOrder) {
  const std::vector<std::u16string> expected = {
      u"43.5", u"47.0", u"50.5", u"54.0", u"57.5", u"61.0", u"64.5",  u"68.0",
      u"71.5", u"75.0", u"80.3", u"85.5", u"90.8", u"96.0", u"101.3", u"106.5"};
  ScoreSheet sheet(cet6Paper2006());
  for (int mark = 0; mark <= 15; ++mark) {
    setCounts(sheet, kWriting, {mark});
    sheet.scoreSection(kWriting);
    EXPECT_EQ(sectionText(sheet, kWriting), expected[static_cast<std::size_t>(mark)]) << mark;
  }
}

// Each step of the loop is half a raw point, from 0 to 15.
TEST(SectionScore, EveryIntegratedHalfPointUnderCloze) {
  const std::vector<std::u16string> expected = {
      u"43.5", u"45.3", u"47.0", u"48.8", u"50.5",  u"52.3",  u"54.0", u"55.8",
      u"57.5", u"59.3", u"61.0", u"62.8", u"64.5",  u"66.3",  u"68.0", u"69.8",
      u"71.5", u"73.3", u"75.0", u"77.6", u"80.3",  u"82.9",  u"85.5", u"88.1",
      u"90.8", u"93.4", u"96.0", u"98.6", u"101.3", u"103.9", u"106.5"};
  ScoreSheet sheet(cet6Paper2006());
  sheet.state().task = kCloze;
  for (int halves = 0; halves <= 30; ++halves) {
    // Raw = 0.5 x cloze + translation, reached with the translation filled first.
    const int translation = std::min(halves / 2, 5);
    // The first count goes into row 3_1, read under the task in force, and the second into the
    // translation row.
    setCounts(sheet, kIntegrated, {halves - 2 * translation, translation});
    sheet.scoreSection(kIntegrated);
    EXPECT_EQ(sectionText(sheet, kIntegrated), expected[static_cast<std::size_t>(halves)])
        << halves;
  }
}

// A named sheet case: the task text put into the state, the counts entered into the section's rows
// in order, and the section text expected.
struct SheetCase {
  const char* name;
  std::u16string_view task;
  Section section;
  std::vector<int> counts;
  std::u16string shown;
};

// Lets gtest print a case by its name alone instead of dumping its fields.
void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.name; }

class SectionCases : public ::testing::TestWithParam<SheetCase> {};

// Each case starts from a fresh 2006 sheet, so sections not set keep their initial entries.
TEST_P(SectionCases, ShowsTheScore) {
  const SheetCase& c = GetParam();
  ScoreSheet sheet(cet6Paper2006());
  sheet.state().task = c.task;
  setCounts(sheet, c.section, c.counts);
  sheet.scoreSection(c.section);
  EXPECT_EQ(sectionText(sheet, c.section), c.shown);
}

// ListeningRaw25 traces as 101.457976 + 25 × 2.828540 ≈ 172.17, shown 172.2. A task text that
// matches no form exactly, including one with a trailing blank, scores raw 0, which is 43.5.
INSTANTIATE_TEST_SUITE_P(
    Sheet, SectionCases,
    ::testing::Values(
        SheetCase{"ListeningZero", kErrorCorrection, kListening, {0, 0, 0, 0, 0}, u"101.5"},
        SheetCase{"ListeningFull", kErrorCorrection, kListening, {8, 7, 10, 8, 3}, u"248.5"},
        SheetCase{"ListeningRaw25", kErrorCorrection, kListening, {6, 5, 7, 6, 2}, u"172.2"},
        SheetCase{"ListeningRaw25Half", kErrorCorrection, kListening, {6, 5, 7, 7, 2}, u"173.6"},
        SheetCase{"ListeningKnee", kErrorCorrection, kListening, {7, 5, 7, 6, 2}, u"175.0"},
        SheetCase{"ListeningKneeHalf", kErrorCorrection, kListening, {7, 5, 7, 7, 2}, u"179.1"},
        SheetCase{"ReadingFull", kErrorCorrection, kReading, {10, 5, 10}, u"248.5"},
        SheetCase{"ReadingOneAndAHalf", kErrorCorrection, kReading, {0, 0, 1}, u"105.7"},
        SheetCase{"ReadingRaw24Half", kErrorCorrection, kReading, {8, 3, 7}, u"170.8"},
        SheetCase{"ErrorCorrectionFull", kErrorCorrection, kIntegrated, {10, 5}, u"106.5"},
        SheetCase{"ErrorCorrectionKnee", kErrorCorrection, kIntegrated, {6, 3}, u"75.0"},
        SheetCase{"ClozeFull", kCloze, kIntegrated, {20, 5}, u"106.5"},
        SheetCase{"ClozeRaw6Half", kCloze, kIntegrated, {7, 3}, u"66.3"},
        SheetCase{"NoTaskScoresZero", u"完形", kIntegrated, {10, 5}, u"43.5"},
        SheetCase{"TrailingBlankIsNoTask", u"短文改错 ", kIntegrated, {10, 5}, u"43.5"},
        SheetCase{"WritingKnee", kErrorCorrection, kWriting, {9}, u"75.0"}),
    testing::CaseName());

// With no task in force, neither integrated row is parsed, so even a non-numeric translation count
// yields no fault.
TEST(SectionScore, NoTaskReadsNeitherIntegratedRow) {
  ScoreSheet sheet(cet6Paper2006());
  sheet.state().task = u"";
  sheet.state().counts[kTaskRow] = u"";
  sheet.state().counts[testing::rowById(sheet.paper(), "3_2")] = u"not a number";
  sheet.scoreSection(kIntegrated);
  EXPECT_EQ(sectionText(sheet, kIntegrated), u"43.5");
  EXPECT_EQ(sheet.state().total, u"647");  // 248.5 + 248.5 + 43.5 + 106.5
}

// The separator given to the sheet is used when section scores are written and read back. The
// total is a whole number with no separator: 248.5 × 2 + 106.5 + 101.3 ≈ 705.
TEST(SectionScore, CommaSeparatorIsWrittenAndReadBack) {
  ScoreSheet sheet(cet6Paper2006(), u',');
  EXPECT_EQ(sectionText(sheet, kWriting), u"106,5");
  setCounts(sheet, kWriting, {14});
  sheet.scoreSection(kWriting);
  EXPECT_EQ(sectionText(sheet, kWriting), u"101,3");
  EXPECT_EQ(sheet.state().total, u"705");
}

// Row 3_1 is the one row that can be left holding anything (while no task is
// in force). Scoring it outside its rule would show a score above the scale.
struct FaultCase {
  const char* name;
  std::u16string text;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class IntegratedRowFault : public ::testing::TestWithParam<FaultCase> {};

// The sheet starts under its default task, whose limit for row 3_1 lies below 15.
TEST_P(IntegratedRowFault, ShowsNoScoreUntilTheNextValidComputation) {
  ScoreSheet sheet(cet6Paper2006());
  sheet.state().counts[kTaskRow] = GetParam().text;
  sheet.scoreSection(kIntegrated);
  EXPECT_EQ(sectionText(sheet, kIntegrated), kNoScoreText);
  EXPECT_EQ(sheet.state().total, kNoScoreText);

  // Another section's recomputation cannot bring the total back meanwhile.
  sheet.scoreSection(kWriting);
  // The writing recomputation alone does not restore the total while the integrated section still
  // shows no score.
  EXPECT_EQ(sheet.state().total, kNoScoreText);

  // Raw is 7 plus the translation's initial 5, so 12. That gives 75 + 3 × 5.25 = 90.75, shown
  // 90.8. The total is 248.542024 × 2 + 90.75 + 106.5 ≈ 694.33, rounded to 694.
  sheet.state().counts[kTaskRow] = u"7";
  sheet.scoreSection(kIntegrated);
  EXPECT_EQ(sectionText(sheet, kIntegrated), u"90.8");
  EXPECT_EQ(sheet.state().total, u"694");
}

// Texts that contain digits still fault when a decimal point, a lone sign or a second number comes
// with them. "32768" is one past the signed 16-bit maximum.
INSTANTIATE_TEST_SUITE_P(
    Texts, IntegratedRowFault,
    ::testing::Values(FaultCase{"AboveErrorCorrection", u"15"}, FaultCase{"AboveBoth", u"20"},
                      FaultCase{"Empty", u""}, FaultCase{"Letters", u"abc"},
                      FaultCase{"Negative", u"-1"}, FaultCase{"Decimal", u"7.0"},
                      FaultCase{"Beyond16Bits", u"32768"}, FaultCase{"Huge", u"99999999999"},
                      FaultCase{"SignOnly", u"+"}, FaultCase{"TwoNumbers", u"7 7"}),
    testing::CaseName());

// Left holding another spelling of a whole number, the row is scored by it.
TEST(SectionScore, Row31ReadsAnyWholeNumberSpelling) {
  // Leading zeros, a plus sign and surrounding blanks are all read as 7. "-0" reads as 0, leaving
  // raw 5 from the translation: 43.5 + 5 × 3.5 = 61.0.
  for (std::u16string_view text : {u"07", u"+7", u" 7", u"7 ", u"-0"}) {
    ScoreSheet sheet(cet6Paper2006());
    sheet.state().counts[kTaskRow] = text;
    sheet.scoreSection(kIntegrated);
    EXPECT_EQ(sectionText(sheet, kIntegrated), text == u"-0" ? u"61.0" : u"90.8")
        << testing::utf8(text);
  }
}

// The row's limit follows the task in force: under cloze 20 is taken and 21 faults.
TEST(SectionScore, ClozeMaximumIsInForceForRow31) {
  ScoreSheet sheet(cet6Paper2006());
  sheet.state().task = kCloze;
  setCounts(sheet, kIntegrated, {20, 5});
  sheet.scoreSection(kIntegrated);
  EXPECT_EQ(sectionText(sheet, kIntegrated), u"106.5");
  sheet.state().counts[kTaskRow] = u"21";
  sheet.scoreSection(kIntegrated);
  EXPECT_EQ(sectionText(sheet, kIntegrated), kNoScoreText);
}

// Counts are signed 16-bit values and the result is empty on fault. Here 10 × 1 + 5 × 2 = 20.
TEST(SectionMath, RawScoreOverflowOf16BitsIsAFault) {
  const std::vector<double> weights = {1, 2};
  EXPECT_EQ(rawScore(std::vector<std::int16_t>{10, 5}, weights), 20.0);
  EXPECT_FALSE(rawScore(std::vector<std::int16_t>{16383, 1}, weights));  // 32766 + 2 half points
  EXPECT_FALSE(rawScore(std::vector<std::int16_t>{1, 8192}, weights));   // 4 x 8192
  // A weight of 0.3 also yields no raw score here, even for a single count of 1.
  EXPECT_FALSE(rawScore(std::vector<std::int16_t>{1}, std::vector<double>{0.3}));
}

// Each fault in the arithmetic must give an empty result rather than a printed infinity or NaN.
TEST(SectionMath, FloatingPointFaultsYieldNoScore) {
  SectionScale kneeAtMaximum = kShortSection;
  kneeAtMaximum.knee = kneeAtMaximum.rawMaximum;  // upper slope divides by zero
  EXPECT_FALSE(scaledSectionScore(kneeAtMaximum, 15));
  SectionScale noSpread = kShortSection;
  noSpread.spread = 0;
  EXPECT_FALSE(scaledSectionScore(noSpread, 7));
  EXPECT_FALSE(scaledSectionScore(kShortSection, 1e308));  // overflows to infinity
  // A NaN raw score is refused as well.
  EXPECT_FALSE(scaledSectionScore(kShortSection, std::nan("")));
}

}  // namespace
}  // namespace cet
