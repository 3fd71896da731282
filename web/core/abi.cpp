// The score calculation as the web page calls it: a C ABI over the
// calculator's session (calc/session), as the window drives it. Text goes in as
// UTF-8 through the input buffer; every answer is UTF-8 JSON in the output
// buffer (see web/README.md for the calls and the JSON).
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/count_rules.h"
#include "calc/papers.h"
#include "calc/report.h"
#include "calc/result.h"
#include "calc/score_sheet.h"
#include "calc/session.h"
#include "calc/sheet_history.h"
#include "web/core/json.h"

#define CET_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

using namespace cet;

// ---- The sheets -------------------------------------------------------------

struct Calculator {
  Session session{*allPapers().front()};
  std::string input;
  Json json;

  const ScoreSheet& sheet() const { return session.sheet(); }
};

Calculator& calculator() {
  static Calculator instance;
  return instance;
}

std::u16string inputText(std::size_t length) {
  std::string& input = calculator().input;
  return fromUtf8(std::string_view(input).substr(0, length));
}

bool validRow(std::size_t row) { return row < calculator().sheet().paper().rows.size(); }

std::size_t paperIndex(const Paper& paper) {
  const auto papers = allPapers();
  std::size_t index = 0;
  while (index < papers.size() && papers[index] != &paper) ++index;
  return index;
}

std::string_view outcomeName(Entry::Outcome outcome) {
  switch (outcome) {
    case Entry::Outcome::Free:
      return "free";
    case Entry::Outcome::Taken:
      return "taken";
    case Entry::Outcome::Clamped:
      return "clamped";
    case Entry::Outcome::Refused:
      return "refused";
    case Entry::Outcome::NotANumber:
      return "notANumber";
  }
  return "";
}

std::string_view standingName(Standing standing) {
  switch (standing) {
    case Standing::NoLine:
      return "none";
    case Standing::Reached:
      return "reached";
    case Standing::Uncertain:
      return "uncertain";
    case Standing::Short:
      return "short";
  }
  return "";
}

// The shown sheet: its texts, each row's limit under the task in force, the
// report and its copied text, what undo and redo would do, and the entry
// just made, if any.
const char* answer(const Entry* entry = nullptr, std::size_t row = 0) {
  Calculator& c = calculator();
  const ScoreSheet& sheet = c.sheet();
  const SheetState& state = sheet.state();
  Json& j = c.json;
  j.clear();
  j.open('{').key("paper").number(static_cast<double>(paperIndex(sheet.paper())));
  j.key("task").string(state.task);
  j.key("taskForm");
  if (const auto form = sheet.taskForm()) {
    j.number(static_cast<double>(*form));
  } else {
    j.null();
  }
  j.key("counts").open('[');
  for (const auto& count : state.counts) j.string(count);
  j.close(']').key("wrong").open('[');
  for (const auto& wrong : state.wrongCounts) j.string(wrong);
  j.close(']').key("maxima").open('[');
  for (std::size_t r = 0; r < state.counts.size(); ++r) {
    if (const auto limit = sheet.limitFor(r)) {
      j.number(limit->maximum);
    } else {
      j.null();
    }
  }
  j.close(']').key("scores").open('[');
  for (const auto& score : state.sectionScores) j.string(score);
  j.close(']').key("total").string(state.total);

  const Report report = reportOf(resultOf(sheet), sheet.decimalSeparator());
  j.key("report").open('{').key("heading").string(report.heading);
  j.key("sections").open('[');
  for (const ReportSection& section : report.sections) {
    j.open('{').key("name").string(section.name).key("score").string(section.score);
    j.key("rows").open('[');
    for (const ReportRow& shownRow : section.rows) {
      j.open('{').key("title").string(shownRow.title).key("counts").string(shownRow.counts);
      j.close('}');
    }
    j.close(']').close('}');
  }
  j.close(']');
  for (const auto& [key, figure] :
       {std::pair{"combined", &report.combined}, std::pair{"range", &report.range}}) {
    j.key(key);
    if (*figure) {
      j.open('{').key("name").string((*figure)->name).key("value").string((*figure)->value);
      j.key("caption").string((*figure)->caption()).close('}');
    } else {
      j.null();
    }
  }
  j.key("total").string(report.total).key("verdict").string(report.verdict);
  j.key("standing").string(standingName(report.standing));
  j.key("spoken").string(report.spoken).close('}');
  j.key("text").string(reportText(report));

  const SheetHistory& history = c.session.history();
  j.key("canUndo").boolean(history.canUndo()).key("undo").string(history.undoCaption());
  j.key("canRedo").boolean(history.canRedo()).key("redo").string(history.redoCaption());
  if (entry) {
    j.key("entry").open('{').key("row").number(static_cast<double>(row));
    j.key("outcome").string(outcomeName(entry->outcome)).key("hint").string(entry->hint);
    j.close('}');
  }
  j.close('}');
  return j.text().c_str();
}

