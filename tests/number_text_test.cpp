// Writing and reading numbers under the user's decimal separator.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/number_text.h"

namespace cet {
namespace {

// Rounding works on the stored double, not on the decimal spelling. So 45.25 and 73.25, which
// doubles hold exactly, go up. 0.05 goes up to 0.1 and 0.15 goes down to 0.1, as the inline notes
// say. -0.04 shows as "0.0" with no minus sign.
TEST(FormatOneDecimal, RoundsTheExactValueHalfAwayFromZero) {
  struct Case {
    double value;
    std::u16string shown;
  };
  for (const auto& [value, shown] : {
           Case{45.25, u"45.3"},
           Case{73.25, u"73.3"},
           Case{-45.25, u"-45.3"},
           Case{0.25, u"0.3"},
           Case{0.05, u"0.1"},  // 0.05 is stored a little above 0.05
           Case{0.15, u"0.1"},  // and 0.15 a little below 0.15
           Case{std::nextafter(0.05, 0.0), u"0.0"},
           Case{0.0, u"0.0"},
           Case{-0.04, u"0.0"},
           Case{175, u"175.0"},
           Case{248.542024, u"248.5"},
           Case{9.96, u"10.0"},
       }) {
    EXPECT_EQ(formatOneDecimal(value, u'.'), shown) << value;
  }
  // The result is empty, not a text, for infinity, for NaN and for a value as large as 1e300.
  EXPECT_FALSE(formatOneDecimal(INFINITY, u'.'));
  EXPECT_FALSE(formatOneDecimal(NAN, u'.'));
  EXPECT_FALSE(formatOneDecimal(1e300, u'.'));
}

// Each value has one exact decimal, so formatting and parsing under the same separator must give
// back the identical double. The separator must appear even in 0.0.
TEST(DecimalText, RoundTripsUnderEitherSeparator) {
  for (char16_t separator : {u'.', u','}) {
    for (double value : {43.5, 101.3, 248.5, 0.0, 106.5}) {
      const auto text = formatOneDecimal(value, separator);
      ASSERT_TRUE(text);
      EXPECT_NE(text->find(separator), std::u16string::npos);
      EXPECT_EQ(parseDecimal(*text, separator), value);
    }
  }
  // A whole number with no separator is accepted, and so is a leading minus.
  EXPECT_EQ(parseDecimal(u"710", u','), 710.0);
  EXPECT_EQ(parseDecimal(u"-2,5", u','), -2.5);
}

TEST(DecimalText, RejectsAnythingElse) {
  // parseDecimal is strict. It needs digits on both sides of a separator and rejects exponents, a
  // plus sign, spaces, full-width digits, words and hex. A failure reports the text's length in
  // UTF-16 units.
  for (std::u16string_view text : {u"", u"-", u".5", u"5.", u"1.2.3", u"1e3", u" 5", u"5 ", u"+5",
                                   u"—", u"４５.3", u"nan", u"inf", u"0x10"}) {
    EXPECT_FALSE(parseDecimal(text, u'.')) << std::u16string(text).size();
  }
  EXPECT_FALSE(parseDecimal(u"45.3", u','));  // written under another separator
}

// parseWholeNumber16 is lenient where parseDecimal is strict: it accepts surrounding spaces, a
// plus sign and any number of leading zeros. It still rejects values outside -32768..32767.
TEST(WholeNumber16, ReadsEverySpellingOfA16BitWholeNumber) {
  EXPECT_EQ(parseWholeNumber16(u"0"), 0);
  EXPECT_EQ(parseWholeNumber16(u"20"), 20);
  EXPECT_EQ(parseWholeNumber16(u"07"), 7);
  EXPECT_EQ(parseWholeNumber16(u"+7"), 7);
  EXPECT_EQ(parseWholeNumber16(u" 7 "), 7);
  EXPECT_EQ(parseWholeNumber16(u"-1"), -1);
  EXPECT_EQ(parseWholeNumber16(u"32767"), 32767);
  EXPECT_EQ(parseWholeNumber16(u"-32768"), -32768);
  EXPECT_EQ(parseWholeNumber16(u"000000000000000000009"), 9);
  for (std::u16string_view text :
       {u"", u" ", u"-", u"+-1", u"32768", u"-32769", u"100000", u"１", u"1.0", u"7 7", u"a7"}) {
    EXPECT_FALSE(parseWholeNumber16(text));
  }
}

// Only exact halves go to the even neighbour. 408.50000000000006 lies just above a half and goes
// to 409. 32767.5 would round to 32768 and -32768.6 to -32769, so both come back empty.
TEST(RoundHalfToEven16, SendsExactHalvesToTheEvenNeighbour) {
  EXPECT_EQ(roundHalfToEven16(636.5), 636);
  EXPECT_EQ(roundHalfToEven16(595.5), 596);
  EXPECT_EQ(roundHalfToEven16(408.50000000000006), 409);
  EXPECT_EQ(roundHalfToEven16(597.4999999999999), 597);
  EXPECT_EQ(roundHalfToEven16(-0.5), 0);
  EXPECT_EQ(roundHalfToEven16(-1.5), -2);
  EXPECT_EQ(roundHalfToEven16(32767.4), 32767);
  EXPECT_FALSE(roundHalfToEven16(32767.5));
  EXPECT_FALSE(roundHalfToEven16(-32768.6));
  EXPECT_FALSE(roundHalfToEven16(NAN));
}

}  // namespace
}  // namespace cet
