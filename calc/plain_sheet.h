// The score sheet without a window: named plain text holders, starting at full
// marks under error correction. Writing a count runs no change handling.
#pragma once

#include <array>
#include <string>

#include "cells.h"
#include "score_sheet.h"

namespace cet6 {

// Keeps its text in memory. setText only stores the text and runs no change handling; the name is
// fixed at construction.
class PlainTextCell : public TextCell {
 public:
  explicit PlainTextCell(std::u16string name, std::u16string text = {})
      : name_(std::move(name)), text_(std::move(text)) {}
  std::u16string text() const override { return text_; }
  void setText(std::u16string_view text) override { text_ = text; }
  const std::u16string& name() const { return name_; }

 private:
  std::u16string name_;
  std::u16string text_;
};

class PlainCountBox : public CountBox {
 public:
  explicit PlainCountBox(std::u16string name, std::u16string text = {})
      : cell_(std::move(name), std::move(text)) {}
  std::u16string text() const override { return cell_.text(); }
  void setText(std::u16string_view text) override { cell_.setText(text); }
  // Only records the position so callers can read it back with caret(). Changing the text does not
  // move it.
  void setCaret(std::size_t position) override { caret_ = position; }
  std::size_t caret() const { return caret_; }
  const std::u16string& name() const { return cell_.name(); }

 private:
  PlainTextCell cell_;
  std::size_t caret_ = 0;
};

// Wraps a PlainTextCell the same way PlainCountBox does. name() returns a copy, as the base's
// override signature requires.
class PlainWrongCountLabel : public WrongCountLabel {
 public:
  explicit PlainWrongCountLabel(std::u16string name, std::u16string text = {})
      : cell_(std::move(name), std::move(text)) {}
  std::u16string text() const override { return cell_.text(); }
  void setText(std::u16string_view text) override { cell_.setText(text); }
  std::u16string name() const override { return cell_.name(); }

 private:
  PlainTextCell cell_;
};

// Owns every cell and the ScoreSheet that holds pointers to them. Copying is deleted because a
// copy's sheet_ would still point at the first sheet's cells.
class PlainSheet {
 public:
  explicit PlainSheet(char16_t decimalSeparator = u'.');
  PlainSheet(const PlainSheet&) = delete;
  PlainSheet& operator=(const PlainSheet&) = delete;

  ScoreSheet& sheet() { return sheet_; }
  PlainTextCell& task() { return task_; }
  PlainCountBox& count(std::size_t row) { return counts_[row]; }
  PlainWrongCountLabel& wrongCount(std::size_t row) { return wrongCounts_[row]; }
  PlainTextCell& sectionScore(std::size_t section) { return sectionScores_[section]; }
  PlainTextCell& total() { return total_; }

 private:
  PlainTextCell task_;
  std::array<PlainCountBox, kRowCount> counts_;
  std::array<PlainWrongCountLabel, kRowCount> wrongCounts_;
  std::array<PlainTextCell, kSectionCount> sectionScores_;
  PlainTextCell total_;
  // Must stay declared after the cells, because its initialiser reads their addresses.
  ScoreSheet sheet_;
};

}  // namespace cet6
