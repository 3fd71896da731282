// A paper's sheet: its state as values, and the events of its rows, its task
// box and its restore button as operations on it. Each operation runs the
// calculator's steps in their order and reports which shown texts changed.
//
// A count written by an operation that differs from the one held is handled
// as a change of that row before the write returns, as a count box does: the
// count is normalised, its wrong count written and its section rescored. So a
// typed digit that the clamp rewrites rescores its section twice, once nested.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/count_rules.h"
#include "calc/paper.h"
#include "calc/sheet_state.h"

namespace cet {

// What a row's box does with text about to enter it: a typed edit (the box's
// text as the key would leave it) or a paste (the pasted text alone).
struct Entry {
  enum class Outcome {
    Free,        // no rule applies to the row: the box takes the text as it is
    Taken,       // the box holds `text`
    Clamped,     // the box holds `text`, which says the maximum: the hint shows
    Refused,     // the box keeps its count; the hint says the maximum
    NotANumber,  // a paste with no number or more than one: the box keeps its count
  };
  Outcome outcome = Outcome::Free;
  std::u16string text;
  std::u16string hint;  // what to show by the box; empty: nothing
};

class ScoreSheet {
 public:
  // At full marks, under the first task form where the paper has a task box.
  // Section texts are written and read with the user's decimal separator.
  explicit ScoreSheet(const Paper& paper, char16_t decimalSeparator = u'.');

  const Paper& paper() const { return *paper_; }
  char16_t decimalSeparator() const { return decimalSeparator_; }
  const SheetState& state() const { return state_; }
  // Written directly, nothing is recomputed: for putting back a sheet that
  // was kept, and for tests that set up a sheet the events cannot reach.
  SheetState& state() { return state_; }

  // The form the task box names, compared exactly with each form's question
  // type in order; nothing when it names none.
  std::optional<std::size_t> taskForm() const;
  // How a row is counted now; nothing for the task's row while no task applies.
  std::optional<CountRule> ruleFor(std::size_t row) const;
  std::optional<CountLimit> limitFor(std::size_t row) const;

  // Whether a typed edit that would leave `text` in the row's box goes in.
  // Today's papers refuse a count past the row's maximum; the original
  // clamps it, saying so.
  Entry typed(std::size_t row, std::u16string_view text) const;
  // What a paste of `pasted` into the row's box leaves there: the one whole
  // number it holds, clamped to the row, in place of the count.
  Entry pasted(std::size_t row, std::u16string_view pasted) const;

  // A count box's text was edited to `text`: normalise it against the row's
  // rule in force, then rescore the row's section. The task's row under no
  // task keeps the text as it is.
  ChangedTexts countEdited(std::size_t row, std::u16string_view text);
  // The wrong count's box was edited to `text` (digits, as typing leaves
  // them; empty reads 0): the count becomes the row's maximum less it, and
  // is handled as an edit of the count. Entries into the wrong count's box
  // follow typed() and pasted(), whose limit is the same maximum.
  ChangedTexts wrongEdited(std::size_t row, std::u16string_view text);
  // A spinner arrow: step the count within its rule, write it back, rescore.
  ChangedTexts stepUp(std::size_t row);
  ChangedTexts stepDown(std::size_t row);
  // Text typed into the task box: kept, and read when a row next needs it.
  void taskEdited(std::u16string_view text) { state_.task = text; }
  // A task picked from the list: its row goes to the task's maximum.
  ChangedTexts taskPicked();
  // Back to full marks, section by section, the total last. Keeps the task;
  // under no task the task's row keeps its count.
  ChangedTexts restore();

  // Shows a state this sheet showed before (the same paper's, kept while
  // another paper was shown, or before an undone step) exactly as it was.
  ChangedTexts load(const SheetState& kept);
  // Counts kept from an earlier run, each entered as an edit of its row, so
  // that it is normalised and scored as if typed.
  ChangedTexts enterCounts(const std::vector<std::u16string>& counts);

  // Recomputes one section from its rows, shows it and updates the total. A
  // row that holds anything but a count within its rule scores nothing: the
  // section and the total then show kNoScoreText. While no task applies, the
  // task's section is scored from a raw score of 0 without reading its rows.
  ChangedTexts scoreSection(Section section);
  // The total of the four shown section texts, or kNoScoreText when one of
  // them is not a number or the sum does not fit 16 bits.
  ChangedTexts updateTotal();

  // A section's raw score from its rows' counts; nothing when a row holds
  // anything but a count within its rule. The task's section while no task
  // applies scores 0.
  std::optional<double> rawScore(std::size_t section) const;

 private:
  template <typename Operation>
  ChangedTexts record(Operation operation);
  void writeCount(std::size_t row, std::u16string_view text);
  void writeWrongCount(std::size_t row, std::u16string_view text);
  void writeSectionScore(std::size_t section, std::u16string_view text);
  void writeTotal(std::u16string_view text);
  void countChanged(std::size_t row);
  template <typename Step>
  void stepCount(std::size_t row, Step step);
  void scoreSectionAt(std::size_t section);
  void scoreSectionOf(std::size_t row) {
    scoreSectionAt(paper_->sectionIndex(paper_->rows[row].section));
  }
  void recomputeTotal();

  const Paper* paper_;
  char16_t decimalSeparator_;
  SheetState state_;
  ChangedTexts changes_;
};

}  // namespace cet
