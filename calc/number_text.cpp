/*
 * Converts between numbers and their texts without the C locale: whole numbers, one-decimal
 * figures with a chosen separator, tenths kept as integers, and rounding to 16 bits. The parsers
 * are strict and return nothing for any text not exactly in their form, unlike the lenient
 * readCountText.
 */
#include "calc/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace cet {
namespace {

constexpr bool isAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

std::u16string formatWholeNumber(std::int64_t value) {
  char buffer[24];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  (void)error;  // 24 characters hold every 64-bit number
  return std::u16string(buffer, end);
}

std::optional<std::u16string> formatOneDecimal(double value, char16_t separator) {
  // Keeps the tenths well inside the range where a double holds every integer.
  constexpr double kLargestTenths = 0x1p50;
  // Non-finite values, and magnitudes of 2^50 tenths or more, give nothing.
  if (!std::isfinite(value) || std::fabs(value) * 10 >= kLargestTenths) return std::nullopt;
  const double magnitude = std::fabs(value);
  // tenths = round-half-away(magnitude * 10), decided on the exact product,
  // which is product + error (fma recovers the error of the rounded product).
  const double product = magnitude * 10;
  const double error = std::fma(magnitude, 10, -product);
  // Once the product is rounded, nearbyint can tie the wrong way or land on the wrong side of a
  // half; the offset and the error settle it. The double 0.15 lies just below 0.15, so its product
  // rounds to 1.5 with a negative error; nearbyint gives 2, and the offset of -0.5 with error < 0
  // steps back to 1, giving "0.1". For 2.25 the product 22.5 is exact, so 22 becomes 23, giving
  // "2.3".
  double tenths = std::nearbyint(product);
  const double offset = product - tenths;  // exact: the two are close
  if (offset > 0.5 || (offset == 0.5 && error >= 0)) {
    tenths += 1;
  } else if (offset < -0.5 || (offset == -0.5 && error < 0)) {
    tenths -= 1;
  }
  const auto whole = static_cast<std::int64_t>(tenths);
  // A value that rounds to zero loses its sign: -0.04 gives "0.0".
  std::u16string text = (value < 0 && whole != 0) ? u"-" : u"";
  text += formatWholeNumber(whole / 10);
  text += separator;
  text += static_cast<char16_t>(u'0' + whole % 10);
  return text;
}

std::optional<double> parseDecimal(std::u16string_view text, char16_t separator) {
  // Checked here to the form "[-]digits[<separator>digits]", then handed to
  // from_chars, which rounds to nearest and ignores the C locale.
  constexpr std::size_t kLongest = 64;
  // Accepted: "12" and "-3.5"; refused: "1.", ".5", "+1", and text longer than 64 units, which the
  // buffer could not hold with its terminating zero.
  if (text.empty() || text.size() > kLongest) return std::nullopt;
  char ascii[kLongest + 1];
  std::size_t length = 0;
  std::size_t position = 0;
  if (text[0] == u'-') ascii[length++] = '-', ++position;
  std::size_t integerDigits = 0;
  for (; position < text.size() && isAsciiDigit(text[position]); ++position, ++integerDigits) {
    ascii[length++] = static_cast<char>(text[position]);
  }
  if (integerDigits == 0) return std::nullopt;
  if (position < text.size()) {
    if (text[position] != separator) return std::nullopt;
    ascii[length++] = '.';
    ++position;
    std::size_t fractionDigits = 0;
    for (; position < text.size() && isAsciiDigit(text[position]); ++position, ++fractionDigits) {
      ascii[length++] = static_cast<char>(text[position]);
    }
    if (fractionDigits == 0 || position != text.size()) return std::nullopt;
  }
  double value = 0;
#if defined(__cpp_lib_to_chars)
  auto [end, error] = std::from_chars(ascii, ascii + length, value);
  if (error != std::errc() || end != ascii + length || !std::isfinite(value)) return std::nullopt;
#else
  // libc++ has no from_chars for double (the web page's build): musl's strtod,
  // beneath it there, rounds correctly and reads "." whatever the locale.
  ascii[length] = '\0';
  char* end = nullptr;
  value = std::strtod(ascii, &end);
  if (end != ascii + length || !std::isfinite(value)) return std::nullopt;
#endif
  return value;
}

// Unlike readCountText, this refuses out-of-range values rather than saturating them: "-32768"
// reads, "32768" does not. A sign alone, full-width digits or inner blanks give nothing.
std::optional<std::int16_t> parseWholeNumber16(std::u16string_view text) {
  const auto blank = [](char16_t c) { return c == u' ' || c == u'\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text[0] == u'-' || text[0] == u'+')) {
    negative = text[0] == u'-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  std::int32_t magnitude = 0;
  for (char16_t c : text) {
    if (!isAsciiDigit(c)) return std::nullopt;
    magnitude = magnitude * 10 + (c - u'0');
    // Lets 32768 through for "-32768"; anything larger stops here, before the sum can overflow.
    if (magnitude > std::numeric_limits<std::int16_t>::max() + 1) return std::nullopt;
  }
  const std::int32_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<std::int16_t>::max()) return std::nullopt;
  return static_cast<std::int16_t>(value);
}

std::optional<std::int32_t> parseTenths(std::u16string_view text, char16_t separator) {
  const bool negative = !text.empty() && text.front() == u'-';
  if (negative) text.remove_prefix(1);
  constexpr std::size_t kMostDigits = 9;  // well inside 32 bits
  // Exactly one digit after the separator and at least one before it: "12.5" gives 125, "-0.5"
  // gives -5, while "12" and "1.25" give nothing. Nine digits at most keep the value below 10^9.
  if (text.size() < 3 || text.size() > kMostDigits + 1 || text[text.size() - 2] != separator) {
    return std::nullopt;
  }
  std::int32_t tenths = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == text.size() - 2) continue;
    if (!isAsciiDigit(text[i])) return std::nullopt;
    tenths = tenths * 10 + (text[i] - u'0');
  }
  return negative ? -tenths : tenths;
}

std::u16string formatTenths(std::int32_t tenths, char16_t separator) {
  // Widened to 64 bits so the lowest 32-bit value can be negated.
  const std::int64_t magnitude = tenths < 0 ? -std::int64_t{tenths} : tenths;
  std::u16string text = tenths < 0 ? u"-" : u"";
  text += formatWholeNumber(magnitude / 10);
  text += separator;
  text += static_cast<char16_t>(u'0' + magnitude % 10);
  return text;
}

std::optional<std::int16_t> roundHalfToEven16(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  double nearest = std::floor(value);
  const double fraction = value - nearest;  // exact for doubles of this size
  // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 (floor -3, fraction 0.5,
  // odd) gives -2.
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(nearest, 2) != 0)) nearest += 1;
  if (nearest < std::numeric_limits<std::int16_t>::min() ||
      nearest > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(nearest);
}

}  // namespace cet
