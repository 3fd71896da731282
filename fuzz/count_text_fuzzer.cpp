// libFuzzer target for the text paths that take outside input: a count box's
// text through the count rules, and arbitrary cell texts through the section
// scores and the total. Every run checks what the rest of the program relies on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "count_rules.h"
#include "number_text.h"
#include "papers.h"
#include "plain_sheet.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

// Normalises as the window does: an emptied box is rewritten, which runs the
// change handling once more.
void normalize(cet6::PlainCountBox& box, cet6::CountLimit limit,
               cet6::PlainWrongCountLabel& label) {
  const bool wasEmpty = box.text().empty();
  cet6::normalizeCountText(box, limit, label);
  if (wasEmpty) cet6::normalizeCountText(box, limit, label);
}

void checkCountRules(const std::u16string& text, std::int16_t maximum, bool selfEstimated) {
  const cet6::CountLimit limit{maximum, selfEstimated};
  cet6::PlainCountBox box(text);
  cet6::PlainWrongCountLabel label;
  normalize(box, limit, label);
  const auto count = cet6::parseWholeNumber16(box.text());
  require(count && *count >= 0 && *count <= maximum);
  require(box.caret() == box.text().size());
  require(box.text() == cet6::formatWholeNumber(*count));
  require(label.text() == (selfEstimated ? std::u16string(cet6::kSelfEstimatedText)
                                         : cet6::formatWholeNumber(maximum - *count)));
  // A normalised text is a fixed point.
  const std::u16string normalized = box.text();
  normalize(box, limit, label);
  require(box.text() == normalized);
  // The spinner steps stay within the bounds from any reading of the text.
  const std::int16_t read = cet6::readCountText(text);
  require(cet6::stepCountUp(limit, std::max<std::int16_t>(0, std::min(read, maximum)), label) <=
          maximum);
}

void checkScores(const std::u16string& text, std::uint8_t mode) {
  const auto papers = cet6::allPapers();
  const cet6::Paper& paper = *papers[(mode >> 5) % papers.size()];
  cet6::PlainSheet plain(paper, mode & 1 ? u',' : u'.');
  const std::u16string_view tasks[] = {u"短文改错", u"完形填空", text};
  plain.task().setText(tasks[(mode >> 1) % 3]);
  plain.count((mode >> 3) % paper.rows.size()).setText(text);
  for (const cet6::PaperSection& section : paper.sections) {
    plain.sheet().scoreSection(section.section);
  }
  bool allShown = true;
  for (const cet6::PaperSection& section : paper.sections) {
    const std::u16string shown = plain.sectionScore(section.section).text();
    if (shown == cet6::kNoScoreText) {
      allShown = false;
      continue;
    }
    const auto value = cet6::parseDecimal(shown, plain.sheet().decimalSeparator());
    require(value && *value >= 43.5 && *value <= 248.5);
  }
  const std::u16string total = plain.total().text();
  if (!allShown) {
    require(total == cet6::kNoScoreText);
  } else {
    const auto value = cet6::parseWholeNumber16(total);
    require(value && *value >= 290 && *value <= 710);
  }
  // Any text written into a score label reads back as nothing or a finite number.
  plain.sectionScore(cet6::Section::Listening).setText(text);
  plain.sheet().updateTotal();
  require(!plain.total().text().empty());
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
  checkCountRules(text, maximum, mode & 0x80);
  checkScores(text, mode);
  return 0;
}
