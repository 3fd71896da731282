/*
 * Turns row, task and restore events into writes on the borrowed ScoreSheet's cells, each ending
 * in a rescore. Edits and steps rescore the row's section, a task pick rescores the integrated
 * row, and restore rewrites every section before updating the total.
 */
#include "sheet_commands.h"

#include "count_rules.h"
#include "number_text.h"

namespace cet6::ui {

void SheetCommands::CountChanged(std::size_t row) {
  const SheetCells& cells = sheet_.cells();
  // Without a rule in force the text is kept, but the section is still rescored.
  if (const auto rule = sheet_.RuleFor(row)) {
    NormalizeCountText(*cells.counts[row], rule->maximum, *cells.wrongCounts[row]);
  }
  sheet_.ScoreSection(kRows[row].section);
}

// Step gets the rule's maximum, the current count and the wrong-count cell, and returns the new
// count; StepCountUp and StepCountDown are passed here.
template <typename Step>
void SheetCommands::StepCount(std::size_t row, Step step) {
  const SheetCells& cells = sheet_.cells();
  if (const auto rule = sheet_.RuleFor(row)) {
    const std::int16_t count = ReadCountText(cells.counts[row]->text());
    const std::int16_t stepped = step(rule->maximum, count, *cells.wrongCounts[row]);
    cells.counts[row]->setText(FormatWholeNumber(stepped));
  }
  sheet_.ScoreSection(kRows[row].section);
}

void SheetCommands::UpClicked(std::size_t row) { StepCount(row, StepCountUp); }
void SheetCommands::DownClicked(std::size_t row) { StepCount(row, StepCountDown); }

void SheetCommands::TaskChosen() {
  const SheetCells& cells = sheet_.cells();
  const IntegratedTask task = sheet_.Task();
  if (task != IntegratedTask::NoTask) {
    showClozeOverlay_(task == IntegratedTask::Cloze);
    cells.counts[kTaskRow]->setText(FormatWholeNumber(RuleUnder(kRows[kTaskRow], task)->maximum));
  }
  cells.wrongCounts[kTaskRow]->setText(u"0");
  sheet_.ScoreIntegrated();
}

void SheetCommands::Recover() {
  const SheetCells& cells = sheet_.cells();
  for (std::size_t section = 0; section < kSectionCount; ++section) {
    cells.sectionScores[section]->setText(
        *FormatOneDecimal(kSections[section].fullScore, sheet_.decimalSeparator()));
    // Wrong counts go in before counts. Each count write runs CountChanged, which normalises
    // against the row's wrong-count cell, so that cell must already hold its full-marks text.
    for (std::size_t row = 0; row < kRowCount; ++row) {
      if (kRows[row].section == section) {
        cells.wrongCounts[row]->setText(FullMarksWrongCountText(kRows[row]));
      }
    }
    for (std::size_t row = 0; row < kRowCount; ++row) {
      if (kRows[row].section != section) continue;
      if (const auto rule = sheet_.RuleFor(row)) {
        cells.counts[row]->setText(FormatWholeNumber(rule->maximum));
      }
    }
  }
  // The total follows the shown section texts; at full marks that is 710.
  sheet_.UpdateTotal();
}

}  // namespace cet6::ui
