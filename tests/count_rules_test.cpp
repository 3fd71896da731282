// The count entry rules: typed keys, edited texts and spinner steps.
#include <gtest/gtest.h>

#include <string>

#include "calc/count_rules.h"
#include "calc/number_text.h"
#include "tests/test_support.h"

namespace cet {
namespace {

// Each digit and the backspace come back unchanged; every other code tried here, among them the
// full-width digit, a CJK numeral, delete, tab, carriage return and the characters just outside
// '0'..'9' ('/' and ':'), maps to 0.
TEST(FilterCountKey, PassesDigitsAndBackspaceOnly) {
  for (char16_t code = u'0'; code <= u'9'; ++code) EXPECT_EQ(filterCountKey(code), code);
  EXPECT_EQ(filterCountKey(kBackspace), kBackspace);
  for (char16_t code : {u'a', u'-', u'.', u' ', u'\r', u'\x7f', u'\t', u'０', u'五', u'/', u':'}) {
    // The code is streamed as an int so that a failure names the character by its number.
    EXPECT_EQ(filterCountKey(code), 0) << static_cast<int>(code);
  }
}

// One case for normalizeCountText: the row's limit, the text an edit or paste left, the text the
// rule must leave and the wrong count it must show.
struct NormalizeCase {
  const char* name;
  CountLimit limit;
  std::u16string text;  // what the edit left in the box
  std::u16string normalized;
  std::u16string wrongCount;  // empty: no wrong count yet in this pass
};

// Lets gtest print a failing parameter by its case name instead of its raw bytes.
void PrintTo(const NormalizeCase& c, std::ostream* os) { *os << c.name; }

class NormalizeCases : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(NormalizeCases, LeavesAPlainCountAndItsWrongCount) {
  const NormalizeCase& c = GetParam();
  const NormalizedCount normalized = normalizeCountText(c.text, c.limit);
  EXPECT_EQ(normalized.text, c.normalized);
  // value_or(u"") makes an absent wrong count compare equal to an empty expected one, as in
  // "Emptied", where "" becomes "0" but no wrong count is given.
  EXPECT_EQ(normalized.wrongCount.value_or(u""), c.wrongCount);
  // A normalised text is a fixed point: the rule writes it back unchanged.
  EXPECT_EQ(normalizeCountText(normalized.text, c.limit).text, c.normalized);
}

// Worked through with limit 8: "05" drops its zero to "5", and the wrong count is 8 - 5 = "3".
// "89" and "18" both end at the maximum "8" with wrong count "0". A self-estimated limit {15,
// true} clamps "99" to "15" and shows its caption, not a number.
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

// Counts within 0..8 pass unchanged, the int16 maximum 32767 falls to 8 and the int16 minimum
// -32768 rises to 0. The wrong count is the maximum minus the count: 8 - 0 gives "8", 8 - 8 gives
// "0".
TEST(ClampCount, TakesItsBranchesInOrder) {
  constexpr CountLimit kLimit{8};
  EXPECT_EQ(clampCount(0, kLimit), 0);
  EXPECT_EQ(clampCount(1, kLimit), 1);
  EXPECT_EQ(clampCount(8, kLimit), 8);
  EXPECT_EQ(clampCount(32767, kLimit), 8);
  EXPECT_EQ(clampCount(-32768, kLimit), 0);
  EXPECT_EQ(wrongCountText(kLimit, 0), u"8");
  EXPECT_EQ(wrongCountText(kLimit, 8), u"0");
}

// A count and what one step up and one step down from it must give.
struct StepCase {
  std::int16_t count;
  std::int16_t up, down;
};

// At the bounds a step holds: down from 0 stays 0, up from 8 stays 8, while up from 7 reaches the
// maximum.
TEST(StepCount, NeverPassesTheBounds) {
  constexpr CountLimit kLimit{8};
  for (const StepCase& c :
       {StepCase{0, 1, 0}, StepCase{1, 2, 0}, StepCase{7, 8, 6}, StepCase{8, 8, 7}}) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(stepCountUp(kLimit, c.count), c.up);
    EXPECT_EQ(stepCountDown(kLimit, c.count), c.down);
  }
}

// A self-estimated row shows the same caption at 0, in between and at its maximum, never a
// difference.
TEST(WrongCountText, SelfEstimatedRowKeepsItsCaption) {
  constexpr CountLimit kSelfEstimated{15, true};
  for (std::int16_t count : {std::int16_t{0}, std::int16_t{7}, std::int16_t{15}}) {
    EXPECT_EQ(wrongCountText(kSelfEstimated, count), kSelfEstimatedText);
  }
}

}  // namespace
}  // namespace cet
