// An answer key held against the letters a candidate remembers. Keys are
// pasted from web pages, PDFs and OCR in many shapes; one reader takes both
// the key and the candidate's letters, and anything it cannot read or does
// not believe is reported by item number and fills no count.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/paper.h"

namespace cet {

// The items of a keyed row, by their numbers on the paper.
struct ItemRange {
  int first = 0;
  int last = 0;

  bool operator==(const ItemRange&) const = default;
};
// Nothing for a row that takes no key (a self-estimate, or the 2006 paper's).
std::optional<ItemRange> keyedItems(const Paper& paper, std::size_t row);
// How many items a key of the paper has: 55 on today's papers, 0 on 2006's.
int keyedItemCount(const Paper& paper);

// Something the reader did not take, with the items it concerns.
struct LetterProblem {
  enum class Kind {
    TwoLetters,        // one item was given different letters
    NotALetterOfItem,  // a letter the item does not have: "F" in listening
    RepeatedWord,      // a banked-cloze key gives one letter to several items
    WrongLetterCount,  // "1-5 BCAD": a run of another length than its items
    OtherNumbering,    // numbers past the paper's last item: nothing was read
    SeveralSets,       // 第一套 and 第二套 in one text: nothing was read
    TooManyLetters,    // the candidate's letters run past the last item: nothing read
  };
  Kind kind;
  // The items concerned, in order; for OtherNumbering the lowest and the
  // highest number found past the last item; for SeveralSets none.
  std::vector<int> items;
  std::u16string letters;  // the letters concerned, where there are any
  ItemLetters allowed;     // for NotALetterOfItem: the item's letters

  bool operator==(const LetterProblem&) const = default;
};

// "第 1–5、8 题": items as every face names them.
std::u16string itemsText(const std::vector<int>& items);

// What every face shows for a problem: "第 12 题有两个答案：B 和 C".
std::u16string describe(const LetterProblem& problem, const Paper& paper);

inline constexpr char16_t kNoLetter = 0;
inline constexpr char16_t kBlankAnswer = u'-';  // the candidate left it blank

struct ItemLetterSheet {
  // By item number from 1: a capital letter, kBlankAnswer (the candidate's
  // only), or kNoLetter where nothing was read or believed.
  std::u16string letters;
  std::vector<LetterProblem> problems;

  char16_t at(int item) const {
    const auto index = static_cast<std::size_t>(item) - 1;
    return item >= 1 && index < letters.size() ? letters[index] : kNoLetter;
  }
};

// A published key: numbered items only, letters in capitals.
ItemLetterSheet readKey(const Paper& paper, std::u16string_view text);
// The candidate's letters: the key's shapes, and also bare runs of letters
// ("BCADA dcbaa", spaces anywhere) from item 1 or on from the last numbered
// item; "-" for an item left blank.
ItemLetterSheet readAnswers(const Paper& paper, std::u16string_view text);

struct ItemCheck {
  enum class Verdict { Right, Wrong, NotChecked };
  int item = 0;
  char16_t key = kNoLetter;
  char16_t answer = kNoLetter;
  Verdict verdict = Verdict::NotChecked;
};

struct RowCheck {
  std::size_t row = 0;
  // The items right, known only when every item of the row was checked.
  std::optional<std::int16_t> count;
  std::vector<int> wrong;
  std::vector<int> missing;  // without a key letter or without the candidate's
};

struct KeyCheck {
  const Paper* paper = nullptr;
  std::vector<ItemCheck> items;  // every keyed item, in order
  std::vector<RowCheck> rows;    // every keyed row, in table order
};

KeyCheck checkAgainstKey(const Paper& paper, const ItemLetterSheet& key,
                         const ItemLetterSheet& answers);

// The longest key (or run of letters) a face takes: a key page with every
// explanation stays well under it, and a browser lays out a megabyte pasted
// into a text field for seconds. A paste past it is refused and said so.
inline constexpr std::size_t kLongestAnswerText = std::size_t{1} << 16;
std::u16string answerTextTooLong(std::size_t length);

// The key and the candidate's letters as pasted and typed, kept with a
// paper's entries so that a key corrected later checks again with one paste.
struct AnswerTexts {
  std::u16string key;
  std::u16string mine;

  bool operator==(const AnswerTexts&) const = default;
};

// Both texts read and held against each other.
struct AnswerCheck {
  ItemLetterSheet key;
  ItemLetterSheet mine;
  KeyCheck check;
};
AnswerCheck checkAnswers(const Paper& paper, const AnswerTexts& texts);

}  // namespace cet
