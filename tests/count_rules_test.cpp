// The count entry rules on a plain count box and label.
#include <gtest/gtest.h>

#include <string>

#include "count_rules.h"
#include "number_text.h"
#include "plain_sheet.h"
#include "score_table.h"
#include "test_support.h"

namespace cet6 {
namespace {

TEST(FilterCountKey, PassesDigitsAndBackspaceOnly) {
  for (char16_t code = u'0'; code <= u'9'; ++code) EXPECT_EQ(FilterCountKey(code), code);
  EXPECT_EQ(FilterCountKey(kBackspace), kBackspace);
  for (char16_t code : {u'a', u'-', u'.', u' ', u'\r', u'\x7f', u'\t', u'０', u'五', u'/', u':'}) {
    EXPECT_EQ(FilterCountKey(code), 0) << static_cast<int>(code);
  }
}

struct NormalizeCase {
  const char* name;
  std::u16string label;  // "lbl1_1" (maximum 8) or the writing row
  std::int16_t maximum;
  std::u16string text;  // what the edit left in the box
  std::u16string normalized;
  std::u16string wrongCount;  // empty: the label is not written in this pass
};

void PrintTo(const NormalizeCase& c, std::ostream* os) { *os << c.name; }

class NormalizeCases : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(NormalizeCases, LeavesAPlainCountWithCaretAtTheEnd) {
  const NormalizeCase& c = GetParam();
  PlainCountBox box(u"txt", c.text);
  PlainWrongCountLabel label(c.label, u"untouched");
  NormalizeCountText(box, c.maximum, label);
  EXPECT_EQ(box.text(), c.normalized);
  EXPECT_EQ(box.caret(), c.normalized.size());
  EXPECT_EQ(label.text(), c.wrongCount.empty() ? u"untouched" : c.wrongCount);
  // A normalised text is a fixed point: the rule writes it back unchanged.
  NormalizeCountText(box, c.maximum, label);
  EXPECT_EQ(box.text(), c.normalized);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, NormalizeCases,
    ::testing::Values(
        NormalizeCase{"DigitBehindMaximum", u"lbl1_1", 8, u"89", u"8", u"0"},
        NormalizeCase{"Emptied", u"lbl1_1", 8, u"", u"0", u""},
        NormalizeCase{"LeadingZeroDropped", u"lbl1_1", 8, u"05", u"5", u"3"},
        NormalizeCase{"DigitInFront", u"lbl1_1", 8, u"18", u"8", u"0"},
        NormalizeCase{"Zero", u"lbl1_1", 8, u"0", u"0", u"8"},
        NormalizeCase{"Stands", u"lbl1_3", 10, u"10", u"10", u"0"},
        NormalizeCase{"ManyLeadingZeros", u"lbl1_1", 8, u"0000000000000000000007", u"7", u"1"},
        NormalizeCase{"WritingRowKeepsCaption", u"lbl4_1", 15, u"99", u"15", u"(自估分)"},
        NormalizeCase{"WritingRowAtZero", u"lbl4_1", 15, u"0", u"0", u"(自估分)"}),
    testing::CaseName());

// Pasted text is not filtered; every paste ends as a count within range.
INSTANTIATE_TEST_SUITE_P(
    Pastes, NormalizeCases,
    ::testing::Values(NormalizeCase{"Negative", u"lbl1_1", 8, u"-3", u"0", u"8"},
                      NormalizeCase{"AboveMaximum", u"lbl1_1", 8, u"25", u"8", u"0"},
                      NormalizeCase{"Beyond16Bits", u"lbl1_1", 8, u"99999999999", u"8", u"0"},
                      NormalizeCase{"NegativeBeyond16Bits", u"lbl1_1", 8, u"-99999999999", u"0",
                                    u"8"},
                      NormalizeCase{"Fraction", u"lbl1_1", 8, u"7.5", u"7", u"1"},
                      NormalizeCase{"FullWidth", u"lbl3_1", 20, u"１２", u"12", u"8"},
                      NormalizeCase{"FullWidthMinus", u"lbl1_1", 8, u"－５", u"0", u"8"},
                      NormalizeCase{"Blanks", u"lbl1_1", 8, u" \t6\u3000", u"6", u"2"},
                      NormalizeCase{"PlusSign", u"lbl1_1", 8, u"+4", u"4", u"4"},
                      NormalizeCase{"Letters", u"lbl1_1", 8, u"abc", u"0", u"8"},
                      NormalizeCase{"BlanksOnly", u"lbl1_1", 8, u"   ", u"0", u"8"},
                      NormalizeCase{"SignOnly", u"lbl1_1", 8, u"-", u"0", u"8"}),
    testing::CaseName());

TEST(ClampCount, TakesItsBranchesInOrder) {
  PlainWrongCountLabel label(u"lbl1_1");
  EXPECT_EQ(ClampCount(0, 8, label), 0);
  EXPECT_EQ(label.text(), u"8");
  EXPECT_EQ(ClampCount(1, 8, label), 1);
  EXPECT_EQ(label.text(), u"7");
  EXPECT_EQ(ClampCount(8, 8, label), 8);
  EXPECT_EQ(label.text(), u"0");
  EXPECT_EQ(ClampCount(32767, 8, label), 8);
  EXPECT_EQ(label.text(), u"0");
  EXPECT_EQ(ClampCount(-32768, 8, label), 0);
  EXPECT_EQ(label.text(), u"8");
}

struct StepCase {
  std::int16_t count;
  std::int16_t up, upLabel;
  std::int16_t down, downLabel;
};

TEST(StepCount, NeverPassesTheBounds) {
  constexpr std::int16_t kMaximum = 8;
  for (const StepCase& c : {StepCase{0, 1, 7, 0, 8}, StepCase{1, 2, 6, 0, 8},
                            StepCase{7, 8, 0, 6, 2}, StepCase{8, 8, 0, 7, 1}}) {
    SCOPED_TRACE(c.count);
    PlainWrongCountLabel label(u"lbl1_1");
    EXPECT_EQ(StepCountUp(kMaximum, c.count, label), c.up);
    EXPECT_EQ(label.text(), FormatWholeNumber(c.upLabel));
    EXPECT_EQ(StepCountDown(kMaximum, c.count, label), c.down);
    EXPECT_EQ(label.text(), FormatWholeNumber(c.downLabel));
  }
}

TEST(StepCount, WritingRowKeepsItsCaption) {
  PlainWrongCountLabel label{std::u16string(kSelfEstimatedLabelName)};
  for (std::int16_t count : {std::int16_t{0}, std::int16_t{7}, std::int16_t{15}}) {
    StepCountUp(15, count, label);
    EXPECT_EQ(label.text(), kSelfEstimatedLabelText);
    StepCountDown(15, count, label);
    EXPECT_EQ(label.text(), kSelfEstimatedLabelText);
    ClampCount(count, 15, label);
    EXPECT_EQ(label.text(), kSelfEstimatedLabelText);
  }
}

}  // namespace
}  // namespace cet6
