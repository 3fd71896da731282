// The score calculation as the web page calls it: a C ABI over the
// calculator's session (calc/session), as the window drives it. Text goes in as
// UTF-8 through the input buffer; every answer is UTF-8 JSON in the output
// buffer (see web/README.md for the calls and the JSON).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/answer_key.h"
#include "calc/count_rules.h"
#include "calc/earlier_kept.h"
#include "calc/kept_entries.h"
#include "calc/papers.h"
#include "calc/session.h"
#include "web/core/answers.h"
#include "web/core/json.h"

#if defined(__wasm__)
#define CET_EXPORT(name) extern "C" __attribute__((export_name(#name)))
#else  // built natively for the fuzzer, which calls them as C functions
#define CET_EXPORT(name) extern "C"
#endif

namespace {

using namespace cet;

struct Calculator {
  Session session{firstRunPaper()};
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

Box boxOf(bool wrong) { return wrong ? Box::WrongCount : Box::Count; }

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
  const Entry entry = calculator().sheet().typed(row, text);
  if (entry.outcome != Entry::Outcome::Refused && entry.outcome != Entry::Outcome::NotANumber) {
    Session& session = calculator().session;
    wrong ? session.wrongEdited(row, entry.text) : session.countEdited(row, entry.text);
  }
  return answer(&entry, row);
}

// The input's `length` bytes were pasted (or dropped) into the box, which
// takes them whole where no rule applies.
const char* pasted(std::size_t row, std::size_t length, bool wrong) {
  if (!takesEntry(row, wrong)) return answer();
  const std::u16string text = inputText(length);
  const Entry entry = calculator().session.paste(row, boxOf(wrong), text, text).entry;
  return answer(&entry, row);
}

// The shown paper's key check, after the key or the candidate's letters
// were given the input's `length` bytes; a paper without a key check takes
// neither.
const char* answers(std::optional<std::u16string> key = {},
                    std::optional<std::u16string> mine = {}) {
  Calculator& c = calculator();
  const Paper& paper = c.session.paper();
  if (keyedItemCount(paper) > 0 && (key || mine)) {
    AnswerTexts texts = c.session.answerTexts();
    if (key) texts.key = std::move(*key);
    if (mine) texts.mine = std::move(*mine);
    c.session.setAnswerTexts(paper, std::move(texts));
  }
  writeAnswers(c.json, c.session);
  return c.json.text().c_str();
}

// What a reading of kept entries could not use, for the page to say.
const char* keptAnswer(const KeptRead& read) {
  static constexpr std::string_view kKinds[] = {"unreadable", "newer", "unknownPaper",
                                                "unreadableCounts", "countsOutside"};
  Json& j = calculator().json;
  j.clear();
  j.open('{').key("newer").boolean(read.newer).key("problems").open('[');
  for (const KeptProblem& problem : read.problems) {
    j.open('{').key("kind").string(kKinds[static_cast<std::size_t>(problem.kind)]);
    j.key("paper").string(problem.paper).close('}');
  }
  j.close(']').close('}');
  return j.text().c_str();
}

// A JSON string's text, or a value's own spelling: a count kept as 7, "7",
// 7.5 or null is handed on as it stands for the reading to judge.
std::u16string valueText(const JsonValue* value) {
  if (!value) return {};
  if (value->kind == JsonValue::Kind::Array || value->kind == JsonValue::Kind::Object) {
    return u"\uFFFD";
  }
  return value->text;
}

// The earlier page's store: {"paper": id, "sheets": {id: {"task": text,
// "counts": [...]}}}, as that page wrote it.
EarlierEntries earlierEntriesOf(const JsonValue& store) {
  EarlierEntries earlier;
  if (const JsonValue* paper = store.member(u"paper")) earlier.paperShown = valueText(paper);
  const JsonValue* sheets = store.member(u"sheets");
  if (!sheets) return earlier;
  for (std::size_t i = 0; sheets->kind == JsonValue::Kind::Object && i < sheets->items.size();
       ++i) {
    const JsonValue& kept = sheets->items[i];
    EarlierEntries::Sheet sheet{sheets->names[i]};
    if (const JsonValue* task = kept.member(u"task")) sheet.task = valueText(task);
    if (const JsonValue* counts = kept.member(u"counts")) {
      for (const JsonValue& count : counts->items)
        sheet.countsInRowOrder.push_back(valueText(&count));
    }
    earlier.sheets.push_back(std::move(sheet));
  }
  return earlier;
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

// − or + (or an arrow key) on `row`'s box: its wrong count's where `wrong`
// is set, on which + is a wrong more.
CET_EXPORT(cet_step) const char* cetStep(std::size_t row, int up, int wrong) {
  if (!takesEntry(row, wrong != 0)) return answer();
  calculator().session.step(row, boxOf(wrong != 0), up != 0);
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

// Puts back the kept text in the input (calc/kept_entries) and shows the
// paper shown last; answers what could not be used, and whether the text is
// a newer version's, which the page then leaves as it is.
CET_EXPORT(cet_restore_kept) const char* cetRestoreKept(std::size_t length) {
  return keptAnswer(restoreKept(calculator().session, inputText(length)));
}

// The same for the store of an earlier page, its JSON in the input as it was
// kept; what is not JSON at all reads as an unreadable kept text.
CET_EXPORT(cet_restore_earlier) const char* cetRestoreEarlier(std::size_t length) {
  Calculator& c = calculator();
  const std::optional<JsonValue> store = readJson(std::string_view(c.input).substr(0, length));
  const std::u16string text = store ? keptTextOf(earlierEntriesOf(*store)) : u"?";
  return keptAnswer(restoreKept(c.session, text));
}

// 对答案: the key as pasted into the shown paper's key field, and the
// candidate's letters as typed into theirs. Neither is a step of the history.
CET_EXPORT(cet_set_key) const char* cetSetKey(std::size_t length) {
  return answers(inputText(length));
}

CET_EXPORT(cet_set_mine) const char* cetSetMine(std::size_t length) {
  return answers(std::nullopt, inputText(length));
}

// The shown paper's key check as it stands.
CET_EXPORT(cet_answers) const char* cetAnswers() { return answers(); }

// What the page says of a paste of `length` characters past
// `longestAnswerText`, which it refuses before the field takes it.
CET_EXPORT(cet_answer_text_too_long) const char* cetAnswerTextTooLong(std::size_t length) {
  Json& j = calculator().json;
  j.clear();
  j.string(answerTextTooLong(length));
  return j.text().c_str();
}

// 填入: every row the check counts takes its count, as one step.
CET_EXPORT(cet_fill) const char* cetFill() {
  Session& session = calculator().session;
  session.fillCounts(session.answerCheck().check);
  return answer();
}

// What the session keeps for the next visit, as a JSON string.
CET_EXPORT(cet_kept) const char* cetKept() {
  Json& j = calculator().json;
  j.clear();
  j.string(keptText(calculator().session));
  return j.text().c_str();
}
