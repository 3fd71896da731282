// A paper's state seen through its cells, and the operations that recompute
// the section scores and the total from it. Nothing is cached: every
// operation reads the cells it needs when it runs and writes its result back.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "cells.h"
#include "count_rules.h"
#include "paper.h"

namespace cet6 {

struct SheetCells {
  TextCell* task = nullptr;  // none on a paper without a task box
  std::vector<CountBox*> counts;
  std::vector<WrongCountLabel*> wrongCounts;
  std::array<TextCell*, kSectionCount> sectionScores{};
  TextCell* total = nullptr;
};

class ScoreSheet {
 public:
  // The separator is the user's; section texts are written and read with it.
  ScoreSheet(const Paper& paper, const SheetCells& cells, char16_t decimalSeparator);

  const Paper& paper() const { return *paper_; }
  const SheetCells& cells() const { return cells_; }
  char16_t decimalSeparator() const { return decimalSeparator_; }

  // The form the task box names, compared exactly with each form's question
  // type in order; nothing when it names none.
  std::optional<std::size_t> taskForm() const;
  // How a row is counted now; nothing for the task's row while no task applies.
  std::optional<CountRule> ruleFor(std::size_t row) const;
  std::optional<CountLimit> limitFor(std::size_t row) const;

  // Recomputes one section from its rows, shows it and updates the total. A
  // row that holds anything but a count within its rule scores nothing: the
  // section and the total then show kNoScoreText. While no task applies, the
  // task's section is scored from a raw score of 0 without reading its rows.
  void scoreSection(Section section) { scoreSectionAt(paper_->sectionIndex(section)); }
  void scoreSectionAt(std::size_t section);
  void scoreSectionOf(std::size_t row) { scoreSection(paper_->rows[row].section); }

  // The total of the four shown section texts, or kNoScoreText when one of
  // them is not a number or the sum does not fit 16 bits.
  void updateTotal();

 private:
  std::optional<double> sectionRawScore(std::size_t section) const;

  const Paper* paper_;
  SheetCells cells_;
  char16_t decimalSeparator_;
};

}  // namespace cet6