// A count, or a wrong count, entered through the rules: typed text or a paste.
const char* enter(std::size_t row, const Entry& entry, bool wrong, bool paste) {
  if (entry.outcome != Entry::Outcome::Refused && entry.outcome != Entry::Outcome::NotANumber) {
    Session& session = calculator().session;
    if (wrong) {
      paste ? session.wrongPasted(row, entry.text) : session.wrongEdited(row, entry.text);
    } else {
      paste ? session.countPasted(row, entry.text) : session.countEdited(row, entry.text);
    }
  }
  return answer(&entry, row);
}

bool takesEntry(std::size_t row, bool wrong) {
  return validRow(row) && (!wrong || calculator().sheet().paper().takesWrongCount(row));
}

// The box holds the input's `length` bytes after an edit of the candidate's:
// its characters filtered as typing is, then taken, refused or clamped.
const char* typed(std::size_t row, std::size_t length, bool wrong) {
  if (!takesEntry(row, wrong)) return answer();
  std::u16string text;
  for (char16_t c : inputText(length)) {
    if (const char16_t passed = filterCountKey(c); passed && passed != kBackspace) text += passed;
  }
  return enter(row, calculator().sheet().typed(row, text), wrong, false);
}

// The input's `length` bytes were pasted (or dropped) into the box.
const char* pasted(std::size_t row, std::size_t length, bool wrong) {
  if (!takesEntry(row, wrong)) return answer();
  calculator().session.endTyping();  // even where the paste changes nothing
  return enter(row, calculator().sheet().pasted(row, inputText(length)), wrong, true);
}

}  // namespace

// The input buffer, at least `capacity` bytes: the page writes UTF-8 there.
CET_EXPORT(cet_input) char* cetInput(std::size_t capacity) {
  std::string& input = calculator().input;
  if (input.size() < capacity) input.resize(capacity);
  return input.data();
}

// The length in bytes of the last answer.
CET_EXPORT(cet_output_length) std::size_t cetOutputLength() {
  return calculator().json.text().size();
}

// Every paper as the page lays it out.
CET_EXPORT(cet_papers) const char* cetPapers() {
  Json& j = calculator().json;
  j.clear();
  j.open('[');
  for (const Paper* paper : allPapers()) {
    j.open('{').key("id").string(paper->id).key("name").string(paper->menuName);
    j.key("shortName").string(paper->shortName).key("title").string(paper->title);
    j.key("sections").open('[');
    for (const PaperSection& section : paper->sections) {
      j.open('{').key("name").string(section.name).key("rawMaximum").string(section.printedRaw);
      j.close('}');
    }
    j.close(']').key("rows").open('[');
    for (std::size_t row = 0; row < paper->rows.size(); ++row) {
      const PaperRow& paperRow = paper->rows[row];
      j.open('{').key("section").number(static_cast<double>(paper->sectionIndex(paperRow.section)));
      j.key("type").string(paperRow.form.questionType).key("title").string(paperRow.spokenTitle());
      j.key("maximum").number(paperRow.form.rule.maximum);
      j.key("points").number(paperRow.form.rule.pointsPerItem);
      j.key("selfEstimated").boolean(paperRow.selfEstimated);
      j.key("takesWrongCount").boolean(paper->takesWrongCount(row));
      j.key("followsTask").boolean(paperRow.followsTask).close('}');
    }
    j.close(']').key("tasks").open('[');
    for (const RowForm& form : paper->taskForms) {
      j.open('{').key("type").string(form.questionType).key("maximum").number(form.rule.maximum);
      j.key("points").number(form.rule.pointsPerItem).close('}');
    }
    j.close(']').key("verdictLine");
    if (paper->verdictLine) {
      j.number(*paper->verdictLine);
    } else {
      j.null();
    }
    j.key("selfEstimatedText").string(kSelfEstimatedText);
    j.key("keepsEntries").boolean(paper->keepsEntries);
    j.key("estimatesNote").string(estimatesNote(*paper, u'.')).close('}');
  }
  j.close(']');
  return j.text().c_str();
}

