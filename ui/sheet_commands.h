// What the window does with the events of its rows, its task box and its
// restore button, on the score sheet's cells. A write into a count box that
// changes its text runs CountChanged for that row before the write returns.
#pragma once

#include <cstddef>
#include <functional>

#include "score_sheet.h"

namespace cet6::ui {

class SheetCommands {
 public:
  using ShowClozeOverlay = std::function<void(bool)>;
  SheetCommands(ScoreSheet& sheet, ShowClozeOverlay showClozeOverlay)
      : sheet_(sheet), showClozeOverlay_(std::move(showClozeOverlay)) {}

  // A count box's text changed: normalise it against the row's rule in force,
  // then rescore the row's section. Row 3_1 under no task is left as it is.
  void CountChanged(std::size_t row);
  // A spinner arrow: step the count within its rule, write it back, rescore.
  void UpClicked(std::size_t row);
  void DownClicked(std::size_t row);

  // A task picked from the list: row 3_1 goes to the task's maximum.
  void TaskChosen();

  // Back to full marks, section by section, the total last. Keeps the task;
  // under no task row 3_1 keeps its count.
  void Recover();

 private:
  template <typename Step>
  void StepCount(std::size_t row, Step step);

  ScoreSheet& sheet_;
  ShowClozeOverlay showClozeOverlay_;
};

}  // namespace cet6::ui
