// An answers file marked against a key without a window: the counts, the
// self-estimates it ends with, the line of the class's table, and the files
// that cannot be marked.
#include <gtest/gtest.h>

#include <string>

#include "calc/marking.h"
#include "tests/test_support.h"

namespace cet {
namespace {

using testing::utf8;

// Invented letters for the 55 items, and the key as a site prints it.
constexpr std::u16string_view kLetters =
    u"ACDBBDCABCDDABCBACDBCADBA"  // 1–25
    u"GJAMEOBKDI"                 // 26–35
    u"FCHFADJBEK"                 // 36–45
    u"CBDABDACBD";                // 46–55

// Writes the 55 letters as a site lays out its key, with headings and ranges split 25, 10, 10 and
// 10.
std::u16string keyText() {
  return u"Part II Listening\n1-25 " + std::u16string(kLetters.substr(0, 25)) +
         u"\nPart III Reading\n26-35 " + std::u16string(kLetters.substr(25, 10)) + u"\n36-45 " +
         std::u16string(kLetters.substr(35, 10)) + u"\n46-55 " +
         std::u16string(kLetters.substr(45)) + u"\n";
}

// paper_ is declared before key_, so it is set up in time for readKey to use it.
class MarkingTest : public ::testing::Test {
 protected:
  const Paper& paper_ = cet6Paper2016();
  const ItemLetterSheet key_ = readKey(paper_, keyText());

  // Marks a file that is expected to mark cleanly. It gives its CSV line under a file name
  // containing a comma, which the line must quote, or "" when there is no result.
  std::string csv(std::u16string_view file) {
    const Marking marking = markAnswers(paper_, key_, file);
    EXPECT_TRUE(marking.complaints.empty()) << utf8(marking.complaints.front());
    return marking.result ? utf8(markingCsvLine(u"li, wei.txt", *marking.result)) : "";
  }
};

// Every letter right with both self-estimates at 15 gives full counts, full sections, and 710 by
// both totals.
TEST_F(MarkingTest, AFileWithBothSelfEstimatesGivesEveryFigure) {
  EXPECT_EQ(csv(std::u16string(kLetters) + u"\r\n翻译 15\r\n写作：15\r\n"),
            "\"li, wei.txt\",8,7,10,10,10,10,15,15,248.5,248.5,106.5,106.5,710,710,已达 425");
  std::u16string answers(kLetters);
  answers[0] = u'B';   // listening 1 wrong
  answers[50] = u'-';  // careful reading 51 left blank
  // Writing comes first in this file, yet on the sheet translation 6 is the seventh count and
  // writing 9 the eighth. Listening 1 lowers the first count to 7, and item 51 lowers careful
  // reading to 9.
  const Marking marking = markAnswers(paper_, key_, answers + u"\n写作 9\n翻译 6");
  ASSERT_TRUE(marking.result);
  ScoreSheet sheet(paper_);
  sheet.enterCounts({u"7", u"7", u"10", u"10", u"10", u"9", u"6", u"9"});
  const Result expected = resultOf(sheet);
  EXPECT_EQ(marking.result->sectionTenths, expected.sectionTenths);
  EXPECT_EQ(marking.result->total, expected.total);
  EXPECT_EQ(marking.result->perItemTotal, expected.perItemTotal);
}

// Without a writing estimate, only the writing, the two totals and the verdict become dashes.
TEST_F(MarkingTest, AMissingSelfEstimateLeavesOutTheTotalAndTheVerdictOnly) {
  EXPECT_EQ(csv(std::u16string(kLetters) + u"\n翻译 15"),
            "\"li, wei.txt\",8,7,10,10,10,10,15,—,248.5,248.5,106.5,—,—,—,—");
  EXPECT_EQ(utf8(markingCsvHeader(paper_)),
            "文件,长对话,听力篇章,讲话/报道/讲座,选词填空,长篇阅读,仔细阅读,翻译自估分,写作自估分,"
            "听力理解,阅读理解,翻译,写作,总分,按每题分值的总分,结论");
}

TEST_F(MarkingTest, AFileThatCannotBeMarkedSaysWhichItems) {
  struct Case {
    std::u16string file;
    std::vector<std::string> complaints;
  };
  std::u16string twoLetters(kLetters);
  twoLetters += u"\n12. A";
  // In order: items 41–45 are missing between 40 letters and the 46-55 line; item 12 is given as A
  // on top of its D; a writing estimate of 16 cannot be read.
  const Case cases[] = {
      {std::u16string(kLetters.substr(0, 40)) + u"\n46-55 CBDABDACBD",
       {"第 41–45 题没有读到考生的答案（空着的题写 -）"}},
      {twoLetters, {"第 12 题有两个答案：A 和 D"}},
      {std::u16string(kLetters) + u"\n写作 16", {"写作自估分读不出：写作 16"}},
  };
  for (const Case& c : cases) {
    const Marking marking = markAnswers(paper_, key_, c.file);
    std::vector<std::string> complaints;
    for (const std::u16string& complaint : marking.complaints)
      complaints.push_back(utf8(complaint));
    EXPECT_EQ(complaints, c.complaints);
    EXPECT_FALSE(marking.result);
  }
  // The letter at index 29 is gone from the key, so the complaint names item 30.
  ItemLetterSheet gappy = key_;
  gappy.letters[29] = kNoLetter;
  const Marking marking = markAnswers(cet6Paper2016(), gappy, kLetters);
  ASSERT_EQ(marking.complaints.size(), 1u);
  EXPECT_EQ(utf8(marking.complaints.front()), "第 30 题答案里没有");
}

}  // namespace
}  // namespace cet
