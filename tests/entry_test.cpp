// What a typed edit or a paste may put into a row's box: today's papers
// refuse a digit that would take a count past its row's maximum, the 2006
// paper clamps it, and a paste takes the one whole number its text holds.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calc/count_rules.h"
#include "tests/test_support.h"

namespace cet {
namespace {

using testing::rowById;
using testing::utf8;
using Outcome = Entry::Outcome;

TEST(SoleWholeNumber, FindsExactlyOneNumber) {
  const struct {
    std::u16string text;
    std::optional<std::int16_t> number;
  } kCases[] = {
      {u"6", 6},
      {u"答对6题", 6},
      {u"６题", 6},
      {u" 7 ", 7},
      {u"-3", -3},
      {u"－３", -3},
      {u"+12", 12},
      {u"对了 10 个", 10},
      {u"99999999999", 32767},
      {u"6/8", std::nullopt},
      {u"7.5", std::nullopt},
      {u"abc", std::nullopt},
      {u"", std::nullopt},
      {u"1e3", std::nullopt},
      {u"第2题对3", std::nullopt},
  };
  for (const auto& c : kCases) EXPECT_EQ(soleWholeNumber(c.text), c.number) << utf8(c.text);
}

struct EntryCase {
  const char* name;
  const Paper* paper;
  const char* row;
  bool paste;  // else a typed edit leaving `text` in the box
  std::u16string text;
  Outcome outcome;
  std::u16string boxText;  // what the box holds after; empty where it keeps its count
  std::u16string hint;
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class Entries : public ::testing::TestWithParam<EntryCase> {};

TEST_P(Entries, TakeRefuseOrClampAsThePaperSays) {
  const EntryCase& c = GetParam();
  const ScoreSheet sheet(*c.paper);
  const std::size_t row = rowById(*c.paper, c.row);
  const Entry entry = c.paste ? sheet.pasted(row, c.text) : sheet.typed(row, c.text);
  EXPECT_EQ(entry.outcome, c.outcome);
  EXPECT_EQ(utf8(entry.text), utf8(c.boxText));
  EXPECT_EQ(utf8(entry.hint), utf8(c.hint));
}

// The trial's cases: 6 then 5 in a box of 8, "12" in 长对话, "9" in 听力篇章,
// "2" after 讲座's 6, and the pastes.
INSTANTIATE_TEST_SUITE_P(
    Cases, Entries,
    ::testing::Values(EntryCase{"Cet6_65_Refused", &cet6Paper2016(), "1_1", false, u"65",
                                Outcome::Refused, u"", u"最多 8 题"},
                      EntryCase{"Cet6_12_Refused", &cet6Paper2016(), "1_1", false, u"12",
                                Outcome::Refused, u"", u"最多 8 题"},
                      EntryCase{"Cet6_9_Refused", &cet6Paper2016(), "1_2", false, u"9",
                                Outcome::Refused, u"", u"最多 7 题"},
                      EntryCase{"Cet6_62_Refused", &cet6Paper2016(), "1_3", false, u"62",
                                Outcome::Refused, u"", u"最多 10 题"},
                      EntryCase{"Cet6_10_Taken", &cet6Paper2016(), "1_3", false, u"10",
                                Outcome::Taken, u"10", u""},
                      EntryCase{"Cet6_Writing_16_Refused", &cet6Paper2016(), "4_1", false, u"16",
                                Outcome::Refused, u"", u"最多 15 分"},
                      EntryCase{"Cet4_Emptied_Taken", &cet4Paper2016(), "1_1", false, u"",
                                Outcome::Taken, u"", u""},
                      EntryCase{"Band6Of2006_89_Clamped", &cet6Paper2006(), "1_1", false, u"89",
                                Outcome::Clamped, u"89", u"最多 8 题"},
                      EntryCase{"Band6Of2006_05_Taken", &cet6Paper2006(), "1_1", false, u"05",
                                Outcome::Taken, u"05", u""},
                      EntryCase{"Cet6_Paste_Sentence", &cet6Paper2016(), "1_3", true, u"答对6题",
                                Outcome::Taken, u"6", u""},
                      EntryCase{"Cet6_Paste_FullWidth", &cet6Paper2016(), "1_3", true, u"６题",
                                Outcome::Taken, u"6", u""},
                      EntryCase{"Cet6_Paste_Blanks", &cet6Paper2016(), "1_3", true, u" 7 ",
                                Outcome::Taken, u"7", u""},
                      EntryCase{"Cet6_Paste_TheMaximum", &cet6Paper2016(), "1_1", true, u"8",
                                Outcome::Taken, u"8", u""},
                      EntryCase{"Cet6_Paste_Above", &cet6Paper2016(), "1_1", true, u"25",
                                Outcome::Clamped, u"8", u"最多 8 题"},
                      EntryCase{"Cet6_Paste_Negative", &cet6Paper2016(), "1_1", true, u"-3",
                                Outcome::Taken, u"0", u""},
                      EntryCase{"Cet6_Paste_TwoNumbers", &cet6Paper2016(), "1_3", true, u"6/8",
                                Outcome::NotANumber, u"", u"请粘贴一个数字"},
                      EntryCase{"Cet6_Paste_NoNumber", &cet6Paper2016(), "1_3", true, u"abc",
                                Outcome::NotANumber, u"", u"请粘贴一个数字"},
                      EntryCase{"Band6Of2006_Paste_NoNumber", &cet6Paper2006(), "1_1", true, u"abc",
                                Outcome::NotANumber, u"", u"请粘贴一个数字"}),
    [](const ::testing::TestParamInfo<EntryCase>& c) { return std::string(c.param.name); });

// The hint says the maximum under the task in force: cloze has 20 items.
TEST(Entries, TheTasksRowHintsTheMaximumOfTheTaskInForce) {
  ScoreSheet sheet(cet6Paper2006());
  const std::size_t row = *cet6Paper2006().taskRow();
  sheet.taskEdited(u"完形填空");
  EXPECT_EQ(utf8(sheet.typed(row, u"25").hint), "最多 20 题");
  EXPECT_EQ(sheet.typed(row, u"15").outcome, Outcome::Taken);
  sheet.taskEdited(u"综合");  // no task: the row takes any text
  EXPECT_EQ(sheet.typed(row, u"25").outcome, Outcome::Free);
  EXPECT_EQ(sheet.pasted(row, u"abc").outcome, Outcome::Free);
}

}  // namespace
}  // namespace cet
