#include "count_rules.h"

#include <algorithm>
#include <limits>

#include "number_text.h"

namespace cet6 {
namespace {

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

void showWrongCount(WrongCountLabel& label, CountLimit limit, std::int16_t count) {
  label.setText(formatWholeNumber(limit.maximum - count));
  if (limit.selfEstimated) label.setText(kSelfEstimatedText);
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
    magnitude = std::min(magnitude * 10 + (c - u'0'), kSaturated);
  }
  const std::int32_t value = negative ? -magnitude : std::min(magnitude, kSaturated - 1);
  return static_cast<std::int16_t>(value);
}

std::int16_t clampCount(std::int16_t count, CountLimit limit, WrongCountLabel& label) {
  std::int16_t result = 0;
  if (count >= 1 && count <= limit.maximum) {
    result = count;
  } else if (count > limit.maximum) {
    result = limit.maximum;
  }
  showWrongCount(label, limit, result);
  return result;
}

void normalizeCountText(CountBox& box, CountLimit limit, WrongCountLabel& label) {
  const std::u16string text = box.text();
  if (text.empty()) {
    box.setText(u"0");
  } else {
    box.setText(formatWholeNumber(clampCount(readCountText(text), limit, label)));
  }
  box.setCaret(box.text().size());
}

std::int16_t stepCountUp(CountLimit limit, std::int16_t count, WrongCountLabel& label) {
  const std::int16_t result =
      count < limit.maximum ? static_cast<std::int16_t>(count + 1) : limit.maximum;
  showWrongCount(label, limit, result);
  return result;
}

std::int16_t stepCountDown(CountLimit limit, std::int16_t count, WrongCountLabel& label) {
  const auto result = static_cast<std::int16_t>(count >= 1 ? count - 1 : 0);
  showWrongCount(label, limit, result);
  return result;
}

std::u16string_view fullMarksWrongCountText(const PaperRow& row) {
  return row.selfEstimated ? kSelfEstimatedText : u"0";
}

}  // namespace cet6
