/*
 * Reads a pasted answer key and a candidate's letters into one letter per item, then holds them
 * against each other. A Reader folds full-width characters once, and read() scans the copy a
 * single time: numbers go to readLabel, bare letter runs to readBare (candidate only), and
 * ideographs to set headings. Each letter found is recorded through give() as a bit in the item's
 * set, so finish() can tell one letter from two, drop letters the item lacks, or refuse the whole
 * text. checkAgainstKey compares two finished sheets row by row, and describe turns each problem
 * into the Chinese message shown.
 */
#include "calc/answer_key.h"

#include <algorithm>
#include <map>

#include "calc/number_text.h"

namespace cet {

// Items are numbered on across keyed rows only; a row whose keyLetters.first is 0 takes no
// numbers. With keyed rows of maxima 25 and 10, row 1 gets 26–35. Nothing is returned for an
// unkeyed row or for a row index past the table.
std::optional<ItemRange> keyedItems(const Paper& paper, std::size_t row) {
  int last = 0;
  for (std::size_t r = 0; r <= row && r < paper.rows.size(); ++r) {
    if (paper.rows[r].keyLetters.first == 0) continue;
    const int first = last + 1;
    last += paper.rows[r].form.rule.maximum;
    if (r == row) return ItemRange{first, last};
  }
  return std::nullopt;
}

// Sums the same maxima keyedItems counts, so the last keyed row's range always ends at this
// number.
int keyedItemCount(const Paper& paper) {
  int count = 0;
  for (const PaperRow& row : paper.rows) {
    if (row.keyLetters.first != 0) count += row.form.rule.maximum;
  }
  return count;
}

namespace {

enum class Source { Key, Candidate };

// Pasted text comes with full-width forms from Chinese pages and OCR.
char16_t folded(char16_t c) {
  // Full-width ASCII forms shift down to ASCII, e.g. full-width A at 0xFF21 becomes 0x41; the
  // ideographic and no-break spaces become plain spaces.
  if (c >= 0xFF01 && c <= 0xFF5E) return static_cast<char16_t>(c - 0xFEE0);
  if (c == 0x3000 || c == 0xA0) return u' ';
  return c;
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isUpper(char16_t c) { return c >= u'A' && c <= u'Z'; }
bool isLower(char16_t c) { return c >= u'a' && c <= u'z'; }
bool isIdeograph(char16_t c) { return c >= 0x3400 && c <= 0x9FFF; }
bool isRangeDash(char16_t c) {
  return c == u'-' || c == u'~' || c == u'–' || c == u'—' || c == u'至';
}
// "答案：B", "选 B": the only words that may stand between a number and its letter.
bool isAnswerWord(char16_t c) { return c == u'答' || c == u'案' || c == u'选'; }

// A letter as the items' sets hold it, one bit each: A–Z, the digit 0 read
// where O may be meant, and a blank answer.
constexpr int kZeroBit = 26;
constexpr int kBlankBit = 27;

// Lower and upper case share a bit, so "b" and "B" given to one item count as one letter.
int bitOf(char16_t c) {
  if (c == u'0') return kZeroBit;
  if (c == kBlankAnswer) return kBlankBit;
  return (isLower(c) ? c - u'a' : c - u'A');
}

char16_t letterOfBit(int bit) {
  if (bit == kZeroBit) return u'0';
  if (bit == kBlankBit) return kBlankAnswer;
  return static_cast<char16_t>(u'A' + bit);
}

// Inclusive range: a letter between the row's first and last key letters.
bool allows(const ItemLetters& letters, char16_t c) {
  return c >= letters.first && c <= letters.last;
}

// A run of letters, or a word, between other text.
struct Token {
  std::size_t begin = 0, end = 0;
  std::u16string letters;  // in capitals
  bool word = false;       // "Section", or any lowercase in a key
};

class Reader {
 public:
  // seen_ has one slot more than the items so it is indexed by item number directly; slot 0 is
  // never written. Every later position refers to the folded copy, not the original text.
  Reader(const Paper& paper, Source source, std::u16string_view text)
      : paper_(paper),
        source_(source),
        itemCount_(keyedItemCount(paper)),
        seen_(static_cast<std::size_t>(itemCount_) + 1) {
    text_.reserve(text.size());
    for (char16_t c : text) text_.push_back(folded(c));
  }

  ItemLetterSheet read();

 private:
  // Returns '\0' past the end, so every look-ahead and scanning loop stops there without a bounds
  // check of its own.
  char16_t at(std::size_t i) const { return i < text_.size() ? text_[i] : u'\0'; }
  bool letterChar(std::size_t i) const {
    const char16_t c = at(i);
    if (isUpper(c) || isLower(c)) return true;
    if (c == u'0') return !isDigit(at(i + 1));  // "30. 0": a lone zero is a letter
    // "-" is a letter only in the candidate's text; in a key it is a mark or a range dash.
    return c == kBlankAnswer && source_ == Source::Candidate;
  }
  Token tokenAt(std::size_t i) const;
  // Whitespace and marks between a number and its letters.
  std::size_t skipMarks(std::size_t i) const;
  std::size_t readNumber(std::size_t i, int& value) const;
  // A number at `i` followed by its letters: read them and say where the
  // label ends; nothing where the number labels no item.
  std::optional<std::size_t> readLabel(std::size_t i);
  void readBare(const Token& token);
  void noteSetHeading(std::size_t i);
  void give(int item, std::u16string_view letters);
  std::optional<std::size_t> rowOf(int item) const;
  ItemLetterSheet finish();

  const Paper& paper_;
  Source source_;
  int itemCount_;
  std::u16string text_;
  std::vector<std::uint32_t> seen_;  // by item number: the letters given it
  std::vector<LetterProblem> problems_;
  int nextBareItem_ = 1;
  std::size_t lastWordEnd_ = std::u16string::npos;
  bool labelsRead_ = false;
  char16_t set_ = 0;
  bool newSetBegun_ = false;
  bool severalSets_ = false;
  int lowestPast_ = 0, highestPast_ = 0;
  bool tooManyLetters_ = false;
};

// Letters are stored in capitals. A token is a word if it mixes cases ("Section"), or, in a key,
// has any lowercase; the candidate's all-lowercase "dcbaa" stays letters.
Token Reader::tokenAt(std::size_t i) const {
  Token token{i, i, {}, false};
  bool upper = false, lower = false;
  while (letterChar(token.end)) {
    const char16_t c = at(token.end++);
    upper = upper || isUpper(c);
    lower = lower || isLower(c);
    token.letters.push_back(isLower(c) ? static_cast<char16_t>(c - u'a' + u'A') : c);
  }
  token.word = lower && (upper || source_ == Source::Key);
  return token;
}

// Stops at a digit, a letter, or an ideograph other than 答, 案 and 选, so "答案：B" is skipped up to
// the B while "第" ends the label.
std::size_t Reader::skipMarks(std::size_t i) const {
  while (i < text_.size()) {
    const char16_t c = text_[i];
    if (isDigit(c) || letterChar(i) || (isIdeograph(c) && !isAnswerWord(c))) break;
    ++i;
  }
  return i;
}

std::size_t Reader::readNumber(std::size_t i, int& value) const {
  value = 0;
  // Clamped at one million so a long digit run cannot overflow; such a number lies past the items
  // and ends up as OtherNumbering.
  for (; isDigit(at(i)); ++i) value = std::min(value * 10 + (at(i) - u'0'), 1'000'000);
  return i;
}

std::optional<std::size_t> Reader::readLabel(std::size_t i) {
  int first = 0;
  std::size_t next = readNumber(i, first);
  if (first == 0) return std::nullopt;  // "00": no item
  int last = first;
  while (at(next) == u' ') ++next;
  if (isRangeDash(at(next))) {
    std::size_t end = next + 1;
    while (at(end) == u' ') ++end;
    int rangeEnd = 0;
    // Only a larger number after the dash makes a range; "5-5" and "5-3" leave first alone.
    if (isDigit(at(end)) && (end = readNumber(end, rangeEnd), rangeEnd > first)) {
      last = rangeEnd;
      next = end;
    } else {
      ++next;  // "36-J": the dash only parts the number from its letter
    }
  }
  next = skipMarks(next);
  Token token = tokenAt(next);
  // No label: read() then steps over the number alone and goes on scanning from its end.
  if (token.word || token.letters.empty()) return std::nullopt;
  if (first == last) {
    // A key gives one letter to a number; anything longer is a word in capitals.
    if (source_ == Source::Key && token.letters.size() != 1) return std::nullopt;
    // A candidate's "1. BCAD" fills items 1–4 from one number.
    if (source_ == Source::Candidate) last = first + static_cast<int>(token.letters.size()) - 1;
  } else {
    // "1-5 BCADA", "1-5 B C A D A": runs until the range has its letters.
    const auto wanted = static_cast<std::size_t>(last - first) + 1;
    // Letter tokens separated by marks are joined until the range has enough; a word or a
    // non-letter stops the run early, and a token that overshoots leaves the count wrong.
    while (token.letters.size() < wanted) {
      const Token more = tokenAt(skipMarks(token.end));
      if (more.word || more.letters.empty()) break;
      token.letters += more.letters;
      token.end = more.end;
    }
    // A miscounted run still counts as a label and moves the bare-item cursor. If the range runs
    // past the paper, both ends are noted as past numbers (the lower at least itemCount_ + 1) so
    // OtherNumbering is reported; otherwise one WrongLetterCount naming every item of the range,
    // kept once even when the same run repeats.
    if (token.letters.size() != wanted) {
      if (newSetBegun_) severalSets_ = true;
      labelsRead_ = true;
      nextBareItem_ = last + 1;
      if (last > itemCount_) {
        give(std::max(first, itemCount_ + 1), {});
        give(last, {});
        return token.end;
      }
      LetterProblem problem{LetterProblem::Kind::WrongLetterCount, {}, token.letters, {}};
      for (int item = first; item <= last; ++item) problem.items.push_back(item);
      if (std::find(problems_.begin(), problems_.end(), problem) == problems_.end()) {
        problems_.push_back(std::move(problem));
      }
      return token.end;
    }
  }
  // A label read after a different set's heading means the text holds more than one set.
  if (newSetBegun_) severalSets_ = true;
  labelsRead_ = true;
  for (int item = first; item <= last; ++item) {
    // "50. ABCDABCD": the candidate's run from a number may pass the last item.
    if (source_ == Source::Candidate && item > itemCount_ && item > first) {
      tooManyLetters_ = true;
      break;
    }
    give(item,
         std::u16string_view(token.letters).substr(static_cast<std::size_t>(item - first), 1));
  }
  nextBareItem_ = last + 1;
  return token.end;
}

// Items past the paper are not stored; only the lowest and highest such numbers are kept for the
// report.
void Reader::give(int item, std::u16string_view letters) {
  if (item > itemCount_) {
    lowestPast_ = lowestPast_ == 0 ? item : std::min(lowestPast_, item);
    highestPast_ = std::max(highestPast_, item);
    return;
  }
  for (char16_t c : letters) seen_[static_cast<std::size_t>(item)] |= 1u << bitOf(c);
}

// The candidate's letters without numbers run on from the last numbered item.
// "Section A", "Part II": a letter or a numeral just after a word heads a part.
void Reader::readBare(const Token& token) {
  // "Section A", "Part II": the previous token was a word, only spaces or tabs lie between, and
  // the token is one letter or up to four of I, V and X. Such a token fills no items.
  const bool headsAPart = lastWordEnd_ != std::u16string::npos && token.letters.size() <= 4 &&
                          std::all_of(text_.begin() + static_cast<std::ptrdiff_t>(lastWordEnd_),
                                      text_.begin() + static_cast<std::ptrdiff_t>(token.begin),
                                      [](char16_t c) { return c == u' ' || c == u'\t'; }) &&
                          (token.letters.size() == 1 ||
                           token.letters.find_first_not_of(u"IVX") == std::u16string::npos);
  if (headsAPart) return;
  for (char16_t c : token.letters) {
    // Letters running past the last item stop the run, and finish() then refuses the whole text.
    if (nextBareItem_ > itemCount_) {
      tooManyLetters_ = true;
      return;
    }
    give(nextBareItem_++, std::u16string_view(&c, 1));
  }
}

// 第一套, 第二套, 卷一, 卷二: a sitting's sets, each with its own key.
void Reader::noteSetHeading(std::size_t i) {
  // 第 must be followed by a set name and then 套; 卷 needs only the name. A new set is marked only
  // when a different name follows labels already read, and it becomes an error only if a further
  // label is read.
  constexpr std::u16string_view kSetNames = u"一二三123";
  const bool named = (at(i) == u'第' && at(i + 2) == u'套') || at(i) == u'卷';
  if (!named || kSetNames.find(at(i + 1)) == std::u16string_view::npos) return;
  const char16_t set = at(i + 1);
  if (set_ != 0 && set != set_ && labelsRead_) newSetBegun_ = true;
  set_ = set;
}

ItemLetterSheet Reader::read() {
  std::size_t i = 0;
  while (i < text_.size()) {
    const char16_t c = text_[i];
    // A number ends any heading, so a letter after it is not taken as a part name.
    if (isDigit(c) && !letterChar(i)) {
      if (const auto end = readLabel(i)) {
        i = *end;
      } else {
        int unused = 0;
        i = readNumber(i, unused);
        if (isRangeDash(at(i))) ++i;  // no candidate's blank: "Questions 1-5 are"
      }
      lastWordEnd_ = std::u16string::npos;
    } else if (letterChar(i)) {
      const Token token = tokenAt(i);
      if (token.word) {
        lastWordEnd_ = token.end;
      } else {
        if (source_ == Source::Candidate) readBare(token);
        lastWordEnd_ = std::u16string::npos;
      }
      i = token.end;
    } else {
      // Other characters, marks and ideographs alike, are passed one at a time.
      if (isIdeograph(c)) noteSetHeading(i);
      ++i;
    }
  }
  return finish();
}

// Each item from 1 to the keyed count lies in some keyed row, because the ranges and the count are
// built from the same maxima; finish() relies on this when it dereferences the result.
std::optional<std::size_t> Reader::rowOf(int item) const {
  for (std::size_t row = 0; row < paper_.rows.size(); ++row) {
    const auto items = keyedItems(paper_, row);
    if (items && item >= items->first && item <= items->last) return row;
  }
  return std::nullopt;
}

// Refusals come in order: several sets, then other numbering, then too many letters. Each returns
// a sheet of all kNoLetter with that one problem.
ItemLetterSheet Reader::finish() {
  ItemLetterSheet sheet;
  sheet.letters.assign(static_cast<std::size_t>(itemCount_), kNoLetter);
  // Where the text is not one key of this paper, half of it is no key either.
  if (severalSets_) {
    sheet.problems.push_back({LetterProblem::Kind::SeveralSets, {}, {}, {}});
    return sheet;
  }
  if (highestPast_ != 0) {
    sheet.problems.push_back(
        {LetterProblem::Kind::OtherNumbering, {lowestPast_, highestPast_}, {}, {}});
    return sheet;
  }
  if (tooManyLetters_) {
    sheet.problems.push_back({LetterProblem::Kind::TooManyLetters, {}, {}, {}});
    return sheet;
  }
  sheet.problems = std::move(problems_);
  for (int item = 1; item <= itemCount_; ++item) {
    const ItemLetters& allowed = paper_.rows[*rowOf(item)].keyLetters;
    std::u16string valid, invalid;
    // Bits are read in ascending order, so letters come out A–Z, then the zero, then the blank.
    for (int bit = 0; bit <= kBlankBit; ++bit) {
      if (!(seen_[static_cast<std::size_t>(item)] & (1u << bit))) continue;
      char16_t letter = letterOfBit(bit);
      // A zero is read as O where O is one of the item's letters; an O and a zero on the same item
      // then give one letter, not two.
      if (letter == u'0' && allows(allowed, u'O')) letter = u'O';
      if (allows(allowed, letter) || (letter == kBlankAnswer && source_ == Source::Candidate)) {
        if (valid.find(letter) == std::u16string::npos) valid.push_back(letter);
      } else {
        invalid.push_back(letter);
      }
    }
    // A letter outside the item's range is reported before two letters; in both cases the item
    // keeps kNoLetter.
    if (!invalid.empty()) {
      sheet.problems.push_back({LetterProblem::Kind::NotALetterOfItem, {item}, invalid, allowed});
    } else if (valid.size() > 1) {
      std::sort(valid.begin(), valid.end());
      sheet.problems.push_back({LetterProblem::Kind::TwoLetters, {item}, valid, {}});
    } else if (valid.size() == 1) {
      sheet.letters[static_cast<std::size_t>(item - 1)] = valid[0];
    }
  }
  // In a key, a row whose letters are each used once (banked cloze) may not give one letter to two
  // items: all such items are cleared and reported together.
  if (source_ == Source::Key) {
    for (std::size_t row = 0; row < paper_.rows.size(); ++row) {
      const auto items = keyedItems(paper_, row);
      if (!items || !paper_.rows[row].keyLetters.eachOnce) continue;
      std::map<char16_t, std::vector<int>> itemsByLetter;
      for (int item = items->first; item <= items->last; ++item) {
        if (const char16_t letter = sheet.at(item)) itemsByLetter[letter].push_back(item);
      }
      for (const auto& [letter, given] : itemsByLetter) {
        if (given.size() < 2) continue;
        sheet.problems.push_back(
            {LetterProblem::Kind::RepeatedWord, given, std::u16string(1, letter), {}});
        for (int item : given) sheet.letters[static_cast<std::size_t>(item - 1)] = kNoLetter;
      }
    }
  }
  // Every problem left here names at least one item, since the kinds without items returned
  // earlier; the stable sort keeps the order found among problems on the same item.
  std::stable_sort(sheet.problems.begin(), sheet.problems.end(),
                   [](const LetterProblem& a, const LetterProblem& b) {
                     return a.items.front() < b.items.front();
                   });
  return sheet;
}

// "B 和 C", "B、C 和 D".
std::u16string lettersText(std::u16string_view letters) {
  std::u16string text;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (i > 0) text += i + 1 == letters.size() ? u" 和 " : u"、";
    text += letters[i];
  }
  return text;
}

}  // namespace

// Runs of three or more items as ranges.
std::u16string itemsText(const std::vector<int>& items) {
  std::u16string text = u"第 ";
  for (std::size_t i = 0; i < items.size();) {
    std::size_t j = i;
    while (j + 1 < items.size() && items[j + 1] == items[j] + 1) ++j;
    if (i > 0) text += u"、";
    text += formatWholeNumber(items[i]);
    if (j >= i + 2) {
      text += u"–" + formatWholeNumber(items[j]);
      i = j + 1;
    } else {
      ++i;
    }
  }
  return text + u" 题";
}

// The item text and the item count are built for every kind, even those whose message uses
// neither.
std::u16string describe(const LetterProblem& problem, const Paper& paper) {
  const std::u16string items = itemsText(problem.items);
  const std::u16string itemCount = formatWholeNumber(keyedItemCount(paper));
  switch (problem.kind) {
    case LetterProblem::Kind::TwoLetters:
      return items + u"有两个答案：" + lettersText(problem.letters);
    case LetterProblem::Kind::NotALetterOfItem:
      return items + u"的答案 " + lettersText(problem.letters) + u" 不在 " + problem.allowed.first +
             u"–" + problem.allowed.last + u" 之中";
    case LetterProblem::Kind::RepeatedWord:
      return items + u"都是 " + problem.letters + u"：选词填空的每个词只用一次";
    case LetterProblem::Kind::WrongLetterCount:
      return items + u"应有 " + formatWholeNumber(static_cast<std::int64_t>(problem.items.size())) +
             u" 个字母，读到 " +
             formatWholeNumber(static_cast<std::int64_t>(problem.letters.size())) + u" 个";
    case LetterProblem::Kind::OtherNumbering: {
      std::u16string past = formatWholeNumber(problem.items.front());
      if (problem.items.back() != problem.items.front())
        past += u"–" + formatWholeNumber(problem.items.back());
      return u"读到第 " + past + u" 题，本卷只有 1–" + itemCount +
             u" 题：这像是别的试卷或 2016 年以前题型的答案，没有读入";
    }
    case LetterProblem::Kind::SeveralSets:
      return u"这段文字里有不止一套的答案，没有读入：请只粘贴一套";
    case LetterProblem::Kind::TooManyLetters:
      return u"字母比题多：本卷只有 " + itemCount + u" 题，没有读入";
  }
  return {};
}

ItemLetterSheet readKey(const Paper& paper, std::u16string_view text) {
  return Reader(paper, Source::Key, text).read();
}

ItemLetterSheet readAnswers(const Paper& paper, std::u16string_view text) {
  return Reader(paper, Source::Candidate, text).read();
}

// An item lacking the key's letter or the candidate's is listed as missing and gets no verdict; a
// row with any missing item has no count, so a partly read row never shows a total.
KeyCheck checkAgainstKey(const Paper& paper, const ItemLetterSheet& key,
                         const ItemLetterSheet& answers) {
  KeyCheck check{&paper, {}, {}};
  for (std::size_t row = 0; row < paper.rows.size(); ++row) {
    const auto items = keyedItems(paper, row);
    if (!items) continue;
    RowCheck rowCheck{row, {}, {}, {}};
    std::int16_t right = 0;
    for (int item = items->first; item <= items->last; ++item) {
      ItemCheck itemCheck{item, key.at(item), answers.at(item), ItemCheck::Verdict::NotChecked};
      if (itemCheck.key == kNoLetter || itemCheck.answer == kNoLetter) {
        rowCheck.missing.push_back(item);
      } else if (itemCheck.key == itemCheck.answer) {
        itemCheck.verdict = ItemCheck::Verdict::Right;
        ++right;
      } else {
        itemCheck.verdict = ItemCheck::Verdict::Wrong;
        rowCheck.wrong.push_back(item);
      }
      check.items.push_back(itemCheck);
    }
    if (rowCheck.missing.empty()) rowCheck.count = right;
    check.rows.push_back(std::move(rowCheck));
  }
  return check;
}

std::u16string answerTextTooLong(std::size_t length) {
  return u"粘贴的文字有 " + formatWholeNumber(static_cast<std::int64_t>(length)) + u" 字，超过了 " +
         formatWholeNumber(static_cast<std::int64_t>(kLongestAnswerText)) +
         u" 字，没有放进来：请只复制答案那一段。";
}

// Each text is read on its own, and the check is then built from the two stored sheets.
AnswerCheck checkAnswers(const Paper& paper, const AnswerTexts& texts) {
  AnswerCheck answers{readKey(paper, texts.key), readAnswers(paper, texts.mine), {}};
  answers.check = checkAgainstKey(paper, answers.key, answers.mine);
  return answers;
}

}  // namespace cet
