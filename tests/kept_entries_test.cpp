// What is kept from one visit to the next, as the one text both faces store:
// written from a session, read back into a fresh one, and checked as read.
#include <gtest/gtest.h>

#include <random>

#include "calc/earlier_kept.h"
#include "calc/kept_entries.h"
#include "calc/papers.h"
#include "calc/session.h"
#include "tests/test_support.h"

namespace cet {
namespace {

using testing::rowById;
using Kind = KeptProblem::Kind;

// Reads one row's count from the sheet the session holds for that paper, found by row id, so a
// test can look at a paper other than the one shown.
std::u16string countOf(const Session& session, const Paper& paper, const char* row) {
  return session.sheetOf(paper).state().counts[rowById(paper, row)];
}

// Edits three papers, then switches to the original window's paper, and expects the kept text to
// name that last paper and to hold each other paper's entries.
TEST(KeptEntries, ARestartShowsThePaperAndEveryKeptCountAsLeft) {
  Session before(cet6Paper2016());
  before.countEdited(rowById(cet6Paper2016(), "1_3"), u"7");
  before.switchTo(cet4Paper2016());
  before.wrongEdited(rowById(cet4Paper2016(), "2_2"), u"4");
  before.switchTo(cet6Paper2006());
  before.countEdited(0, u"3");  // the original window keeps nothing
  const std::u16string text = keptText(before);
  // The text opens with the format line and the paper shown, then the cet6 rows, here row 1_1 at
  // its untouched 8.
  EXPECT_TRUE(text.starts_with(u"format 4\npaper cet6-2006\ncet6 1_1 8\n")) << testing::utf8(text);
  EXPECT_EQ(text.find(u"cet6-2006 1_1"), std::u16string::npos);

  Session after(cet6Paper2016());
  // A fresh session opened on another paper is switched by the read to the paper that was shown.
  const KeptRead read = restoreKept(after, text);
  EXPECT_TRUE(read.problems.empty());
  EXPECT_EQ(&after.paper(), &cet6Paper2006());
  EXPECT_EQ(countOf(after, cet6Paper2006(), "1_1"), u"8");
  EXPECT_EQ(countOf(after, cet6Paper2016(), "1_3"), u"7");
  // Four wrong on row 2_2 comes back as a count of 6, because that row holds 10.
  EXPECT_EQ(countOf(after, cet4Paper2016(), "2_2"), u"6");
  EXPECT_EQ(after.sheetOf(cet4Paper2016()).state().total,
            before.sheetOf(cet4Paper2016()).state().total);
  // Restoring must not leave an undo step.
  EXPECT_FALSE(after.history().canUndo()) << "putting back is no step";
  // Reading and writing again gives the same text.
  EXPECT_EQ(keptText(after), text);
}

// One kept text, the paper the session should then show, cet4 row 1_1's expected count, and the
// problems expected, in order.
struct TextCase {
  const char* name;
  const char16_t* text;
  const Paper* shows;
  const char16_t* listening;  // row 1_1 of cet4
  std::vector<KeptProblem> problems;
  bool newer = false;
};

// Names the case in gtest's failure output instead of dumping its fields.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class KeptText : public ::testing::TestWithParam<TextCase> {};

// Each text is read into a fresh session opened on cet6 2016. Only the kind and paper of each
// problem are compared, and the size is asserted first so the loop stays in range.
TEST_P(KeptText, IsCheckedAndKeepsWhatCanBeUsed) {
  const TextCase& c = GetParam();
  Session session(cet6Paper2016());
  const KeptRead read = restoreKept(session, c.text);
  EXPECT_EQ(&session.paper(), c.shows);
  EXPECT_EQ(countOf(session, cet4Paper2016(), "1_1"), c.listening);
  ASSERT_EQ(read.problems.size(), c.problems.size());
  for (std::size_t i = 0; i < c.problems.size(); ++i) {
    EXPECT_EQ(read.problems[i].kind, c.problems[i].kind) << i;
    EXPECT_EQ(read.problems[i].paper, c.problems[i].paper) << i;
  }
  EXPECT_EQ(read.newer, c.newer);
}

// For example, an unknown paper line leaves the session on cet6 2016, yet the known cet4 row is
// still kept at 5. A format 5 text sets newer, and nothing of it is used, so the row stays at 7.
INSTANTIATE_TEST_SUITE_P(
    Texts, KeptText,
    ::testing::Values(
        TextCase{"Nothing", u"", &cet6Paper2016(), u"7", {}},
        TextCase{
            "Kept", u"format 3\npaper cet4\ncet4 1_1 3\ncet4 2_3 4\n", &cet4Paper2016(), u"3", {}},
        // As a Windows editor may leave it; a row the paper lacks is dropped.
        TextCase{"LinesEndingInCrAndAnUnknownRow",
                 u"format 3\r\npaper cet4\r\ncet4 1_1 2\r\ncet4 9_9 1\r\n",
                 &cet4Paper2016(),
                 u"2",
                 {}},
        // One row unreadable: the others are kept, that one stays at full marks.
        TextCase{"ACountNotANumber",
                 u"format 3\npaper cet4\ncet4 1_1 x\ncet4 2_3 4\n",
                 &cet4Paper2016(),
                 u"7",
                 {{Kind::UnreadableCounts, "cet4"}}},
        TextCase{"ACountPastItsRow",
                 u"format 3\npaper cet4\ncet4 1_1 99\n",
                 &cet4Paper2016(),
                 u"7",
                 {{Kind::CountsOutside, "cet4"}}},
        TextCase{"UnknownPapers",
                 u"format 3\npaper cet5\ncet5 1_1 3\ncet4 1_1 5\n",
                 &cet6Paper2016(),
                 u"5",
                 {{Kind::UnknownPaper, "cet5"}}},
        TextCase{"NotAKeptText",
                 u"{\"paper\":\"cet4\"}",
                 &cet6Paper2016(),
                 u"7",
                 {{Kind::Unreadable, ""}}},
        TextCase{"ANewerFormat",
                 u"format 5\npaper cet4\ncet4 1_1 3\n",
                 &cet6Paper2016(),
                 u"7",
                 {{Kind::Newer, ""}},
                 true}),
    testing::CaseName());

// A pasted key keeps its lines, backslashes and all, and checks again as it
// did.
TEST(KeptEntries, EachPaperKeepsItsKeyAndLettersAsTyped) {
  // The key has CR LF line ends, a backslash and a trailing newline. The second text is the typed
  // letters.
  const AnswerTexts cet6{u"Section A\r\n1-5 BCADA \\ 6. D\n", u"bcada\nd"};
  // A key with no letters text.
  const AnswerTexts cet4{u"1. A", {}};
  Session before(cet6Paper2016());
  before.setAnswerTexts(cet6Paper2016(), cet6);
  before.setAnswerTexts(cet4Paper2016(), cet4);
  EXPECT_FALSE(before.history().canUndo()) << "giving a key is no step";
  const std::u16string text = keptText(before);
  // The key is kept on one line, with CR, LF and backslash written as \r, \n and \\.
  EXPECT_NE(text.find(u"\ncet6 key Section A\\r\\n1-5 BCADA \\\\ 6. D\\n\n"),
            std::u16string::npos)
      << testing::utf8(text);

  Session after(cet6Paper2016());
  EXPECT_TRUE(restoreKept(after, text).problems.empty());
  EXPECT_EQ(after.answerTextsOf(cet6Paper2016()), cet6);
  EXPECT_EQ(after.answerTextsOf(cet4Paper2016()), cet4);
  // Restoring also feeds the key back to the answer check, so it gives D as "6. D" did.
  EXPECT_EQ(after.answerCheck().key.at(6), u'D') << "and checks them as before";
}

// Every earlier layout, as a face hands it over, gives the sheet the same
// entries would give in today's text: a count that is not a whole number
// leaves its row at full marks and the rest kept, one past its row is
// brought within, and rows the layout lacks stay at full marks.
TEST(EarlierEntries, EveryLayoutTreatsABadCountAlike) {
  using Sheet = EarlierEntries::Sheet;
  const std::vector<std::u16string> inRowOrder = {u"5", u"abc", u" 6 ", u"7.5", u"99", u"3"};
  // The same values by row id, plus row 9_9, which cet4 lacks and which is dropped.
  const std::vector<std::pair<std::u16string, std::u16string>> byRowId = {
      {u"1_1", u"5"},  {u"1_2", u"abc"}, {u"1_3", u" 6 "}, {u"2_1", u"7.5"},
      {u"2_2", u"99"}, {u"2_3", u"3"},   {u"9_9", u"1"}};
  const std::vector<EarlierEntries> layouts = {
      {u"cet4", {Sheet{u"cet4", {}, inRowOrder, {}}}},
      {u"cet4", {Sheet{u"cet4", {}, {}, byRowId}}},
  };
  // Each layout goes through keptTextOf and is then read as today's text.
  for (const EarlierEntries& earlier : layouts) {
    Session session(cet6Paper2016());
    const KeptRead read = restoreKept(session, keptTextOf(earlier));
    EXPECT_EQ(&session.paper(), &cet4Paper2016());
    EXPECT_EQ(session.sheetOf(cet4Paper2016()).state().counts,
              (std::vector<std::u16string>{u"5", u"8", u"6", u"10", u"10", u"3", u"15", u"15"}));
    // One problem per kind, unreadable first, even though two rows were unreadable.
    ASSERT_EQ(read.problems.size(), 2u);
    EXPECT_EQ(read.problems[0].kind, Kind::UnreadableCounts);
    EXPECT_EQ(read.problems[1].kind, Kind::CountsOutside);
  }
}

// Line breaks inside the paper name, a sheet field and a count must not start a paper, format or
// row line of their own.
TEST(EarlierEntries, NothingInAValueEndsItsLine) {
  EarlierEntries earlier{u"cet4\npaper cet6-2006", {}};
  earlier.sheets.push_back({u"cet4", std::u16string(u"x\nformat 9"), {u"4\ncet4 1_2 1"}, {}});
  Session session(cet6Paper2016());
  const KeptRead read = restoreKept(session, keptTextOf(earlier));
  // The "format 9" inside a value is not read as a format.
  EXPECT_FALSE(read.newer);
  EXPECT_EQ(&session.paper(), &cet6Paper2016()) << "no paper of that name";
  // "4\ncet4 1_2 1" is not a number, so 1_1 stays at full marks and 1_2 is not set to 1.
  EXPECT_EQ(countOf(session, cet4Paper2016(), "1_1"), u"7");
  EXPECT_EQ(countOf(session, cet4Paper2016(), "1_2"), u"8");
}

// Whatever a store holds, reading it leaves a session whose own text reads
// back without a problem and the same again.
TEST(KeptEntries, AnyTextLeavesASessionThatKeepsAReadableText) {
  // Pieces of keywords, row ids, escapes, CR, a quote, a lone surrogate, a NUL and non-ASCII text,
  // joined at random.
  const std::u16string pieces[] = {u"format 3\n",
                                   u"format 4\n",
                                   u"key ",
                                   u"mine ",
                                   u"\\n",
                                   u"format ",
                                   u"paper ",
                                   u"cet4 ",
                                   u"cet6 ",
                                   u"cet6-2006 ",
                                   u"task ",
                                   u"1_1 ",
                                   u"2_3 ",
                                   u"4_1 ",
                                   u"\n",
                                   u"\r",
                                   u"\"",
                                   u"\\",
                                   u"-",
                                   u"99999999",
                                   u"7",
                                   u"abc",
                                   u"完形",
                                   u" ",
                                   u"\uFFFD",
                                   u"\xD800",
                                   std::u16string(1, u'\0')};
  // A fixed seed, so a failing text recurs on every run.
  std::mt19937 random(2016);
  for (int run = 0; run < 3000; ++run) {
    // A third of the texts have no format line, a third start with format 3, and a third with
    // format 4.
    std::u16string text = run % 3 == 0 ? u"" : run % 3 == 1 ? u"format 3\n" : u"format 4\n";
    const int length = static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i) text += pieces[random() % std::size(pieces)];
    Session session(cet6Paper2016());
    // The problems the random text raises are not checked; only what the session writes afterwards
    // is.
    restoreKept(session, text);
    const std::u16string kept = keptText(session);
    Session again(cet6Paper2016());
    const KeptRead read = restoreKept(again, kept);
    ASSERT_TRUE(read.problems.empty()) << testing::utf8(text);
    // A second read and write must give the same text back.
    ASSERT_EQ(keptText(again), kept) << testing::utf8(text);
  }
}

}  // namespace
}  // namespace cet
