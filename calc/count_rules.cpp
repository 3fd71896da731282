/*
 * Turns what is typed, pasted or stepped in a count box into a count held within a row's
 * CountLimit, and derives the texts that go with it: the wrong-count label, the maximum hint and
 * the full-marks line. readCountText is the lenient reader that both normalizeCountText and
 * soleWholeNumber build on. normalizeCountText clamps before deriving both its texts, so the box
 * and its label always come from one count. Nothing here keeps state.
 */
#include "calc/count_rules.h"

#include <algorithm>
#include <limits>

#include "calc/number_text.h"

namespace cet {
namespace {

// The full-width forms lie at one fixed distance from their ASCII forms, so this single offset
// maps the ten digits and both signs.
constexpr char16_t kFullWidthOffset = u'０' - u'0';

// Full-width digits, plus and minus as their ASCII forms; other text as it is.
constexpr char16_t foldFullWidth(char16_t c) {
  if ((c >= u'０' && c <= u'９') || c == u'＋' || c == u'－') {
    return static_cast<char16_t>(c - kFullWidthOffset);
  }
  return c;
}

constexpr bool isBlank(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\u3000' || c == u'\u00a0';
}

// A row's maximum with its unit: items, or the marks of a self-estimated row.
std::u16string maximumWithUnit(CountLimit limit) {
  return formatWholeNumber(limit.maximum) + (limit.selfEstimated ? u" 分" : u" 题");
}

}  // namespace

char16_t filterCountKey(char16_t code) {
  if ((code >= u'0' && code <= u'9') || code == kBackspace) return code;
  return 0;
}

std::int16_t readCountText(std::u16string_view text) {
  std::size_t position = 0;
  while (position < text.size() && isBlank(text[position])) ++position;
  bool negative = false;
  if (position < text.size()) {
    const char16_t sign = foldFullWidth(text[position]);
    if (sign == u'-' || sign == u'+') {
      negative = sign == u'-';
      ++position;
    }
  }
  // Accumulate past the 16-bit range only as far as needed to saturate.
  constexpr std::int32_t kSaturated = std::numeric_limits<std::int16_t>::max() + 1;
  std::int32_t magnitude = 0;
  for (; position < text.size(); ++position) {
    const char16_t c = foldFullWidth(text[position]);
    if (c < u'0' || c > u'9') break;
    // The cap keeps the sum inside 32 bits: at most 32768 * 10 + 9 is ever computed, and "40000"
    // stops at 32768.
    magnitude = std::min(magnitude * 10 + (c - u'0'), kSaturated);
  }
  // Only the negative side can hold 32768: "-40000" reads -32768, while "40000" reads 32767.
  const std::int32_t value = negative ? -magnitude : std::min(magnitude, kSaturated - 1);
  return static_cast<std::int16_t>(value);
}

std::optional<std::int16_t> soleWholeNumber(std::u16string_view text) {
  std::optional<std::int16_t> found;
  for (std::size_t position = 0; position < text.size();) {
    const char16_t c = foldFullWidth(text[position]);
    if (c < u'0' || c > u'9') {
      ++position;
      continue;
    }
    if (found) return std::nullopt;  // a second number
    std::size_t start = position;
    // A sign counts only when it stands right before the first digit: in "答-3" it does, in "- 3"
    // it does not.
    if (start > 0) {
      const char16_t sign = foldFullWidth(text[start - 1]);
      if (sign == u'-' || sign == u'+') --start;
    }
    while (position < text.size()) {
      const char16_t digit = foldFullWidth(text[position]);
      if (digit < u'0' || digit > u'9') break;
      ++position;
    }
    found = readCountText(text.substr(start, position - start));
  }
  return found;
}

std::u16string maximumHint(CountLimit limit) { return u"最多 " + maximumWithUnit(limit); }

std::u16string fullMarksLine(CountLimit limit) { return u"满分 " + maximumWithUnit(limit); }

// Values below 1 give 0 and values above the maximum give the maximum: with maximum 8, 12 gives 8
// and -3 gives 0.
std::int16_t clampCount(std::int16_t count, CountLimit limit) {
  if (count >= 1 && count <= limit.maximum) return count;
  return count > limit.maximum ? limit.maximum : std::int16_t{0};
}

std::u16string wrongCountText(CountLimit limit, std::int16_t count) {
  if (limit.selfEstimated) return std::u16string(kSelfEstimatedText);
  // Expects a clamped count, which keeps the result within 0..maximum: maximum 8 and count 6 give
  // "2".
  return formatWholeNumber(limit.maximum - count);
}

NormalizedCount normalizeCountText(std::u16string_view text, CountLimit limit) {
  if (text.empty()) return {u"0", std::nullopt};
  // Unreadable text falls to 0 rather than being refused: with maximum 8, "abc" gives "0" and "8",
  // and " 12 " gives "8" and "0".
  const std::int16_t count = clampCount(readCountText(text), limit);
  return {formatWholeNumber(count), wrongCountText(limit, count)};
}

std::int16_t stepCountUp(CountLimit limit, std::int16_t count) {
  return count < limit.maximum ? static_cast<std::int16_t>(count + 1) : limit.maximum;
}

// Takes no notice of the limit: a count above the maximum drops by one only.
std::int16_t stepCountDown(CountLimit /*limit*/, std::int16_t count) {
  return static_cast<std::int16_t>(count >= 1 ? count - 1 : 0);
}

std::u16string_view fullMarksWrongCountText(const PaperRow& row) {
  return row.selfEstimated ? kSelfEstimatedText : u"0";
}

}  // namespace cet
