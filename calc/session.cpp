/*
 * Keeps one ScoreSheet and one Answers entry for each paper of allPapers(), in the same order,
 * plus the index of the paper shown. Candidate events run on the shown sheet through recorded(),
 * which hands the paper and state from before and after the event to the single SheetHistory. Undo
 * and redo return such snapshots, and apply() loads them, switching paper when needed. Answer
 * texts and enterKept change sheets or checks without adding any history step.
 */
#include "calc/session.h"

#include "calc/number_text.h"
#include "calc/papers.h"

namespace cet {

// shown_ is still 0 when indexOf runs, so a `first` outside the list shows the list's first paper.
Session::Session(const Paper& first, char16_t decimalSeparator) {
  for (const Paper* paper : allPapers()) {
    sheets_.emplace_back(*paper, decimalSeparator);
    answers_.push_back({{}, checkAnswers(*paper, {})});
  }
  shown_ = indexOf(first);
}

// Papers match by address, not by value. A miss returns shown_, so callers that must refuse a
// foreign paper compare the found sheet's paper with it again.
std::size_t Session::indexOf(const Paper& paper) const {
  for (std::size_t index = 0; index < sheets_.size(); ++index) {
    if (&sheets_[index].paper() == &paper) return index;
  }
  return shown_;  // a paper outside the list is never shown
}

template <typename Event>
ChangedTexts Session::recorded(HistoryStep change, Event event) {
  const Shown before = now();
  ChangedTexts changes = event(shown());
  history_.record(change, before, now());
  return changes;
}

ChangedTexts Session::countEdited(std::size_t row, std::u16string_view text) {
  return recorded({HistoryStep::Kind::Edit, row},
                  [&](ScoreSheet& sheet) { return sheet.countEdited(row, text); });
}

ChangedTexts Session::wrongEdited(std::size_t row, std::u16string_view text) {
  return recorded({HistoryStep::Kind::WrongEdit, row},
                  [&](ScoreSheet& sheet) { return sheet.wrongEdited(row, text); });
}

Session::Pasted Session::paste(std::size_t row, Box box, std::u16string_view pasted,
                               std::u16string_view asIs) {
  // Ending the typing first keeps the paste from merging into a step typed just before it.
  history_.endTyping();
  Pasted result{sheet().pasted(row, pasted), ChangedTexts(paper().rows.size())};
  std::u16string_view text = result.entry.text;
  // Free takes the whole asIs text, and Taken and Clamped take the entry's text. Refused and
  // NotANumber return at once, with all-false changes and no step.
  switch (result.entry.outcome) {
    case Entry::Outcome::Free:
      text = asIs;
      break;
    case Entry::Outcome::Taken:
    case Entry::Outcome::Clamped:
      break;
    case Entry::Outcome::Refused:
    case Entry::Outcome::NotANumber:
      return result;
  }
  // A box given the text it holds raises no edit, as a typed one would not.
  const SheetState& state = sheet().state();
  if (text == (box == Box::Count ? state.counts[row] : state.wrongCounts[row])) return result;
  // Ending the typing again keeps the next keystroke in this box out of the paste's step.
  result.changes = box == Box::Count ? countEdited(row, text) : wrongEdited(row, text);
  history_.endTyping();
  return result;
}

ChangedTexts Session::stepUp(std::size_t row) {
  return recorded({HistoryStep::Kind::Spin, row},
                  [&](ScoreSheet& sheet) { return sheet.stepUp(row); });
}

ChangedTexts Session::stepDown(std::size_t row) {
  return recorded({HistoryStep::Kind::Spin, row},
                  [&](ScoreSheet& sheet) { return sheet.stepDown(row); });
}

ChangedTexts Session::step(std::size_t row, Box box, bool up) {
  // Count with up, or WrongCount with down, steps the count up; the other two pairs step it down.
  return up == (box == Box::Count) ? stepUp(row) : stepDown(row);
}

void Session::taskEdited(std::u16string_view text) {
  recorded({HistoryStep::Kind::TaskEdit}, [&](ScoreSheet& sheet) {
    sheet.taskEdited(text);
    return ChangedTexts(sheet.paper().rows.size());
  });
}

ChangedTexts Session::taskPicked() {
  return recorded({HistoryStep::Kind::TaskPick},
                  [](ScoreSheet& sheet) { return sheet.taskPicked(); });
}

ChangedTexts Session::pickTask(std::size_t form) {
  const auto forms = paper().taskForms;
  if (form >= forms.size()) return ChangedTexts(paper().rows.size());
  // Picking from the list first sets the task's text: one step with it.
  taskEdited(forms[form].questionType);
  return taskPicked();
}

ChangedTexts Session::restore() {
  return recorded({HistoryStep::Kind::Restore}, [](ScoreSheet& sheet) { return sheet.restore(); });
}

ChangedTexts Session::fillCounts(const KeyCheck& check) {
  // A check of another paper fills nothing. The copy starts from the shown counts, so rows without
  // a count keep their text.
  if (check.paper != &paper()) return ChangedTexts(paper().rows.size());
  std::vector<std::u16string> counts = sheet().state().counts;
  for (const RowCheck& row : check.rows) {
    if (row.count) counts[row.row] = formatWholeNumber(*row.count);
  }
  return recorded({HistoryStep::Kind::KeyCheck},
                  [&](ScoreSheet& sheet) { return sheet.enterCounts(counts); });
}

const AnswerTexts& Session::answerTextsOf(const Paper& paper) const {
  return answers_[indexOf(paper)].texts;
}

void Session::setAnswerTexts(const Paper& paper, AnswerTexts texts) {
  const std::size_t index = indexOf(paper);
  Answers& answers = answers_[index];
  // The address check refuses a paper outside the list, which indexOf would map to the shown one.
  // Equal texts change nothing, not even the check.
  if (&sheets_[index].paper() != &paper || answers.texts == texts) return;
  // A letter typed reads the letters again, not a long key pasted before them.
  AnswerCheck& check = answers.check;
  if (texts.key != answers.texts.key) check.key = readKey(paper, texts.key);
  if (texts.mine != answers.texts.mine) check.mine = readAnswers(paper, texts.mine);
  check.check = checkAgainstKey(paper, check.key, check.mine);
  answers.texts = std::move(texts);
}

bool Session::switchTo(const Paper& paper) {
  const std::size_t index = indexOf(paper);
  if (index == shown_ || &sheets_[index].paper() != &paper) return false;
  const Shown before = now();
  shown_ = index;
  history_.record({HistoryStep::Kind::Switch}, before, now());
  return true;
}

std::optional<Session::Applied> Session::apply(const std::optional<Shown>& shown) {
  if (!shown) return std::nullopt;
  const std::size_t index = indexOf(*shown->paper);
  const bool paperChanged = index != shown_;
  shown_ = index;
  // `this->` is needed because the parameter `shown` hides the member shown(). shown_ is set
  // first, so shown() returns the sheet of the step's paper, which then loads the step's state.
  return Applied{paperChanged, this->shown().load(shown->state)};
}

std::optional<Session::Applied> Session::undo() { return apply(history_.undo()); }

std::optional<Session::Applied> Session::redo() { return apply(history_.redo()); }

ChangedTexts Session::enterKept(const Paper& paper, std::u16string_view task,
                                const std::vector<std::u16string>& counts) {
  // Works on the given paper's sheet, shown or not, and records nothing. The task is set and
  // picked before the counts go in, and a foreign paper gets an empty change set with no rows.
  ScoreSheet& sheet = sheets_[indexOf(paper)];
  if (&sheet.paper() != &paper) return ChangedTexts(0);
  if (!paper.taskForms.empty()) {
    sheet.taskEdited(task);
    sheet.taskPicked();
  }
  return sheet.enterCounts(counts);
}

}  // namespace cet
