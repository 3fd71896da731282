// One undo history for everything the window shows: each typed or pasted
// count, spinner step, task typed or chosen, restore and paper switch is a
// step that undo takes back whole, wherever the focus is. Edits of one box
// (a count's, a wrong count's or the task's text) are one step until the
// typing ends, as a text editor merges typing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calc/paper.h"
#include "calc/sheet_state.h"

namespace cet {

// A paper and what its sheet shows.
struct Shown {
  const Paper* paper = nullptr;
  SheetState state;

  bool operator==(const Shown&) const = default;
};

// What one step of the history did, which names it: "撤销 长对话 6→5".
struct HistoryStep {
  enum class Kind { Edit, WrongEdit, Spin, TaskEdit, TaskPick, Restore, Switch, KeyCheck };
  Kind kind = Kind::Edit;
  std::size_t row = 0;  // the row edited or spun

  bool operator==(const HistoryStep&) const = default;
};

class SheetHistory {
 public:
  // `change` took the window from `before` to `after`. A change that changed
  // nothing is no step; a new step forgets what was undone.
  void record(HistoryStep change, const Shown& before, const Shown& after);
  // The next edit is a step of its own: the focus left the box.
  void endTyping() { typing_ = false; }

  bool canUndo() const { return !done_.empty(); }
  bool canRedo() const { return !undone_.empty(); }
  // What the step to be undone or redone is: "撤销恢复", "撤销 长对话 6→5",
  // "重做切换到四级"; "撤销" and "重做" alone when there is none.
  std::u16string undoCaption() const;
  std::u16string redoCaption() const;

  // What to show instead of what is shown: the window before the last step,
  // or after the step last undone; nothing when there is none.
  std::optional<Shown> undo();
  std::optional<Shown> redo();

 private:
  struct Step {
    HistoryStep change;
    Shown before, after;
  };
  static std::u16string caption(std::u16string_view verb, const std::vector<Step>& steps);

  std::vector<Step> done_, undone_;
  bool typing_ = false;
};

}  // namespace cet