// Shows a paper's sheet, as it was when last shown; a step of the history
// when `recorded` is set (a switch by the candidate, not the page opening).
CET_EXPORT(cet_open) const char* cetOpen(std::size_t paper, int record) {
  const auto papers = allPapers();
  if (paper >= papers.size()) return answer();
  Session& session = calculator().session;
  if (record) {
    session.switchTo(*papers[paper]);
  } else {
    session.open(*papers[paper]);
  }
  return answer();
}

// The shown sheet, unchanged.
CET_EXPORT(cet_sheet) const char* cetSheet() { return answer(); }

// The count's box of `row` holds the input's `length` bytes after an edit of
// the candidate's (a key, a deletion, an input method's commit).
CET_EXPORT(cet_edit) const char* cetEdit(std::size_t row, std::size_t length) {
  return typed(row, length, false);
}

// The input's `length` bytes were pasted (or dropped) into the count's box.
CET_EXPORT(cet_paste) const char* cetPaste(std::size_t row, std::size_t length) {
  return pasted(row, length, false);
}

// The same into the box of the row's wrong count, where the row takes one:
// the count becomes the row's maximum less it.
CET_EXPORT(cet_edit_wrong) const char* cetEditWrong(std::size_t row, std::size_t length) {
  return typed(row, length, true);
}

CET_EXPORT(cet_paste_wrong) const char* cetPasteWrong(std::size_t row, std::size_t length) {
  return pasted(row, length, true);
}

// − or + on `row`.
CET_EXPORT(cet_step) const char* cetStep(std::size_t row, int up) {
  if (!validRow(row)) return answer();
  Session& session = calculator().session;
  up ? session.stepUp(row) : session.stepDown(row);
  return answer();
}

// A task form picked (the 2006 paper's integrated section).
CET_EXPORT(cet_pick_task) const char* cetPickTask(std::size_t form) {
  Session& session = calculator().session;
  const auto forms = session.paper().taskForms;
  if (form >= forms.size()) return answer();
  // Picking from the list first sets the task's text: one step with it.
  session.taskEdited(forms[form].questionType);
  session.taskPicked();
  return answer();
}

// 全部满分.
CET_EXPORT(cet_restore) const char* cetRestore() {
  calculator().session.restore();
  return answer();
}

CET_EXPORT(cet_undo) const char* cetUndo() {
  calculator().session.undo();
  return answer();
}

CET_EXPORT(cet_redo) const char* cetRedo() {
  calculator().session.redo();
  return answer();
}

// The focus left a box: its next edit is a step of its own.
CET_EXPORT(cet_end_typing) void cetEndTyping() { calculator().session.endTyping(); }

// What the shown sheet held at an earlier visit, a line each in the input:
// the task, then the counts. The task is picked where the paper has it, and
// the counts are entered as if typed; neither is a step of the history.
CET_EXPORT(cet_enter_kept) const char* cetEnterKept(std::size_t length) {
  std::vector<std::u16string> lines(1);
  for (char16_t c : inputText(length)) {
    if (c == u'\n') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  Session& session = calculator().session;
  session.enterKept(session.paper(), lines.front(), {lines.begin() + 1, lines.end()});
  return answer();
}
