// libFuzzer target for the text paths that take outside input: a count box's
// text through the count rules, and arbitrary cell texts through the section
// scores and the total. Every run checks what the rest of the program relies on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/count_rules.h"
#include "calc/number_text.h"
#include "calc/papers.h"
#include "calc/score_sheet.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

void checkCountRules(const std::u16string& text, std::int16_t maximum, bool selfEstimated) {
  const cet::CountLimit limit{maximum, selfEstimated};
  const cet::NormalizedCount normalized = cet::normalizeCountText(text, limit);
  const auto count = cet::parseWholeNumber16(normalized.text);
  require(count && *count >= 0 && *count <= maximum);
  require(normalized.text == cet::formatWholeNumber(*count));
  require(normalized.wrongCount.has_value() == !text.empty());
  require(!normalized.wrongCount || *normalized.wrongCount == cet::wrongCountText(limit, *count));
  require(cet::wrongCountText(limit, *count) == (selfEstimated
                                                      ? std::u16string(cet::kSelfEstimatedText)
                                                      : cet::formatWholeNumber(maximum - *count)));
  // A normalised text is a fixed point.
  require(cet::normalizeCountText(normalized.text, limit).text == normalized.text);
  // The spinner steps stay within the bounds from any reading of the text.
  const std::int16_t read = cet::readCountText(text);
  const auto inRange = std::max<std::int16_t>(0, std::min(read, maximum));
  require(cet::stepCountUp(limit, inRange) <= maximum);
  require(cet::stepCountDown(limit, inRange) >= 0);
}

void checkScores(const std::u16string& text, std::uint8_t mode) {
  const auto papers = cet::allPapers();
  const cet::Paper& paper = *papers[(mode >> 5) % papers.size()];
  cet::ScoreSheet sheet(paper, mode & 1 ? u',' : u'.');
  const std::u16string_view tasks[] = {u"短文改错", u"完形填空", text};
  sheet.state().task = tasks[(mode >> 1) % 3];
  sheet.state().counts[(mode >> 3) % paper.rows.size()] = text;
  for (const cet::PaperSection& section : paper.sections) sheet.scoreSection(section.section);
  bool allShown = true;
  for (const std::u16string& shown : sheet.state().sectionScores) {
    if (shown == cet::kNoScoreText) {
      allShown = false;
      continue;
    }
    const auto value = cet::parseDecimal(shown, sheet.decimalSeparator());
    require(value && *value >= 43.5 && *value <= 248.5);
  }
  const std::u16string& total = sheet.state().total;
  if (!allShown) {
    require(total == cet::kNoScoreText);
  } else {
    const auto value = cet::parseWholeNumber16(total);
    require(value && *value >= 290 && *value <= 710);
  }
  // Any text in a score label reads back as nothing or a finite number.
  sheet.state().sectionScores[0] = text;
  sheet.updateTotal();
  require(!sheet.state().total.empty());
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
