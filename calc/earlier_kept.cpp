#include "calc/earlier_kept.h"

#include <string_view>

#include "calc/papers.h"

namespace cet {
namespace {

std::u16string ascii(std::string_view text) { return {text.begin(), text.end()}; }

std::u16string_view trimmed(std::u16string_view value) {
  while (!value.empty() && (value.front() == u' ' || value.front() == u'\t'))
    value.remove_prefix(1);
  while (!value.empty() && (value.back() == u' ' || value.back() == u'\t')) value.remove_suffix(1);
  return value;
}

// A value as one word of a line: what would end the line or the word is
// marked so that the reading cannot take it for anything else.
std::u16string word(std::u16string_view value) {
  std::u16string out(trimmed(value));
  for (char16_t& c : out) {
    if (c == u'\n' || c == u'\r' || c == u' ') c = u'\uFFFD';
  }
  return out;
}

// The task may hold spaces, as the forms' names do not but a typed one may.
std::u16string rest(std::u16string_view value) {
  std::u16string out(value);
  for (char16_t& c : out) {
    if (c == u'\n' || c == u'\r') c = u'\uFFFD';
  }
  return out;
}

const Paper* paperNamed(std::u16string_view id) {
  for (const Paper* paper : allPapers()) {
    if (ascii(paper->id) == id) return paper;
  }
  return nullptr;
}

}  // namespace

std::u16string keptTextOf(const EarlierEntries& earlier) {
  // Format 3's layout, whose values stand as they are, unescaped.
  std::u16string text = u"format 3\n";
  if (earlier.paperShown) text += u"paper " + word(*earlier.paperShown) + u'\n';
  for (const EarlierEntries::Sheet& sheet : earlier.sheets) {
    const std::u16string id = word(sheet.paper) + u' ';
    if (sheet.task) text += id + u"task " + rest(*sheet.task) + u'\n';
    const Paper* paper = paperNamed(sheet.paper);
    // By position only a paper we know can be placed; its rows beyond the
    // list stay at full marks, and counts beyond its rows are dropped.
    if (paper) {
      for (std::size_t row = 0; row < paper->rows.size() && row < sheet.countsInRowOrder.size();
           ++row) {
        text += id + ascii(paper->rowId(row)) + u' ' + word(sheet.countsInRowOrder[row]) + u'\n';
      }
    } else if (!sheet.countsInRowOrder.empty()) {
      text += id + u"1_1 \uFFFD\n";  // says which paper is unknown
    }
    for (const auto& [row, count] : sheet.countsByRowId) {
      text += id + word(row) + u' ' + word(count) + u'\n';
    }
  }
  return text;
}

}  // namespace cet
