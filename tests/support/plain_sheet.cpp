/*
 * Keeps every box of a windowless score sheet as plain text: the task, each row's count and wrong
 * count, the section scores and the total. The constructor fills them with full-mark texts and
 * builds a ScoreSheet over pointers to them. With Changes::Handled it wires each count box to the
 * commands. A count box notifies only when its text actually changes.
 */
#include "plain_sheet.h"

#include "count_rules.h"
#include "number_text.h"

namespace cet6 {

void PlainCountBox::setText(std::u16string_view text) {
  // Writing the same text again is a no-op, so a handler that writes back an unchanged text does
  // not start a second change. A box with no handler only stores the text.
  if (text == text_) return;
  text_ = text;
  if (onChange_) onChange_();
}

// sheet_ is first built with empty cells because the boxes do not exist yet. It is rebuilt once
// they do.
PlainSheet::PlainSheet(const Paper& paper, char16_t decimalSeparator, Changes changes)
    : task_(paper.taskForms.empty() ? std::u16string()
                                    : std::u16string(paper.taskForms[0].questionType)),
      total_(formatWholeNumber(kFullTotal)),
      sheet_(paper, SheetCells{}, decimalSeparator),
      commands_(sheet_, [this](std::size_t form) { shownTaskForm_ = form; }) {
  for (const PaperRow& row : paper.rows) {
    counts_.emplace_back(formatWholeNumber(row.form.rule.maximum));
    wrongCounts_.emplace_back(std::u16string(fullMarksWrongCountText(row)));
  }
  for (const PaperSection& section : paper.sections) {
    sectionScores_.emplace_back(*formatOneDecimal(section.scale.fullScore, decimalSeparator));
  }
  // The cells are taken only after all emplace_back calls, because growing a vector can move its
  // boxes and leave earlier pointers dangling.
  sheet_ = ScoreSheet(paper, cells(), decimalSeparator);
  if (changes == Changes::Handled) {
    for (std::size_t row = 0; row < counts_.size(); ++row) {
      // Each handler captures the row index, not a box pointer.
      counts_[row].onChange([this, row] { commands_.countChanged(row); });
    }
  }
}

SheetCells PlainSheet::cells() {
  SheetCells cells;
  // A paper without task forms gets no task cell.
  if (!paper().taskForms.empty()) cells.task = &task_;
  for (std::size_t row = 0; row < counts_.size(); ++row) {
    cells.counts.push_back(&counts_[row]);
    cells.wrongCounts.push_back(&wrongCounts_[row]);
  }
  // Expects the paper to have kSectionCount sections, with one score box each.
  for (std::size_t section = 0; section < kSectionCount; ++section) {
    cells.sectionScores[section] = &sectionScores_[section];
  }
  cells.total = &total_;
  return cells;
}

}  // namespace cet6
