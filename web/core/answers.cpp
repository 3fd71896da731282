/*
 * Writes the calculator's state as JSON for the web page: the papers, the shown sheet with its
 * report and undo history, and the key check. writePapers, writeSheet and writeAnswers each clear
 * the Json buffer and build one whole object through chained open, key and close calls, so the
 * buffer holds only the latest answer. A paper is referred to by its position in allPapers, and
 * each enum is written by a fixed lowercase name.
 */
#include "web/core/answers.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/answer_key.h"
#include "calc/papers.h"
#include "calc/report.h"

namespace cet {
namespace {

// Papers are compared by address. A paper missing from the list gives papers.size(), one past the
// last index.
std::size_t paperIndex(const Paper& paper) {
  const auto papers = allPapers();
  std::size_t index = 0;
  while (index < papers.size() && papers[index] != &paper) ++index;
  return index;
}

// These names are what the page reads after an edit. Refused and notANumber are the outcomes the
// abi layer does not pass on to the session.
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
  // An outcome outside the listed ones is written as an empty name.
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

// Any range of strings becomes a JSON array in its own order. It writes counts, wrong counts and
// section scores.
template <typename Texts>
void writeStrings(Json& j, const Texts& texts) {
  j.open('[');
  for (const auto& text : texts) j.string(text);
  j.close(']');
}

// The report is written as an object: its sections with their rows, then the combined and range
// figures, then total, verdict, standing and spoken text.
void writeReport(Json& j, const Report& report) {
  j.open('{').key("heading").string(report.heading).key("sections").open('[');
  for (const ReportSection& section : report.sections) {
    j.open('{').key("name").string(section.name).key("score").string(section.score);
    j.key("rows").open('[');
    for (const ReportRow& row : section.rows) {
      j.open('{').key("title").string(row.title).key("counts").string(row.counts).close('}');
    }
    j.close(']').close('}');
  }
  j.close(']');
  // The two optional figures share one shape: an object with name, value and caption when present,
  // or null.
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
}

std::string_view verdictName(ItemCheck::Verdict verdict) {
  switch (verdict) {
    case ItemCheck::Verdict::Right:
      return "right";
    case ItemCheck::Verdict::Wrong:
      return "wrong";
    case ItemCheck::Verdict::NotChecked:
      return "notChecked";
  }
  return "";
}

// kNoLetter becomes an empty string, so an item without a letter reads as "" and not as a
// character.
std::u16string letterText(char16_t letter) {
  return letter == kNoLetter ? std::u16string() : std::u16string(1, letter);
}

void writeProblems(Json& j, const Paper& paper, const std::vector<LetterProblem>& problems) {
  j.open('[');
  for (const LetterProblem& problem : problems) j.string(describe(problem, paper));
  j.close(']');
}

}  // namespace

// The page reads this once for the layout: shared words, the longest answer text, and for each
// paper its sections, its rows and task forms.
void writePapers(Json& j) {
  j.clear();
  j.open('{').key("totalName").string(kTotalName).key("scale").string(scaleName());
  j.key("rightWord").string(kRightWord).key("wrongWord").string(kWrongWord);
  j.key("markingBands").string(kMarkingBands);
  j.key("longestAnswerText").number(static_cast<double>(kLongestAnswerText));
  j.key("papers").open('[');
  for (const Paper* paper : allPapers()) {
    j.open('{').key("id").string(paper->id).key("name").string(paper->menuName);
    j.key("shortName").string(paper->shortName).key("sections").open('[');
    for (const PaperSection& section : paper->sections) j.string(section.name);
    j.close(']').key("rows").open('[');
    for (std::size_t row = 0; row < paper->rows.size(); ++row) {
      const PaperRow& paperRow = paper->rows[row];
      // A row's section is given as an index into the paper's sections array written just above.
      j.open('{').key("section").number(static_cast<double>(paper->sectionIndex(paperRow.section)));
      j.key("title").string(paperRow.spokenTitle());
      j.key("selfEstimated").boolean(paperRow.selfEstimated);
      j.key("takesWrongCount").boolean(paper->takesWrongCount(row));
      j.key("followsTask").boolean(paperRow.followsTask).close('}');
    }
    j.close(']').key("tasks").open('[');
    for (const RowForm& form : paper->taskForms) j.string(form.questionType);
    j.close(']').key("keyedItems").number(keyedItemCount(*paper));
    j.key("keepsEntries").boolean(paper->keepsEntries);
    j.key("smallPrint").string(smallPrint(*paper, u'.')).close('}');
  }
  j.close(']').close('}');
}

// entry and row are meaningful only together. Without an entry, the row is ignored.
void writeSheet(Json& j, const Session& session, const Entry* entry, std::size_t row) {
  const ScoreSheet& sheet = session.sheet();
  const SheetState& state = sheet.state();
  j.clear();
  j.open('{').key("paper").number(static_cast<double>(paperIndex(sheet.paper())));
  j.key("task").string(state.task).key("taskForm");
  // taskForm is null when the sheet has no form in force.
  if (const auto form = sheet.taskForm()) {
    j.number(static_cast<double>(*form));
  } else {
    j.null();
  }
  j.key("counts");
  writeStrings(j, state.counts);
  j.key("wrong");
  writeStrings(j, state.wrongCounts);
  // Each row's full marks under the task in force, as its line says them.
  j.key("lines").open('[');
  // Each count gets one element, so this array stays aligned with counts. A row that has no limit
  // under the current task gets null.
  for (std::size_t r = 0; r < state.counts.size(); ++r) {
    if (const auto limit = sheet.limitFor(r)) {
      j.string(fullMarksLine(*limit));
    } else {
      j.null();
    }
  }
  j.close(']').key("scores");
  writeStrings(j, state.sectionScores);
  j.key("total").string(state.total);
  // The report is built once and used for both the structured report and its plain text.
  const Report report = reportOf(session);
  j.key("report");
  writeReport(j, report);
  j.key("text").string(reportText(report));
  const SheetHistory& history = session.history();
  j.key("canUndo").boolean(history.canUndo()).key("undo").string(history.undoCaption());
  j.key("canRedo").boolean(history.canRedo()).key("redo").string(history.redoCaption());
  // The entry object appears only after an edit or paste, with the outcome and hint for the row
  // the caller gave.
  if (entry) {
    j.key("entry").open('{').key("row").number(static_cast<double>(row));
    j.key("outcome").string(outcomeName(entry->outcome)).key("hint").string(entry->hint);
    j.close('}');
  }
  j.close('}');
}

// Writes the key and the candidate's letters as the session holds them, each item's verdict, and
// each checked row with its wrong and missing items.
void writeAnswers(Json& j, const Session& session) {
  const Paper& paper = session.paper();
  const AnswerCheck& answers = session.answerCheck();
  j.clear();
  j.open('{').key("key").string(session.answerTexts().key);
  j.key("mine").string(session.answerTexts().mine).key("items").open('[');
  for (const ItemCheck& item : answers.check.items) {
    j.open('{').key("item").number(item.item).key("key").string(letterText(item.key));
    j.key("mine").string(letterText(item.answer));
    j.key("verdict").string(verdictName(item.verdict)).close('}');
  }
  j.close(']').key("rows").open('[');
  for (const RowCheck& row : answers.check.rows) {
    // A row without a keyed range writes first and last from a default ItemRange.
    const ItemRange items = keyedItems(paper, row.row).value_or(ItemRange{});
    j.open('{').key("row").number(static_cast<double>(row.row));
    j.key("first").number(items.first).key("last").number(items.last);
    j.key("title").string(paper.rows[row.row].spokenTitle()).key("count");
    // A row without a count writes null.
    if (row.count) {
      j.number(*row.count);
    } else {
      j.null();
    }
    j.key("wrong").open('[');
    for (int item : row.wrong) j.number(item);
    j.close(']').key("missing").open('[');
    for (int item : row.missing) j.number(item);
    j.close(']').key("line").string(rowCheckLine(paper, row)).close('}');
  }
  // Problems in the key and in the candidate's letters are described against the shown paper, as
  // sentences for the page.
  j.close(']').key("keyProblems");
  writeProblems(j, paper, answers.key.problems);
  j.key("mineProblems");
  writeProblems(j, paper, answers.mine.problems);
  j.close('}');
}

}  // namespace cet
