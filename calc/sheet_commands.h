// What the window does with the events of its rows, its task box and its
// restore button, on the score sheet's cells. A write into a count box that
// changes its text runs countChanged for that row before the write returns.
#pragma once

#include <cstddef>
#include <functional>

#include "score_sheet.h"

namespace cet6 {

class SheetCommands {
 public:
  // Told which form the task box now shows, to show the table's cells of it.
  using ShowTaskForm = std::function<void(std::size_t form)>;
  SheetCommands(ScoreSheet& sheet, ShowTaskForm showTaskForm)
      : sheet_(sheet), showTaskForm_(std::move(showTaskForm)) {}

  // A count box's text changed: normalise it against the row's rule in force,
  // then rescore the row's section. The task's row under no task is left as it is.
  void countChanged(std::size_t row);
  // A spinner arrow: step the count within its rule, write it back, rescore.
  void upClicked(std::size_t row);
  void downClicked(std::size_t row);

  // A task picked from the list: its row goes to the task's maximum.
  void taskPicked();

  // Back to full marks, section by section, the total last. Keeps the task;
  // under no task the task's row keeps its count.
  void restore();

 private:
  template <typename Step>
  void stepCount(std::size_t row, Step step);

  ScoreSheet& sheet_;
  ShowTaskForm showTaskForm_;
};

}  // namespace cet6
