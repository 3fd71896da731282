// The answer-key check: keys and the candidate's letters in the shapes they
// are pasted in, what the reader refuses to believe, the check item by item
// and its counts entered as one step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/answer_key.h"
#include "calc/session.h"
#include "tests/test_support.h"

namespace cet {
namespace {

using testing::rowById;
using testing::utf8;

// The letters of items first..last as one string, "?" where none was read.
std::string lettersOf(const ItemLetterSheet& sheet, int first, int last) {
  // Builds one character per item from first to last inclusive, so the result is always last -
  // first + 1 long; first 46 and last 50 give five characters.
  std::string text;
  for (int item = first; item <= last; ++item) {
    // at() is indexed by item number, not position. An item with no letter shows as '?', and any
    // other letter is narrowed to char, as the expected strings, with '-' for a blank, assume.
    const char16_t letter = sheet.at(item);
    text += letter == kNoLetter ? '?' : static_cast<char>(letter);
  }
  return text;
}

// Keeps the sheet's order, so a case must list its problems in that order, each in the words
// describe gives for this paper.
std::vector<std::string> problemsOf(const ItemLetterSheet& sheet, const Paper& paper) {
  std::vector<std::string> texts;
  for (const LetterProblem& problem : sheet.problems)
    texts.push_back(utf8(describe(problem, paper)));
  return texts;
}

// Both 2016 papers have eight rows, and the last two carry no keyed items. The bands differ only
// where the first listening row ends: at item 8 on band 6 and item 7 on band 4.
TEST(KeyedItems, NumberTheRowsOfTodaysPapersAsThePapersDo) {
  const auto ranges = [](const Paper& paper) {
    std::vector<std::optional<ItemRange>> all;
    for (std::size_t row = 0; row < paper.rows.size(); ++row) all.push_back(keyedItems(paper, row));
    return all;
  };
  using R = ItemRange;
  const std::vector<std::optional<ItemRange>> band6 = {
      R{1, 8}, R{9, 15}, R{16, 25}, R{26, 35}, R{36, 45}, R{46, 55}, std::nullopt, std::nullopt};
  const std::vector<std::optional<ItemRange>> band4 = {
      R{1, 7}, R{8, 15}, R{16, 25}, R{26, 35}, R{36, 45}, R{46, 55}, std::nullopt, std::nullopt};
  EXPECT_EQ(ranges(cet6Paper2016()), band6);
  EXPECT_EQ(ranges(cet4Paper2016()), band4);
  EXPECT_EQ(keyedItemCount(cet6Paper2016()), 55);
  EXPECT_EQ(keyedItemCount(cet6Paper2006()), 0);  // no key check on the 2006 paper
}

// One pasted text and the stretch of items to look at; letters holds one character per item of
// that stretch.
struct KeyCase {
  std::string name;
  std::u16string text;
  int first, last;      // the items looked at
  std::string letters;  // what they should hold
  std::vector<std::string> problems = {};
};

class KeyShapes : public ::testing::TestWithParam<KeyCase> {};

// Every text is read as a key for the band-6 2016 paper, so an item past 55, or a letter outside
// an item's range, counts against it.
TEST_P(KeyShapes, GiveTheirLettersAndReportWhatTheyCannot) {
  const KeyCase& c = GetParam();
  const ItemLetterSheet key = readKey(cet6Paper2016(), c.text);
  EXPECT_EQ(lettersOf(key, c.first, c.last), c.letters);
  EXPECT_EQ(problemsOf(key, cet6Paper2016()), c.problems);
}

// In these cases a 0 becomes O only where O is a letter, and is refused at item 3. An item past
// 55, or a second set, drops the whole text. Conflicting letters clear item 12, while the agreeing
// repeat of 13 stays. A banked-cloze letter used twice clears both items. A short run is dropped.
// A range from item 0 reads as nothing, with no problem. One set under its own heading is still
// read.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyShapes,
    ::testing::Values(
        KeyCase{"RunsByFive", u"1-5 BCADA\n6-10 DDBCA\n11 - 15  ACB DB\n", 1, 15,
                "BCADADDBCAACBDB"},
        KeyCase{"OnePerEntry", u"46. D\n47. B\n48. A\n49. C\n50. C\n", 46, 50, "DBACC"},
        KeyCase{"RunTogether", u"1.C2.A 3.B4.D5.D", 1, 5, "CABDD"},
        KeyCase{"BankedClozeWithWords",
                u"26. F) consequently 27. K) ample\n28. B) merely\n29. N) tempting\n30. C) vital",
                26, 30, "FKBNC"},
        KeyCase{"ParagraphLetters", u"36-J\n37. [E]\n38. J\n39-C\n", 36, 39, "JEJC"},
        KeyCase{"BracketsAndAnswerMarks",
                u"46.【答案】B【解析】作者认为……\n47. (C)\n48. D]\n49、答案：A", 46, 49, "BCDA"},
        KeyCase{"FullWidth", u"１－５　ＢＣＡＤＡ\n６．Ｃ　７、Ｄ", 1, 7, "BCADACD"},
        KeyCase{"ZeroForOWhereOIsALetter",
                u"3. 0\n26-30 AC0DN\n36. 0",
                26,
                36,
                "ACODN?????O",
                {"第 3 题的答案 0 不在 A–D 之中"}},
        KeyCase{"HeadingsAndExplanations",
                u"Part II Listening Comprehension\nSection A\nConversation One\n"
                u"1. B 解析：男士说他周二去 Boston，故选 B。\n"
                u"2. D 解析：第 2 段提到 A 项不对。\nSection B\n3. A\n",
                1, 3, "BDA"},
        KeyCase{"GapsWhereNoAnswerIsOutYet", u"36. J\n37.\n38. 暂无\n39. B\n40-45 （待更新）", 36,
                41, "J??B??"},
        KeyCase{"Pre2016NumberingReadsNothing",
                u"1. A\n2. C\n47. B 48. [D]\n56. C\n62-66 ABCDA\n71. D",
                1,
                3,
                "???",
                {"读到第 56–71 题，本卷只有 1–55 题：这像是别的试卷或 2016 "
                 "年以前题型的答案，没有读入"}},
        KeyCase{"TwoLettersForOneItem",
                u"12. B\n13. A\n12. C\n13. A  14. D",
                12,
                14,
                "?AD",
                {"第 12 题有两个答案：B 和 C"}},
        KeyCase{"AWordTwiceInTheBankedCloze",
                u"26. C 27. H 28. C 29. G",
                26,
                29,
                "?H?G",
                {"第 26、28 题都是 C：选词填空的每个词只用一次"}},
        KeyCase{"LettersTheItemDoesNotHave",
                u"5. E\n40. U\n41. T",
                40,
                41,
                "?T",
                {"第 5 题的答案 E 不在 A–D 之中", "第 40 题的答案 U 不在 A–T 之中"}},
        KeyCase{"ARunOfTheWrongLength",
                u"1-5 BCAD\n6-10 ACDBA",
                1,
                10,
                "?????ACDBA",
                {"第 1–5 题应有 5 个字母，读到 4 个"}},
        KeyCase{"TwoSetsReadNothing",
                u"第一套\n1. A\n2. B\n第二套\n1. C\n2. B",
                1,
                2,
                "??",
                {"这段文字里有不止一套的答案，没有读入：请只粘贴一套"}},
        KeyCase{"NoItemZero", u"00-2 BCA\n4. D", 1, 4, "???D"},
        KeyCase{"OneSetUnderItsHeading", u"2024年12月六级 第二套 答案\n1. A\n卷二\n2. B", 1, 2,
                "AB"}),
    testing::CaseName());

// The candidate's letters in the same shape of case.
using AnswersCase = KeyCase;

class AnswerShapes : public ::testing::TestWithParam<AnswersCase> {};

// A run with no numbers starts at item 1 or continues after the last numbered item. In the second
// case "bb" fills 51–52 after "46-50". The last case has 56 letters for 55 items, so nothing is
// read.
TEST_P(AnswerShapes, GiveTheCandidatesLetters) {
  const AnswersCase& c = GetParam();
  const ItemLetterSheet answers = readAnswers(cet6Paper2016(), c.text);
  EXPECT_EQ(lettersOf(answers, c.first, c.last), c.letters);
  EXPECT_EQ(problemsOf(answers, cet6Paper2016()), c.problems);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerShapes,
    ::testing::Values(
        AnswersCase{"BareRunFromItemOne", u"bcada DCBAA\nab cd a", 1, 16, "BCADADCBAAABCDA?"},
        AnswersCase{"BareRunOnFromTheLastNumber", u"26. a bcd\n46-50 CDABA\nbb", 26, 52,
                    "ABCD" + std::string(16, '?') + "CDABABB"},
        AnswersCase{"BlanksTypedAsDashes", u"1-5 BC-DA\n6. -\n36-j", 1, 7, "BC-DA-?"},
        AnswersCase{"HeadingsAreNotLetters", u"Section A\nBCADA\nPart II\nDD", 1, 8, "BCADADD?"},
        AnswersCase{"MoreLettersThanItemsReadNothing",
                    u"ABCDA ABCDA ABCDA ABCDA ABCDA ABCDE FGHIJ ABCDE FGHIJ ABCDA ABCDA D",
                    1,
                    3,
                    "???",
                    {"字母比题多：本卷只有 55 题，没有读入"}}),
    testing::CaseName());

// The twenty thousand ranges add nothing to the problem list; only item 1000000 is reported, and
// no item gets a letter.
TEST(AnswerKey, AHugePasteOfNoiseReadsNothingAndReportsWhatItFound) {
  std::u16string noise;
  for (int i = 0; i < 20000; ++i) noise += u"12-99999999 ";
  noise += u"1000000. A";
  const ItemLetterSheet key = readKey(cet6Paper2016(), noise);
  EXPECT_EQ(lettersOf(key, 1, 55), std::string(55, '?'));
  EXPECT_EQ(problemsOf(key, cet6Paper2016()),
            std::vector<std::string>{"读到第 1000000 题，本卷只有 1–55 题：这像是别的试卷或 "
                                     "2016 年以前题型的答案，没有读入"});
}

// A key of all 55 items and the candidate's letters, invented for the test.
class CheckTest : public ::testing::Test {
 protected:
  // 25 + 10 + 10 + 10 = 55 letters, so item n's key letter is kKeyLetters[n - 1].
  static constexpr char16_t kKeyLetters[] =
      u"BCADADDBCAACBDBCDABABDCAB"  // listening 1–25
      u"FKBNCOLAEH"                 // banked cloze 26–35
      u"JEJCAGDKFH"                 // long reading 36–45
      u"DBACCADBCA";                // careful reading 46–55

