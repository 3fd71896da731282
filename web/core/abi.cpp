// The score calculation as the web page calls it: a C ABI over the
// calculator's session (calc/session), as the window drives it. Text goes in as
// UTF-8 through the input buffer; every answer is UTF-8 JSON in the output
// buffer (see web/README.md for the calls and the JSON).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calc/count_rules.h"
#include "calc/kept_entries.h"
#include "calc/papers.h"
#include "calc/session.h"
#include "web/core/answers.h"
#include "web/core/json.h"

#define CET_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

using namespace cet;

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

// The shown sheet, with the entry just made in `row`, if any.
const char* answer(const Entry* entry = nullptr, std::size_t row = 0) {
  Calculator& c = calculator();
  writeSheet(c.json, c.session, entry, row);
  return c.json.text().c_str();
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

// Every paper as the page lays it out, with what the total and its scale
// are called.
CET_EXPORT(cet_papers) const char* cetPapers() {
  writePapers(calculator().json);
  return calculator().json.text().c_str();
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

// Puts back the kept text in the input (calc/kept_entries) and shows the
// paper shown last; answers what could not be used, and whether the text is
// a newer version's, which the page then leaves as it is.
CET_EXPORT(cet_restore_kept) const char* cetRestoreKept(std::size_t length) {
  Calculator& c = calculator();
  const KeptRead read = restoreKept(c.session, inputText(length));
  static constexpr std::string_view kKinds[] = {"unreadable", "newer", "unknownPaper",
                                                "unreadableCounts", "countsOutside"};
  Json& j = c.json;
  j.clear();
  j.open('{').key("newer").boolean(read.newer).key("problems").open('[');
  for (const KeptProblem& problem : read.problems) {
    j.open('{').key("kind").string(kKinds[static_cast<std::size_t>(problem.kind)]);
    j.key("paper").string(problem.paper).close('}');
  }
  j.close(']').close('}');
  return j.text().c_str();
}

// What the session keeps for the next visit, as a JSON string.
CET_EXPORT(cet_kept) const char* cetKept() {
  Json& j = calculator().json;
  j.clear();
  j.string(keptText(calculator().session));
  return j.text().c_str();
}
