/*
 * keptText writes the session's entries after a format line and the shown paper's line, one line
 * per value, each under its paper's id and a row id or one of the words task, key and mine.
 * restoreKept reads such a text back: it checks the format line, then gathers each named paper's
 * values on top of what the session already holds, and hands them over with one enterKept and one
 * setAnswerTexts call per paper. The last-named paper is opened at the end. Faults become
 * KeptProblems rather than stopping the read, except a bad or newer format line.
 */
#include "calc/kept_entries.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>

#include "calc/number_text.h"
#include "calc/papers.h"
#include "calc/session.h"

namespace cet {
namespace {

constexpr std::u16string_view kFormatWord = u"format";
constexpr std::u16string_view kPaperWord = u"paper";
constexpr std::u16string_view kTaskWord = u"task";
constexpr std::u16string_view kKeyWord = u"key";
constexpr std::u16string_view kMineWord = u"mine";

// From format 4 every value is escaped, so that a pasted key keeps its lines
// and a line of the text is always one entry: "\\" for a backslash, "\n"
// and "\r" for line breaks.
std::u16string escaped(std::u16string_view value) {
  // The backslash is doubled as well, so unescaping is unambiguous: a value holding a backslash
  // and an n comes back as those two characters, not as a line break.
  std::u16string out;
  out.reserve(value.size());
  for (char16_t c : value) {
    if (c == u'\\') {
      out += u"\\\\";
    } else if (c == u'\n') {
      out += u"\\n";
    } else if (c == u'\r') {
      out += u"\\r";
    } else {
      out += c;
    }
  }
  return out;
}

std::u16string unescaped(std::u16string_view value) {
  std::u16string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A backslash last in the value is kept as it is; any other escaped character stands for
    // itself, so "\x" gives "x".
    if (value[i] != u'\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    const char16_t next = value[++i];
    out += next == u'n' ? u'\n' : next == u'r' ? u'\r' : next;
  }
  return out;
}

std::u16string ascii(std::string_view text) { return {text.begin(), text.end()}; }

std::string narrow(std::u16string_view text) {
  std::string out;
  // Characters outside ASCII become '?', since a problem's paper field is a narrow string.
  for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

// The first word of `line` and what follows the space after it.
std::pair<std::u16string_view, std::u16string_view> firstWord(std::u16string_view line) {
  // Splits at the first space only, so a value may hold spaces: "cet6 task 选词 填空" gives "cet6" and
  // "task 选词 填空". A line without a space is all word, with nothing after it.
  const std::size_t space = line.find(u' ');
  if (space == std::u16string_view::npos) return {line, {}};
  return {line.substr(0, space), line.substr(space + 1)};
}

const Paper* paperNamed(std::u16string_view id) {
  for (const Paper* paper : allPapers()) {
    if (ascii(paper->id) == id) return paper;
  }
  return nullptr;
}

std::optional<std::size_t> rowNamed(const Paper& paper, std::u16string_view id) {
  for (std::size_t row = 0; row < paper.rows.size(); ++row) {
    if (ascii(paper.rowId(row)) == id) return row;
  }
  return std::nullopt;
}

// One paper's kept entries as they are read: its counts start at what the
// session holds, and each kept row replaces its own.
struct PaperEntries {
  std::u16string task;
  AnswerTexts answers;
  std::vector<std::u16string> counts;
  bool unreadable = false;
  bool outside = false;
};

}  // namespace

KeptRead restoreKept(Session& session, std::u16string_view text) {
  KeptRead read;
  std::vector<std::u16string_view> lines;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find(u'\n', start);
    if (end == std::u16string_view::npos) end = text.size();
    std::u16string_view line = text.substr(start, end - start);
    // A trailing \r is dropped so texts with CRLF line ends read the same; blank lines are
    // skipped.
    if (!line.empty() && line.back() == u'\r') line.remove_suffix(1);
    if (!line.empty()) lines.push_back(line);
    start = end + 1;
  }
  // A text with no lines is no problem: nothing is read and the session is left as it was.
  if (lines.empty()) return read;
  const auto [word, number] = firstWord(lines.front());
  const auto format = parseWholeNumber16(number);
  // "format 0", "format x" and a first line of anything else are Unreadable, and nothing after
  // that line is read.
  if (word != kFormatWord || !format || *format < 1) {
    read.problems.push_back({KeptProblem::Kind::Unreadable, {}});
    return read;
  }
  if (*format > kKeptFormat) {
    read.newer = true;
    read.problems.push_back({KeptProblem::Kind::Newer, {}});
    return read;
  }

