// The rules that keep a row's count and its wrong count consistent: what a
// typed character, an edited text and a spinner step make of a count. They
// compute; the sheet holds the texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/paper.h"

namespace cet {

inline constexpr char16_t kBackspace = 8;

// Lets digits and backspace through; any other character code becomes 0,
// which discards the character.
char16_t filterCountKey(char16_t code);

// Reads a count box's text as a 16-bit count. Typed text is digits only, but
// pasted text is not filtered, so this reads what a person would mean:
// surrounding blanks are ignored, full-width digits and signs count as their
// ASCII forms, and the number is the optional sign and the digits that open
// the text ("7.5" reads 7, "１２" reads 12). A number beyond 16 bits reads as
// the nearest 16-bit bound; text that does not open with a number reads 0.
std::int16_t readCountText(std::u16string_view text);

// The one whole number a pasted text holds, with a sign just before it:
// "答对6题" holds 6, "６题" 6, " -3 " -3, while "6/8" and "7.5" hold two numbers
// and "abc" none, which give nothing. Saturates at the 16-bit bounds.
std::optional<std::int16_t> soleWholeNumber(std::u16string_view text);

// What bounds a row's count, and how its label shows what was missed.
struct CountLimit {
  std::int16_t maximum = 0;
  bool selfEstimated = false;  // the label keeps "(自估分)" instead of a wrong count
};

// The count limited to 0..maximum.
std::int16_t clampCount(std::int16_t count, CountLimit limit);

// What the row's label shows for a count: maximum - count, or the
// self-estimated row's fixed caption.
std::u16string wrongCountText(CountLimit limit, std::int16_t count);

// What an edited count text becomes: the plain decimal form of its count
// within 0..maximum, with the wrong count to show. An emptied text becomes "0"
// with no wrong count yet: that follows when the "0" is handled as a change.
struct NormalizedCount {
  std::u16string text;
  std::optional<std::u16string> wrongCount;
};
NormalizedCount normalizeCountText(std::u16string_view text, CountLimit limit);

// The spinner's steps: the count one up or down, never past the bounds.
std::int16_t stepCountUp(CountLimit limit, std::int16_t count);
std::int16_t stepCountDown(CountLimit limit, std::int16_t count);

// The hint by a box whose entry went past its row's maximum: "最多 8 题", or
// "最多 15 分" on a self-estimated row; and by one given text with no count.
std::u16string maximumHint(CountLimit limit);
// What a row holds at full marks, as the page's row says it: "满分 8 题", or
// "满分 15 分" on a self-estimated row.
std::u16string fullMarksLine(CountLimit limit);
inline constexpr std::u16string_view kPasteOneNumberHint = u"请粘贴一个数字";

// What a row's label shows at full marks: "0", or "(自估分)".
std::u16string_view fullMarksWrongCountText(const PaperRow& row);

}  // namespace cet
