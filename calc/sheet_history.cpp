/*
 * Keeps two stacks of steps, each holding its kind and the Shown before and after. record() pushes
 * onto done_, or extends the last step while typing_ says the same box is still being typed into.
 * Undo and redo move one step between the stacks and return the snapshot to load. Captions read
 * the top step of either stack.
 */
#include "calc/sheet_history.h"

namespace cet {
namespace {

// Enough to take back a whole sitting's entries; the oldest steps go first.
constexpr std::size_t kMostSteps = 500;

bool isTyping(HistoryStep::Kind kind) {
  return kind == HistoryStep::Kind::Edit || kind == HistoryStep::Kind::WrongEdit ||
         kind == HistoryStep::Kind::TaskEdit;
}

}  // namespace

void SheetHistory::record(HistoryStep change, const Shown& before, const Shown& after) {
  // A no-op returns before the redo stack is cleared, so it loses nothing that was undone.
  if (before == after) return;
  undone_.clear();
  if (typing_ && !done_.empty()) {
    Step& last = done_.back();
    // Kind and row must both match. For example, typing 6 and then 5 into row 3 records two Edit
    // changes of row 3: the second only moves the step's after state, and typing back to the first
    // text drops the step.
    if (isTyping(change.kind) && last.change == change) {
      last.after = after;
      if (last.after == last.before) done_.pop_back();  // typed back to where it began
      return;
    }
    // Picking a task from the list first sets the task's text.
    if (change.kind == HistoryStep::Kind::TaskPick &&
        last.change.kind == HistoryStep::Kind::TaskEdit) {
      // The merged step keeps the typed text's before state, so one undo takes back both the
      // typing and the pick.
      last = {change, last.before, after};
      typing_ = false;
      return;
    }
  }
  done_.push_back({change, before, after});
  if (done_.size() > kMostSteps) done_.erase(done_.begin());
  // Only typing kinds leave typing_ set, so the change after a spin, restore or switch always
  // starts a fresh step.
  typing_ = isTyping(change.kind);
}

std::optional<Shown> SheetHistory::undo() {
  if (done_.empty()) return std::nullopt;
  // Undo and redo end the typing, so the next edit never extends a step that has just moved.
  typing_ = false;
  undone_.push_back(std::move(done_.back()));
  done_.pop_back();
  return undone_.back().before;
}

std::optional<Shown> SheetHistory::redo() {
  if (undone_.empty()) return std::nullopt;
  typing_ = false;
  done_.push_back(std::move(undone_.back()));
  undone_.pop_back();
  return done_.back().after;
}

std::u16string SheetHistory::undoCaption() const { return caption(u"撤销", done_); }
std::u16string SheetHistory::redoCaption() const { return caption(u"重做", undone_); }

std::u16string SheetHistory::caption(std::u16string_view verb, const std::vector<Step>& steps) {
  std::u16string text(verb);
  if (steps.empty()) return text;
  const Step& step = steps.back();
  const SheetState& before = step.before.state;
  const SheetState& after = step.after.state;
  switch (step.change.kind) {
    case HistoryStep::Kind::Edit:
    case HistoryStep::Kind::Spin: {
      const std::size_t row = step.change.row;
      return text + u" " + std::u16string(step.after.paper->rows[row].spokenTitle()) + u" " +
             before.counts[row] + u"→" + after.counts[row];
    }
    case HistoryStep::Kind::WrongEdit: {
      const std::size_t row = step.change.row;
      return text + u" " + std::u16string(step.after.paper->rows[row].spokenTitle()) + u" 错 " +
             before.wrongCounts[row] + u"→" + after.wrongCounts[row];
    }
    case HistoryStep::Kind::TaskEdit:
      return text + u" 题型 " + before.task + u"→" + after.task;
    case HistoryStep::Kind::TaskPick:
      return text + u"选择" + after.task;
    case HistoryStep::Kind::Restore:
      return text + u"恢复";
    case HistoryStep::Kind::KeyCheck:
      return text + u"对答案";
    case HistoryStep::Kind::Switch:
      // A Switch step names the paper switched to, so its undo caption names where the step went,
      // not where undo returns.
      return text + u"切换到" + std::u16string(step.after.paper->shortName);
  }
  return text;
}

}  // namespace cet
