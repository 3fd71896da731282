/*
 * Turns row, spinner, task and restore events into writes on the ScoreSheet's cells, and rescores
 * the touched section each time. A row's limit or rule comes from the sheet and may be absent; the
 * count is then left alone, but the section is still rescored. restore() finishes with the total.
 */
#include "sheet_commands.h"

#include "count_rules.h"
#include "number_text.h"

namespace cet6 {

void SheetCommands::countChanged(std::size_t row) {
  const SheetCells& cells = sheet_.cells();
  if (const auto limit = sheet_.limitFor(row)) {
    normalizeCountText(*cells.counts[row], *limit, *cells.wrongCounts[row]);
  }
  sheet_.scoreSectionOf(row);
}

template <typename Step>
void SheetCommands::stepCount(std::size_t row, Step step) {
  const SheetCells& cells = sheet_.cells();
  if (const auto limit = sheet_.limitFor(row)) {
    // The step reads the shown text and the row's wrong count cell, and the result is written back
    // as a whole number.
    const std::int16_t count = readCountText(cells.counts[row]->text());
    const std::int16_t stepped = step(*limit, count, *cells.wrongCounts[row]);
    cells.counts[row]->setText(formatWholeNumber(stepped));
  }
  sheet_.scoreSectionOf(row);
}

void SheetCommands::upClicked(std::size_t row) { stepCount(row, stepCountUp); }
void SheetCommands::downClicked(std::size_t row) { stepCount(row, stepCountDown); }

void SheetCommands::taskPicked() {
  const auto row = sheet_.paper().taskRow();
  // A paper without a task row ignores the pick.
  if (!row) return;
  const SheetCells& cells = sheet_.cells();
  if (const auto form = sheet_.taskForm()) {
    // Without a chosen form the count is kept, though the wrong count below is still reset.
    showTaskForm_(*form);
    cells.counts[*row]->setText(formatWholeNumber(sheet_.ruleFor(*row)->maximum));
  }
  // The box may already have held that maximum under a stale wrong count.
  cells.wrongCounts[*row]->setText(u"0");
  sheet_.scoreSectionOf(*row);
}

void SheetCommands::restore() {
  const Paper& paper = sheet_.paper();
  const SheetCells& cells = sheet_.cells();
  for (std::size_t section = 0; section < paper.sections.size(); ++section) {
    cells.sectionScores[section]->setText(
        *formatOneDecimal(paper.sections[section].scale.fullScore, sheet_.decimalSeparator()));
    const auto inSection = [&](std::size_t row) {
      return paper.sectionIndex(paper.rows[row].section) == section;
    };
    // All of a section's wrong counts go back before any of its counts is written, so no count is
    // written while its row still shows an old wrong count.
    for (std::size_t row = 0; row < paper.rows.size(); ++row) {
      if (inSection(row)) cells.wrongCounts[row]->setText(fullMarksWrongCountText(paper.rows[row]));
    }
    for (std::size_t row = 0; row < paper.rows.size(); ++row) {
      if (!inSection(row)) continue;
      // Rows with no rule in force keep their count.
      if (const auto rule = sheet_.ruleFor(row)) {
        cells.counts[row]->setText(formatWholeNumber(rule->maximum));
      }
    }
  }
  // The total follows the shown section texts; at full marks that is 710.
  sheet_.updateTotal();
}

}  // namespace cet6
