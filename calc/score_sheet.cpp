#include "score_sheet.h"

#include <cstdint>

#include "number_text.h"
#include "section_math.h"

namespace cet6 {

ScoreSheet::ScoreSheet(const SheetCells& cells, char16_t decimalSeparator)
    : cells_(cells), decimalSeparator_(decimalSeparator) {}

IntegratedTask ScoreSheet::Task() const { return ReadIntegratedTask(cells_.task->text()); }

std::optional<CountRule> ScoreSheet::RuleFor(std::size_t row) const {
  const PaperRow& paperRow = kRows[row];
  return RuleUnder(paperRow, paperRow.dependsOnTask ? Task() : IntegratedTask::ErrorCorrection);
}

std::optional<double> ScoreSheet::SectionRawScore(std::size_t section) const {
  std::array<std::int16_t, kRowCount> counts{};
  std::array<double, kRowCount> weights{};
  std::size_t used = 0;
  for (std::size_t row = 0; row < kRowCount; ++row) {
    if (kRows[row].section != section) continue;
    const auto rule = RuleFor(row);
    if (!rule) return 0.0;  // a task-dependent row with no task: the section scores 0
    const auto count = ParsePlainCount(cells_.counts[row]->text());
    if (!count || *count > rule->maximum) return std::nullopt;
    counts[used] = *count;
    weights[used] = rule->pointsPerItem;
    ++used;
  }
  return RawScore(std::span(counts.data(), used), std::span(weights.data(), used));
}

void ScoreSheet::ScoreSection(std::size_t section) {
  std::optional<std::u16string> shown;
  if (const auto raw = SectionRawScore(section)) {
    if (const auto score = ScaledSectionScore(kSections[section], *raw)) {
      shown = FormatOneDecimal(*score, decimalSeparator_);
    }
  }
  cells_.sectionScores[section]->setText(shown ? *shown : kNoScoreText);
  UpdateTotal();
}

void ScoreSheet::UpdateTotal() {
  std::array<double, kSectionCount> shownScores{};
  for (std::size_t section = 0; section < kSectionCount; ++section) {
    const auto score = ParseDecimal(cells_.sectionScores[section]->text(), decimalSeparator_);
    if (!score) {
      cells_.total->setText(kNoScoreText);
      return;
    }
    shownScores[section] = *score;
  }
  const auto total = TotalScore(shownScores);
  cells_.total->setText(total ? FormatWholeNumber(*total) : kNoScoreText);
}

}  // namespace cet6
