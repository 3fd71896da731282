// A paper's score sheet without a window: plain text holders, starting at full
// marks (under the first task where the paper has a task box). Writing a count
// runs no change handling unless the sheet is made live, when a write that
// changes a count box's text runs the row's change handling before it
// returns, as in the window.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "cells.h"
#include "paper.h"
#include "papers.h"
#include "score_sheet.h"
#include "sheet_commands.h"

namespace cet6 {

// A cell of any kind that only holds its text.
template <typename Cell>
class PlainCell : public Cell {
 public:
  explicit PlainCell(std::u16string text = {}) : text_(std::move(text)) {}
  std::u16string text() const override { return text_; }
  void setText(std::u16string_view text) override { text_ = text; }

 private:
  std::u16string text_;
};

using PlainTextCell = PlainCell<TextCell>;
using PlainWrongCountLabel = PlainCell<WrongCountLabel>;

class PlainCountBox : public CountBox {
 public:
  explicit PlainCountBox(std::u16string text = {}) : text_(std::move(text)) {}
  std::u16string text() const override { return text_; }
  void setText(std::u16string_view text) override;
  void setCaret(std::size_t position) override { caret_ = position; }
  std::size_t caret() const { return caret_; }
  // Runs after a write that changed the text.
  void onChange(std::function<void()> handler) { onChange_ = std::move(handler); }

 private:
  std::u16string text_;
  std::size_t caret_ = 0;
  std::function<void()> onChange_;
};

class PlainSheet {
 public:
  enum class Changes { Silent, Handled };
  explicit PlainSheet(const Paper& paper = cet6Paper2006(), char16_t decimalSeparator = u'.',
                      Changes changes = Changes::Silent);
  PlainSheet(const PlainSheet&) = delete;
  PlainSheet& operator=(const PlainSheet&) = delete;

  const Paper& paper() const { return sheet_.paper(); }
  ScoreSheet& sheet() { return sheet_; }
  SheetCommands& commands() { return commands_; }
  PlainTextCell& task() { return task_; }
  PlainCountBox& count(std::size_t row) { return counts_[row]; }
  PlainWrongCountLabel& wrongCount(std::size_t row) { return wrongCounts_[row]; }
  PlainTextCell& sectionScore(Section section) {
    return sectionScores_[paper().sectionIndex(section)];
  }
  PlainTextCell& total() { return total_; }
  // The form the task box last asked the table to show.
  std::size_t shownTaskForm() const { return shownTaskForm_; }

 private:
  SheetCells cells();

  PlainTextCell task_;
  std::vector<PlainCountBox> counts_;
  std::vector<PlainWrongCountLabel> wrongCounts_;
  std::vector<PlainTextCell> sectionScores_;
  PlainTextCell total_;
  ScoreSheet sheet_;
  SheetCommands commands_;
  std::size_t shownTaskForm_ = 0;
};

}  // namespace cet6
