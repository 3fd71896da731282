// libFuzzer target for the answer-key reader: any pasted text, read as a key
// and as the candidate's letters on either of today's papers, and the check
// of one against the other. Every run checks what the faces rely on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/answer_key.h"
#include "calc/papers.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

const cet::ItemLetters& lettersOf(const cet::Paper& paper, int item) {
  for (std::size_t row = 0; row < paper.rows.size(); ++row) {
    const auto items = cet::keyedItems(paper, row);
    if (items && item >= items->first && item <= items->last) return paper.rows[row].keyLetters;
  }
  std::abort();
}

bool notesTheWholeText(cet::LetterProblem::Kind kind) {
  using Kind = cet::LetterProblem::Kind;
  return kind == Kind::OtherNumbering || kind == Kind::SeveralSets || kind == Kind::TooManyLetters;
}

void checkSheet(const cet::Paper& paper, const cet::ItemLetterSheet& sheet, bool isKey) {
  const int itemCount = cet::keyedItemCount(paper);
  require(sheet.letters.size() == static_cast<std::size_t>(itemCount));
  for (int item = 1; item <= itemCount; ++item) {
    const char16_t letter = sheet.at(item);
    const cet::ItemLetters& allowed = lettersOf(paper, item);
    require(letter == cet::kNoLetter || (letter >= allowed.first && letter <= allowed.last) ||
            (!isKey && letter == cet::kBlankAnswer));
    // A key uses each of the banked cloze's words once.
    if (isKey && allowed.eachOnce && letter != cet::kNoLetter) {
      for (int other = item + 1; other <= itemCount && lettersOf(paper, other) == allowed; ++other)
        require(sheet.at(other) != letter);
    }
  }
  for (const cet::LetterProblem& problem : sheet.problems) {
    require(!cet::describe(problem, paper).empty());
    if (notesTheWholeText(problem.kind)) {
      // Such a text is not half-read.
      require(sheet.problems.size() == 1);
      for (int item = 1; item <= itemCount; ++item) require(sheet.at(item) == cet::kNoLetter);
      continue;
    }
    // An item reported is an item of the paper, and fills no count.
    require(!problem.items.empty());
    for (int item : problem.items) {
      require(item >= 1 && item <= itemCount);
      if (problem.kind != cet::LetterProblem::Kind::WrongLetterCount)
        require(sheet.at(item) == cet::kNoLetter);
    }
  }
}

void checkCheck(const cet::Paper& paper, const cet::ItemLetterSheet& key,
                const cet::ItemLetterSheet& answers) {
  const cet::KeyCheck check = cet::checkAgainstKey(paper, key, answers);
  require(check.items.size() == static_cast<std::size_t>(cet::keyedItemCount(paper)));
  for (const cet::RowCheck& row : check.rows) {
    const auto items = cet::keyedItems(paper, row.row);
    require(items.has_value());
    const int size = items->last - items->first + 1;
    int right = 0;
    for (int item = items->first; item <= items->last; ++item) {
      const cet::ItemCheck& itemCheck = check.items[static_cast<std::size_t>(item - 1)];
      right += itemCheck.verdict == cet::ItemCheck::Verdict::Right;
    }
    require(right + static_cast<int>(row.wrong.size() + row.missing.size()) == size);
    require(row.count.has_value() == row.missing.empty());
    require(!row.count ||
            (*row.count == right && *row.count <= paper.rows[row.row].form.rule.maximum));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const cet::Paper& paper = data[0] & 1 ? cet::cet4Paper2016() : cet::cet6Paper2016();
  // Half the runs take the bytes as ASCII, where the shapes of a key are found
  // sooner; the other half as UTF-16, for full-width forms and Chinese.
  std::u16string text;
  if (data[0] & 2) {
    for (std::size_t i = 1; i < size; ++i) text.push_back(data[i]);
  } else {
    for (std::size_t i = 1; i + 1 < size; i += 2) {
      text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    }
  }
  const cet::ItemLetterSheet key = cet::readKey(paper, text);
  const cet::ItemLetterSheet answers = cet::readAnswers(paper, text);
  checkSheet(paper, key, true);
  checkSheet(paper, answers, false);
  checkCheck(paper, key, answers);
  return 0;
}