  // Formats 1 to 3 kept their values as they stood.
  const bool escapedValues = *format >= 4;
  const Paper* shownLast = nullptr;
  std::map<const Paper*, PaperEntries> entries;
  std::vector<std::u16string> unknown;
  // Each unknown id is reported once, however many lines name it.
  const auto unknownPaper = [&](std::u16string_view id) {
    if (std::find(unknown.begin(), unknown.end(), id) != unknown.end()) return;
    unknown.emplace_back(id);
    read.problems.push_back({KeptProblem::Kind::UnknownPaper, narrow(id)});
  };
  for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
    const auto [first, rest] = firstWord(*line);
    if (first == kPaperWord) {
      // The last paper line wins, even when it names no known paper; in that case no paper is
      // opened at the end.
      shownLast = paperNamed(rest);
      if (!shownLast) unknownPaper(rest);
      continue;
    }
    const Paper* paper = paperNamed(first);
    if (!paper) {
      unknownPaper(first);
      continue;
    }
    // Lines for a paper that keeps no entries are skipped without a problem.
    if (!paper->keepsEntries) continue;
    const auto [row, keptValue] = firstWord(rest);
    const std::u16string value = escapedValues ? unescaped(keptValue) : std::u16string(keptValue);
    auto [kept, added] = entries.try_emplace(paper);
    // Seeded from the session on the paper's first line, so rows, task and answers that the text
    // leaves out keep what the session holds.
    if (added) {
      const SheetState& state = session.sheetOf(*paper).state();
      kept->second.task = state.task;
      kept->second.counts = state.counts;
      kept->second.answers = session.answerTextsOf(*paper);
    }
    PaperEntries& sheet = kept->second;
    if (row == kTaskWord) {
      sheet.task = value;
    } else if (row == kKeyWord) {
      sheet.answers.key = value;
    } else if (row == kMineWord) {
      sheet.answers.mine = value;
    } else if (const auto index = rowNamed(*paper, row)) {
      // An empty box is kept as one; anything else must be a whole number.
      const auto count = parseWholeNumber16(value);
      // Parsing normalizes the count: " 07" is stored as "7". A value that parses is stored even
      // when it lies outside its row's range; only the outside flag records that. An unreadable
      // value leaves the row's seeded count.
      if (value.empty() || count) {
        sheet.counts[*index] = count ? formatWholeNumber(*count) : std::u16string();
        sheet.outside = sheet.outside ||
                        (count && (*count < 0 || *count > paper->rows[*index].form.rule.maximum));
      } else {
        sheet.unreadable = true;
      }
    }
    // A row the paper no longer has is dropped.
  }
  // The map is ordered by pointer, so problems and hand-overs follow that order, not the text's.
  // Only papers named by at least one entry line are touched.
  for (const auto& [paper, sheet] : entries) {
    if (sheet.unreadable) {
      read.problems.push_back({KeptProblem::Kind::UnreadableCounts, std::string(paper->id)});
    }
    if (sheet.outside) {
      read.problems.push_back({KeptProblem::Kind::CountsOutside, std::string(paper->id)});
    }
    session.enterKept(*paper, sheet.task, sheet.counts);
    session.setAnswerTexts(*paper, sheet.answers);
  }
  // Opened after every paper's entries are in, so the shown paper shows what was restored.
  if (shownLast) session.open(*shownLast);
  return read;
}

// Every row is written, an empty box as an empty value ("cet4 1_1 "), which restoreKept reads back
// as empty. Key and mine are written only when not empty, and task only for papers with task
// forms.
std::u16string keptText(const Session& session) {
  std::u16string text = ascii("format " + std::to_string(kKeptFormat) + "\n");
  text += kPaperWord;
  text += u' ' + ascii(session.paper().id) + u'\n';
  for (const Paper* paper : allPapers()) {
    if (!paper->keepsEntries) continue;
    const SheetState& state = session.sheetOf(*paper).state();
    const std::u16string id = ascii(paper->id) + u' ';
    const auto line = [&](std::u16string_view name, std::u16string_view value) {
      text += id + std::u16string(name) + u' ' + escaped(value) + u'\n';
    };
    if (!paper->taskForms.empty()) line(kTaskWord, state.task);
    for (std::size_t row = 0; row < paper->rows.size(); ++row) {
      line(ascii(paper->rowId(row)), state.counts[row]);
    }
    const AnswerTexts& answers = session.answerTextsOf(*paper);
    if (!answers.key.empty()) line(kKeyWord, answers.key);
    if (!answers.mine.empty()) line(kMineWord, answers.mine);
  }
  return text;
}

}  // namespace cet
