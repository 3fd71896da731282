// The calculator's state seen through its cells, and the operations that
// recompute the section scores and the total from it. Nothing is cached: every
// operation reads the cells it needs when it runs and writes its result back.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "cells.h"
#include "score_table.h"

namespace cet6 {

struct SheetCells {
  TextCell* task = nullptr;
  std::array<CountBox*, kRowCount> counts{};
  std::array<WrongCountLabel*, kRowCount> wrongCounts{};
  std::array<TextCell*, kSectionCount> sectionScores{};
  TextCell* total = nullptr;
};

class ScoreSheet {
 public:
  // The separator is the user's; section texts are written and read with it.
  ScoreSheet(const SheetCells& cells, char16_t decimalSeparator);

  const SheetCells& cells() const { return cells_; }
  char16_t decimalSeparator() const { return decimalSeparator_; }

  IntegratedTask Task() const;
  // The rule of a row under the task in force; nothing for row 3_1 under NoTask.
  std::optional<CountRule> RuleFor(std::size_t row) const;

  void ScoreListening() { ScoreSection(0); }
  void ScoreReading() { ScoreSection(1); }
  void ScoreIntegrated() { ScoreSection(2); }
  void ScoreWriting() { ScoreSection(3); }

  // Recomputes one section from its rows, shows it and updates the total. A
  // row that holds anything but a count within its rule scores nothing: the
  // section and the total then show kNoScoreText. Under NoTask the integrated
  // section is scored from a raw score of 0 without reading its rows.
  void ScoreSection(std::size_t section);

  // The total of the four shown section texts, or kNoScoreText when one of
  // them is not a number or the sum does not fit 16 bits.
  void UpdateTotal();

 private:
  std::optional<double> SectionRawScore(std::size_t section) const;

  SheetCells cells_;
  char16_t decimalSeparator_;
};

}  // namespace cet6
