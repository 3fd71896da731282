// The count entry rules on a plain count box and label.
#include <gtest/gtest.h>

#include <string>

#include "count_rules.h"
#include "number_text.h"
#include "plain_sheet.h"
#include "test_support.h"

namespace cet6 {
namespace {

TEST(FilterCountKey, PassesDigitsAndBackspaceOnly) {
  for (char16_t code = u'0'; code <= u'9'; ++code) EXPECT_EQ(filterCountKey(code), code);
  EXPECT_EQ(filterCountKey(kBackspace), kBackspace);
  for (char16_t code : {u'a', u'-', u'.', u' ', u'\r', u'\x7f', u'\t', u'０', u'五', u'/', u':'}) {
    EXPECT_EQ(filterCountKey(code), 0) << static_cast<int>(code);
  }
}

struct NormalizeCase {
  const char* name;
  CountLimit limit;
  std::u16string text;  // what the edit left in the box
  std::u16string normalized;
  std::u16string wrongCount;  // empty: the label is not written in this pass
};

void PrintTo(const NormalizeCase& c, std::ostream* os) { *os << c.name; }

class NormalizeCases : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(NormalizeCases, LeavesAPlainCountWithCaretAtTheEnd) {
  const NormalizeCase& c = GetParam();
  PlainCountBox box(c.text);
  PlainWrongCountLabel label(u"untouched");
  normalizeCountText(box, c.limit, label);
  EXPECT_EQ(box.text(), c.normalized);
  EXPECT_EQ(box.caret(), c.normalized.size());
  EXPECT_EQ(label.text(), c.wrongCount.empty() ? u"untouched" : c.wrongCount);
  // A normalised text is a fixed point: the rule writes it back unchanged.
  normalizeCountText(box, c.limit, label);
  EXPECT_EQ(box.text(), c.normalized);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, NormalizeCases,
    ::testing::Values(NormalizeCase{"DigitBehindMaximum", {8}, u"89", u"8", u"0"},
                      NormalizeCase{"Emptied", {8}, u"", u"0", u""},
                      NormalizeCase{"LeadingZeroDropped", {8}, u"05", u"5", u"3"},
                      NormalizeCase{"DigitInFront", {8}, u"18", u"8", u"0"},
                      NormalizeCase{"Zero", {8}, u"0", u"0", u"8"},
                      NormalizeCase{"Stands", {10}, u"10", u"10", u"0"},
                      NormalizeCase{"ManyLeadingZeros", {8}, u"0000000000000000000007", u"7", u"1"},
                      NormalizeCase{
                          "SelfEstimatedKeepsCaption", {15, true}, u"99", u"15", u"(自估分)"},
                      NormalizeCase{"SelfEstimatedAtZero", {15, true}, u"0", u"0", u"(自估分)"}),
    testing::CaseName());

// Pasted text is not filtered; every paste ends as a count within range.
INSTANTIATE_TEST_SUITE_P(
    Pastes, NormalizeCases,
    ::testing::Values(NormalizeCase{"Negative", {8}, u"-3", u"0", u"8"},
                      NormalizeCase{"AboveMaximum", {8}, u"25", u"8", u"0"},
                      NormalizeCase{"Beyond16Bits", {8}, u"99999999999", u"8", u"0"},
                      NormalizeCase{"NegativeBeyond16Bits", {8}, u"-99999999999", u"0", u"8"},
                      NormalizeCase{"Fraction", {8}, u"7.5", u"7", u"1"},
                      NormalizeCase{"FullWidth", {20}, u"１２", u"12", u"8"},
                      NormalizeCase{"FullWidthMinus", {8}, u"－５", u"0", u"8"},
                      NormalizeCase{"Blanks", {8}, u" \t6\u3000", u"6", u"2"},
                      NormalizeCase{"PlusSign", {8}, u"+4", u"4", u"4"},
                      NormalizeCase{"Letters", {8}, u"abc", u"0", u"8"},
                      NormalizeCase{"BlanksOnly", {8}, u"   ", u"0", u"8"},
                      NormalizeCase{"SignOnly", {8}, u"-", u"0", u"8"}),
    testing::CaseName());

TEST(ClampCount, TakesItsBranchesInOrder) {
  PlainWrongCountLabel label;
  constexpr CountLimit kLimit{8};
  EXPECT_EQ(clampCount(0, kLimit, label), 0);
  EXPECT_EQ(label.text(), u"8");
  EXPECT_EQ(clampCount(1, kLimit, label), 1);
  EXPECT_EQ(label.text(), u"7");
  EXPECT_EQ(clampCount(8, kLimit, label), 8);
  EXPECT_EQ(label.text(), u"0");
  EXPECT_EQ(clampCount(32767, kLimit, label), 8);
  EXPECT_EQ(label.text(), u"0");
  EXPECT_EQ(clampCount(-32768, kLimit, label), 0);
  EXPECT_EQ(label.text(), u"8");
}

struct StepCase {
  std::int16_t count;
  std::int16_t up, upLabel;
  std::int16_t down, downLabel;
};

TEST(StepCount, NeverPassesTheBounds) {
  constexpr CountLimit kLimit{8};
  for (const StepCase& c : {StepCase{0, 1, 7, 0, 8}, StepCase{1, 2, 6, 0, 8},
                            StepCase{7, 8, 0, 6, 2}, StepCase{8, 8, 0, 7, 1}}) {
    SCOPED_TRACE(c.count);
    PlainWrongCountLabel label;
    EXPECT_EQ(stepCountUp(kLimit, c.count, label), c.up);
    EXPECT_EQ(label.text(), formatWholeNumber(c.upLabel));
    EXPECT_EQ(stepCountDown(kLimit, c.count, label), c.down);
    EXPECT_EQ(label.text(), formatWholeNumber(c.downLabel));
  }
}

TEST(StepCount, SelfEstimatedRowKeepsItsCaption) {
  PlainWrongCountLabel label;
  constexpr CountLimit kSelfEstimated{15, true};
  for (std::int16_t count : {std::int16_t{0}, std::int16_t{7}, std::int16_t{15}}) {
    stepCountUp(kSelfEstimated, count, label);
    EXPECT_EQ(label.text(), kSelfEstimatedText);
    stepCountDown(kSelfEstimated, count, label);
    EXPECT_EQ(label.text(), kSelfEstimatedText);
    clampCount(count, kSelfEstimated, label);
    EXPECT_EQ(label.text(), kSelfEstimatedText);
  }
}

}  // namespace
}  // namespace cet6
