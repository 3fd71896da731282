/*
 * Marks one candidate's answers file against a key and formats the outcome as lines of a class
 * table. markAnswers splits the file into lines. A line opening with a self-estimated row's
 * section name gives that row's count; every other line joins the letters that readAnswers and
 * checkAgainstKey turn into counts. Only when no complaint arose are the counts entered into a
 * ScoreSheet and made into a Result, as the sheet would score them. The CSV header and lines list
 * the same columns in the same order.
 */
#include "calc/marking.h"

#include <algorithm>

#include "calc/number_text.h"
#include "calc/report.h"
#include "calc/score_sheet.h"

namespace cet {
namespace {

// A self-estimate line, "写作 12" or "翻译：9": the row it is for and its text
// after the name.
struct SelfEstimateLine {
  std::size_t row;
  std::u16string_view value;
};

// The first self-estimated row whose section name opens the line wins. Spaces, tabs and ASCII or
// full-width colons after the name are dropped, so "翻译：9" gives "9"; a line like "写作abc" still
// matches and then fails to parse.
std::optional<SelfEstimateLine> selfEstimateLine(const Paper& paper, std::u16string_view line) {
  for (std::size_t row = 0; row < paper.rows.size(); ++row) {
    if (!paper.rows[row].selfEstimated) continue;
    const std::u16string_view name =
        paper.sections[paper.sectionIndex(paper.rows[row].section)].name;
    if (!line.starts_with(name)) continue;
    std::u16string_view value = line.substr(name.size());
    while (!value.empty() && (value.front() == u' ' || value.front() == u':' ||
                              value.front() == u'：' || value.front() == u'\t'))
      value.remove_prefix(1);
    return SelfEstimateLine{row, value};
  }
  return std::nullopt;
}

std::u16string csvField(std::u16string_view text) {
  // Quoted only when it holds a comma, a quote or a line break, with inner quotes doubled: a"b
  // becomes "a""b".
  if (text.find_first_of(u",\"\n\r") == std::u16string_view::npos) return std::u16string(text);
  std::u16string quoted = u"\"";
  for (char16_t c : text) {
    if (c == u'"') quoted += u'"';
    quoted += c;
  }
  return quoted + u"\"";
}

}  // namespace

Marking markAnswers(const Paper& paper, const ItemLetterSheet& key, std::u16string_view file) {
  Marking marking;
  // The self-estimates are taken out of the letters: their digits are no item numbers.
  std::u16string letters;
  std::vector<std::u16string> counts(paper.rows.size());
  std::size_t start = 0;
  // Using <= also visits the empty piece after a trailing newline, and the only piece of an empty
  // file; it joins the letters as a bare line break.
  while (start <= file.size()) {
    const std::size_t end = std::min(file.find(u'\n', start), file.size());
    std::u16string_view line = file.substr(start, end - start);
    if (line.ends_with(u'\r')) line.remove_suffix(1);
    if (const auto estimate = selfEstimateLine(paper, line)) {
      const auto value = parseWholeNumber16(estimate->value);
      // An estimate outside 0..maximum is complained of rather than clamped.
      if (!value || *value < 0 || *value > paper.rows[estimate->row].form.rule.maximum) {
        marking.complaints.push_back(std::u16string(paper.rows[estimate->row].spokenTitle()) +
                                     u"读不出：" + std::u16string(line));
      } else {
        counts[estimate->row] = formatWholeNumber(*value);
      }
    } else {
      letters += line;
      letters += u'\n';
    }
    start = end + 1;
  }

  const ItemLetterSheet answers = readAnswers(paper, letters);
  for (const LetterProblem& problem : answers.problems) {
    marking.complaints.push_back(describe(problem, paper));
  }
  const KeyCheck check = checkAgainstKey(paper, key, answers);
  std::vector<int> notInKey, unanswered;
  // An item that a letter problem already names is not reported again as unanswered.
  const auto named = [&](int item) {
    return std::any_of(
        answers.problems.begin(), answers.problems.end(), [&](const LetterProblem& problem) {
          return std::find(problem.items.begin(), problem.items.end(), item) != problem.items.end();
        });
  };
  for (const RowCheck& row : check.rows) {
    for (int item : row.missing) {
      if (key.at(item) == kNoLetter) {
        notInKey.push_back(item);
      } else if (!named(item)) {
        unanswered.push_back(item);
      }
    }
    // Rows for which the check gives no count keep what they had: empty, or a self-estimate.
    if (row.count) counts[row.row] = formatWholeNumber(*row.count);
  }
  if (!notInKey.empty()) marking.complaints.push_back(itemsText(notInKey) + u"答案里没有");
  if (!unanswered.empty()) {
    marking.complaints.push_back(itemsText(unanswered) + u"没有读到考生的答案（空着的题写 -）");
  }
  // Any complaint leaves result and check unset.
  if (!marking.complaints.empty()) return marking;
  ScoreSheet sheet(paper);
  sheet.enterCounts(counts);
  // A self-estimate not given is no mark at all: its section and the total show none.
  for (std::size_t row = 0; row < paper.rows.size(); ++row) {
    if (paper.rows[row].selfEstimated && counts[row].empty()) {
      sheet.state().counts[row] = kNoScoreText;
      // The no-score text is written into the state directly, so its section is scored again here
      // to take it in.
      sheet.scoreSection(paper.rows[row].section);
    }
  }
  marking.result = resultOf(sheet);
  marking.check = check;
  return marking;
}

std::u16string markingCsvHeader(const Paper& paper) {
  std::u16string line = u"文件";
  for (const PaperRow& row : paper.rows) line += u"," + csvField(row.spokenTitle());
  for (const PaperSection& section : paper.sections) line += u"," + csvField(section.name);
  return line + u",总分,按每题分值的总分,结论";
}

std::u16string markingCsvLine(std::u16string_view fileName, const Result& result) {
  const auto known = [](const auto& value, auto format) {
    return value ? format(*value) : std::u16string(kNoScoreText);
  };
  const auto whole = [](std::int64_t value) { return formatWholeNumber(value); };
  std::u16string line = csvField(fileName);
  for (const RowResult& row : result.rows) line += u"," + known(row.right, whole);
  for (const auto& tenths : result.sectionTenths) {
    // Section scores are tenths written with a point whatever the locale: 125 gives "12.5".
    line += u"," + known(tenths, [](std::int32_t value) { return formatTenths(value, u'.'); });
  }
  line += u"," + known(result.total, whole) + u"," + known(result.perItemTotal, whole);
  const std::u16string verdict = verdictText(result);
  return line + u"," + (verdict.empty() ? std::u16string(kNoScoreText) : verdict);
}

}  // namespace cet