  // Writes one "n. L" line per letter, numbered from 1: the one-per-entry shape the key reader
  // takes.
  static std::u16string numbered(std::u16string_view letters) {
    std::u16string text;
    for (std::size_t i = 0; i < letters.size(); ++i) {
      text += formatWholeNumber(static_cast<std::int64_t>(i + 1)) + u". " + letters[i] + u"\n";
    }
    return text;
  }

  // paper_ is declared before key_, so it is initialised first; key_ is read with it, and the two
  // must stay in this order.
  const Paper& paper_ = cet6Paper2016();
  const ItemLetterSheet key_ = readKey(paper_, numbered(kKeyLetters));
};

TEST_F(CheckTest, CountsARowOnlyWhenEveryItemIsChecked) {
  std::u16string answers(kKeyLetters);
  answers[1] = u'A';   // 2 wrong
  answers[7] = u'-';   // 8 left blank: wrong
  answers[37] = u'A';  // 38 wrong
  // 20 not remembered
  const std::u16string typed = u"1-19 " + answers.substr(0, 19) + u"\n21. " + answers.substr(20);
  ItemLetterSheet key = key_;
  // Clearing item 50's key letter leaves careful reading uncounted, although the candidate
  // answered it.
  key.letters[49] = kNoLetter;  // item 50: no answer out yet

  // Only the six keyed rows come back. A count is the row size minus its wrong items, so 1–8 gives
  // 8 - 2 = 6. A row with a missing item gets no count and names that item instead.
  const KeyCheck check = checkAgainstKey(paper_, key, readAnswers(paper_, typed));
  ASSERT_EQ(check.rows.size(), 6u);
  EXPECT_EQ(check.rows[0].count, std::optional<std::int16_t>(6));  // 1–8: items 2 and 8 wrong
  EXPECT_EQ(check.rows[0].wrong, (std::vector<int>{2, 8}));
  EXPECT_EQ(check.rows[1].count, std::optional<std::int16_t>(7));
  EXPECT_EQ(check.rows[2].count, std::nullopt);
  EXPECT_EQ(check.rows[2].missing, std::vector<int>{20});
  EXPECT_EQ(check.rows[3].count, std::optional<std::int16_t>(10));
  EXPECT_EQ(check.rows[4].count, std::optional<std::int16_t>(9));
  EXPECT_EQ(check.rows[4].wrong, std::vector<int>{38});
  EXPECT_EQ(check.rows[5].count, std::nullopt);
  EXPECT_EQ(check.rows[5].missing, std::vector<int>{50});

  // items has one entry per keyed item, at index item - 1. A blank answer is checked and judged
  // wrong; an item with no answer is not checked.
  ASSERT_EQ(check.items.size(), 55u);
  const ItemCheck& blank = check.items[7];
  EXPECT_EQ(blank.item, 8);
  EXPECT_EQ(blank.key, u'B');
  EXPECT_EQ(blank.answer, kBlankAnswer);
  EXPECT_EQ(blank.verdict, ItemCheck::Verdict::Wrong);
  EXPECT_EQ(check.items[19].verdict, ItemCheck::Verdict::NotChecked);
  EXPECT_EQ(check.items[0].verdict, ItemCheck::Verdict::Right);
}

TEST_F(CheckTest, FillingTheSheetIsOneStepThatOneUndoTakesBack) {
  Session session(paper_);
  const std::size_t bankedCloze = rowById(paper_, "2_1");
  const std::size_t talks = rowById(paper_, "1_3");
  session.countEdited(talks, u"9");

  std::u16string answers(kKeyLetters);
  answers[2] = u'B';   // 3 wrong
  answers[26] = u'A';  // 27 wrong
  const KeyCheck check =
      checkAgainstKey(paper_, key_, readAnswers(paper_, answers.substr(0, 15)));  // 1–15 only
  session.countEdited(bankedCloze, u"7");  // still typing when the check arrives
  // With items 3 and 27 wrong, the full check gives banked cloze 10 - 1 = 9, and every row is
  // filled as one step.
  session.fillCounts(checkAgainstKey(paper_, key_, readAnswers(paper_, answers)));
  EXPECT_EQ(session.sheet().state().counts[bankedCloze], u"9");
  EXPECT_EQ(session.history().undoCaption(), u"撤销对答案");
  session.countEdited(bankedCloze, u"8");  // a count typed afterwards is its own step
  // The first undo takes back only the typed 8. The second takes back the whole fill, which brings
  // back the 7 and the talks row's typed 9.
  session.undo();
  EXPECT_EQ(session.sheet().state().counts[bankedCloze], u"9");
  session.undo();
  EXPECT_EQ(session.sheet().state().counts[bankedCloze], u"7");
  EXPECT_EQ(session.sheet().state().counts[talks], u"9");

  // Rows a check could not count keep what they hold.
  session.fillCounts(check);
  // The partial check has no letters for items 16–25, so the talks row keeps its 9. Row 1–8
  // becomes 8 - 1 = 7, since item 3 is wrong.
  EXPECT_EQ(session.sheet().state().counts[talks], u"9");
  EXPECT_EQ(session.sheet().state().counts[rowById(paper_, "1_1")], u"7");
  // A check of another paper fills nothing.
  const SheetState before = session.sheet().state();
  // The check is made against the band-4 paper, and the state stays equal to the copy taken
  // before.
  session.fillCounts(checkAgainstKey(cet4Paper2016(), key_, key_));
  EXPECT_EQ(session.sheet().state(), before);
}

}  // namespace
}  // namespace cet
