// libFuzzer target for the text paths that take outside input: a count box's
// text through the count rules, and arbitrary cell texts through the section
// scores and the total. Every run checks what the rest of the program relies on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "count_rules.h"
#include "number_text.h"
#include "plain_sheet.h"
#include "score_table.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

// Normalises as the window does: an emptied box is rewritten, which runs the
// change handling once more.
void Normalize(cet6::PlainCountBox& box, std::int16_t maximum, cet6::PlainWrongCountLabel& label) {
  const bool wasEmpty = box.text().empty();
  cet6::NormalizeCountText(box, maximum, label);
  if (wasEmpty) cet6::NormalizeCountText(box, maximum, label);
}

void CheckCountRules(const std::u16string& text, std::int16_t maximum, bool writingRow) {
  cet6::PlainCountBox box(u"txt", text);
  cet6::PlainWrongCountLabel label(writingRow ? u"lbl4_1" : u"lbl1_1");
  Normalize(box, maximum, label);
  const auto count = cet6::ParsePlainCount(box.text());
  Require(count && *count >= 0 && *count <= maximum);
  Require(box.caret() == box.text().size());
  Require(label.text() == (writingRow ? std::u16string(cet6::kSelfEstimatedLabelText)
                                      : cet6::FormatWholeNumber(maximum - *count)));
  // A normalised text is a fixed point.
  const std::u16string normalized = box.text();
  Normalize(box, maximum, label);
  Require(box.text() == normalized);
  // The spinner steps stay within the bounds from any reading of the text.
  const std::int16_t read = cet6::ReadCountText(text);
  Require(cet6::StepCountUp(maximum, std::max<std::int16_t>(0, std::min(read, maximum)), label) <=
          maximum);
}

void CheckScores(const std::u16string& text, std::uint8_t mode) {
  cet6::PlainSheet plain(mode & 1 ? u',' : u'.');
  const std::u16string_view tasks[] = {cet6::kErrorCorrectionName, cet6::kClozeName, text};
  plain.task().setText(tasks[(mode >> 1) % 3]);
  plain.count((mode >> 3) % cet6::kRowCount).setText(text);
  for (std::size_t section = 0; section < cet6::kSectionCount; ++section) {
    plain.sheet().ScoreSection(section);
  }
  bool allShown = true;
  for (std::size_t section = 0; section < cet6::kSectionCount; ++section) {
    const std::u16string shown = plain.sectionScore(section).text();
    if (shown == cet6::kNoScoreText) {
      allShown = false;
      continue;
    }
    const auto value = cet6::ParseDecimal(shown, plain.sheet().decimalSeparator());
    Require(value && *value >= 43.5 && *value <= 248.5);
  }
  const std::u16string total = plain.total().text();
  if (!allShown) {
    Require(total == cet6::kNoScoreText);
  } else {
    const auto value = cet6::ParsePlainCount(total);
    Require(value && *value >= 290 && *value <= 710);
  }
  // Any text written into a score label reads back as nothing or a finite number.
  plain.sectionScore(0).setText(text);
  plain.sheet().UpdateTotal();
  Require(!plain.total().text().empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const auto maximum = static_cast<std::int16_t>(1 + data[0] % 20);
  const std::uint8_t mode = data[1];
  std::u16string text;
  for (std::size_t i = 2; i + 1 < size; i += 2) {
    text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  }
  CheckCountRules(text, maximum, mode & 0x80);
  CheckScores(text, mode);
  return 0;
}
