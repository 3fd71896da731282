// The calculator as a whole, whichever face shows it: a sheet for every
// paper, the paper shown, and the one history of everything shown. The
// window and the web page pass the candidate's events here and show what
// changed; neither keeps sheets, switching or steps of its own.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/answer_key.h"
#include "calc/paper.h"
#include "calc/score_sheet.h"
#include "calc/sheet_history.h"

namespace cet {

// A row's two boxes: its count's, and on rows that take one, its wrong count's.
enum class Box { Count, WrongCount };

class Session {
 public:
  // Every paper of the paper list at full marks, `first` shown.
  explicit Session(const Paper& first, char16_t decimalSeparator = u'.');

  const Paper& paper() const { return sheet().paper(); }
  const ScoreSheet& sheet() const { return sheets_[shown_]; }
  const ScoreSheet& sheetOf(const Paper& paper) const { return sheets_[indexOf(paper)]; }
  const SheetHistory& history() const { return history_; }

  // The candidate's events on the shown sheet, each a step of the history;
  // typing into one box (or the task's field) stays one step until the
  // typing ends. Each answers which shown texts changed.
  ChangedTexts countEdited(std::size_t row, std::u16string_view text);
  ChangedTexts wrongEdited(std::size_t row, std::u16string_view text);
  // A paste (or a drop) of `pasted` into a row's box. The sheet's paste rule
  // decides what the box holds; where no rule applies, it holds `asIs`, the
  // box's text with the paste put in. Whatever the rule decides, the paste
  // ends the typing, before and after: it is a step of its own, and undo
  // takes back what it put in and nothing more.
  struct Pasted {
    Entry entry;  // what the box shows, and the hint beside it
    ChangedTexts changes;
  };
  Pasted paste(std::size_t row, Box box, std::u16string_view pasted, std::u16string_view asIs);
  ChangedTexts stepUp(std::size_t row);
  ChangedTexts stepDown(std::size_t row);
  // Up or down on a row's box, by key, arrow or wheel: on the wrong count's
  // box up is one wrong more, so one right fewer.
  ChangedTexts step(std::size_t row, Box box, bool up);
  void taskEdited(std::u16string_view text);
  ChangedTexts taskPicked();
  // A form picked from the task's list: its name put in and picked, one step.
  ChangedTexts pickTask(std::size_t form);
  ChangedTexts restore();
  // 对答案: the counts a check of the shown paper knows, entered as one step;
  // rows it could not count keep theirs.
  ChangedTexts fillCounts(const KeyCheck& check);

  // The key and the candidate's letters a paper was last given, and what
  // they check to. Giving them is no step of the history: filling the counts
  // from them is.
  const AnswerTexts& answerTexts() const { return answers_[shown_].texts; }
  const AnswerCheck& answerCheck() const { return answers_[shown_].check; }
  const AnswerTexts& answerTextsOf(const Paper& paper) const;
  void setAnswerTexts(const Paper& paper, AnswerTexts texts);
  // Shows another paper as it was when last shown; a step, unless it is the
  // paper shown already. Whether the paper changed.
  bool switchTo(const Paper& paper);
  // Shows a paper as a face opens on it, kept entries put back: no step.
  void open(const Paper& paper) { shown_ = indexOf(paper); }
  // The next edit is a step of its own: the focus left the box.
  void endTyping() { history_.endTyping(); }

  // Back before the last step, or forth again, perhaps on another paper
  // (shown then as the step left it): what the shown sheet changed, or
  // nothing when there is no step. After a switch back every text may differ
  // from the face's: `paperChanged` says to show the sheet whole.
  struct Applied {
    bool paperChanged = false;
    ChangedTexts changes;
  };
  std::optional<Applied> undo();
  std::optional<Applied> redo();

  // Puts back what a paper held at an earlier visit: its task picked, where
  // the paper has a task box, and its counts entered as if typed. No step.
  ChangedTexts enterKept(const Paper& paper, std::u16string_view task,
                         const std::vector<std::u16string>& counts);

 private:
  std::size_t indexOf(const Paper& paper) const;
  ScoreSheet& shown() { return sheets_[shown_]; }
  Shown now() const { return {&paper(), sheet().state()}; }
  // Runs an event of the shown sheet and records it as one step.
  template <typename Event>
  ChangedTexts recorded(HistoryStep change, Event event);
  std::optional<Applied> apply(const std::optional<Shown>& shown);

  struct Answers {
    AnswerTexts texts;
    AnswerCheck check;
  };
  std::vector<ScoreSheet> sheets_;  // in the paper list's order
  std::vector<Answers> answers_;    // the same
  std::size_t shown_ = 0;
  SheetHistory history_;
};

}  // namespace cet
