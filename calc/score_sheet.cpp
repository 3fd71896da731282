#include "score_sheet.h"

#include <cstdint>

#include "number_text.h"
#include "section_math.h"

namespace cet6 {

ScoreSheet::ScoreSheet(const Paper& paper, const SheetCells& cells, char16_t decimalSeparator)
    : paper_(&paper), cells_(cells), decimalSeparator_(decimalSeparator) {}

std::optional<std::size_t> ScoreSheet::taskForm() const {
  if (!cells_.task) return std::nullopt;
  const std::u16string text = cells_.task->text();
  for (std::size_t form = 0; form < paper_->taskForms.size(); ++form) {
    if (text == paper_->taskForms[form].questionType) return form;
  }
  return std::nullopt;
}

std::optional<CountRule> ScoreSheet::ruleFor(std::size_t row) const {
  const PaperRow& paperRow = paper_->rows[row];
  if (!paperRow.followsTask) return paperRow.form.rule;
  if (const auto form = taskForm()) return paper_->taskForms[*form].rule;
  return std::nullopt;
}

std::optional<CountLimit> ScoreSheet::limitFor(std::size_t row) const {
  if (const auto rule = ruleFor(row)) {
    return CountLimit{rule->maximum, paper_->rows[row].selfEstimated};
  }
  return std::nullopt;
}

std::optional<double> ScoreSheet::sectionRawScore(std::size_t section) const {
  // No section of any paper has more rows than this.
  constexpr std::size_t kMostRows = 8;
  std::array<std::int16_t, kMostRows> counts{};
  std::array<double, kMostRows> weights{};
  std::size_t used = 0;
  for (std::size_t row = 0; row < paper_->rows.size(); ++row) {
    if (paper_->sectionIndex(paper_->rows[row].section) != section) continue;
    const auto rule = ruleFor(row);
    if (!rule) return 0.0;  // the task's row with no task: the section scores 0
    const auto count = parseWholeNumber16(cells_.counts[row]->text());
    if (!count || *count < 0 || *count > rule->maximum || used == kMostRows) return std::nullopt;
    counts[used] = *count;
    weights[used] = rule->pointsPerItem;
    ++used;
  }
  return rawScore(std::span(counts.data(), used), std::span(weights.data(), used));
}

void ScoreSheet::scoreSectionAt(std::size_t section) {
  std::optional<std::u16string> shown;
  if (const auto raw = sectionRawScore(section)) {
    if (const auto score = scaledSectionScore(paper_->sections[section].scale, *raw)) {
      shown = formatOneDecimal(*score, decimalSeparator_);
    }
  }
  cells_.sectionScores[section]->setText(shown ? *shown : kNoScoreText);
  updateTotal();
}

void ScoreSheet::updateTotal() {
  std::array<double, kSectionCount> shownScores{};
  for (std::size_t section = 0; section < kSectionCount; ++section) {
    const auto score = parseDecimal(cells_.sectionScores[section]->text(), decimalSeparator_);
    if (!score) {
      cells_.total->setText(kNoScoreText);
      return;
    }
    shownScores[section] = *score;
  }
  const auto total = totalScore(shownScores);
  cells_.total->setText(total ? formatWholeNumber(*total) : kNoScoreText);
}

}  // namespace cet6
