// The calculator as both faces drive it: the sheets of every paper, the
// paper shown, and one history across them.
#include <gtest/gtest.h>

#include "calc/papers.h"
#include "calc/session.h"
#include "tests/test_support.h"

namespace cet {
namespace {

using testing::rowById;

class SessionTest : public ::testing::Test {
 protected:
  std::size_t row(const char* id) const { return rowById(session_.paper(), id); }
  const std::u16string& count(const char* id) const {
    return session_.sheet().state().counts[row(id)];
  }

  Session session_{cet6Paper2016()};
};

TEST_F(SessionTest, UndoAcrossASwitchBringsBackThePaperWithItsOwnEntries) {
  session_.countEdited(row("1_1"), u"6");
  ASSERT_TRUE(session_.switchTo(cet4Paper2016()));
  session_.countEdited(row("1_1"), u"3");
  EXPECT_EQ(session_.history().undoCaption(), u"撤销 短篇新闻 7→3");
  session_.undo();
  EXPECT_EQ(count("1_1"), u"7");
  const auto back = session_.undo();  // the switch
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->paperChanged);
  EXPECT_EQ(&session_.paper(), &cet6Paper2016());
  EXPECT_EQ(count("1_1"), u"6");
  session_.redo();
  EXPECT_EQ(&session_.paper(), &cet4Paper2016());
  EXPECT_EQ(session_.history().redoCaption(), u"重做 短篇新闻 7→3");
  EXPECT_FALSE(session_.switchTo(cet4Paper2016()));  // shown already: no step
}

// A paste into either box, taken or not, ends the typing before and after
// it: the digits typed around it are steps apart, and a paste that put
// something in is a step of its own.
struct PasteCase {
  const char* name;
  Box box;
  const char16_t* pasted;
  std::vector<std::u16string> undoneTo;  // the box's text after each undo
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

class PasteBetweenTypedDigits : public SessionTest,
                                public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PasteBetweenTypedDigits, IsAStepApart) {
  const PasteCase& c = GetParam();
  const std::size_t r = row("1_3");  // 10 items
  const auto boxText = [&] {
    const SheetState& state = session_.sheet().state();
    return c.box == Box::Count ? state.counts[r] : state.wrongCounts[r];
  };
  const auto edited = [&](std::u16string_view text) {
    c.box == Box::Count ? session_.countEdited(r, text) : session_.wrongEdited(r, text);
  };
  edited(u"6");
  const Session::Pasted paste = session_.paste(r, c.box, c.pasted, c.pasted);
  EXPECT_EQ(paste.entry.outcome == Entry::Outcome::Taken, c.undoneTo.size() == 3);
  edited(u"4");
  for (const std::u16string& expected : c.undoneTo) {
    ASSERT_TRUE(session_.undo());
    EXPECT_EQ(boxText(), expected);
  }
  EXPECT_FALSE(session_.history().canUndo());
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, PasteBetweenTypedDigits,
    ::testing::Values(PasteCase{"CountTaken", Box::Count, u"9", {u"9", u"6", u"10"}},
                      PasteCase{"CountRefused", Box::Count, u"abc", {u"6", u"10"}},
                      PasteCase{
                          "WrongCountTaken", Box::WrongCount, u"答错 3 题", {u"3", u"6", u"0"}},
                      PasteCase{"WrongCountRefused", Box::WrongCount, u"3/4", {u"6", u"0"}}),
    [](const ::testing::TestParamInfo<PasteCase>& c) { return std::string(c.param.name); });

// Up on the wrong count's box is one wrong more; only rows that take a
// wrong count have that box.
TEST_F(SessionTest, UpOnTheWrongCountsBoxIsOneRightFewer) {
  const std::size_t r = row("1_3");
  session_.step(r, Box::WrongCount, true);
  EXPECT_EQ(count("1_3"), u"9");
  session_.step(r, Box::Count, true);
  EXPECT_EQ(count("1_3"), u"10");
  session_.step(r, Box::WrongCount, false);  // no fewer than none wrong
  EXPECT_EQ(count("1_3"), u"10");
}

TEST_F(SessionTest, AFormPickedFromTheListIsOneStep) {
  Session session(cet6Paper2006());
  session.pickTask(1);
  EXPECT_EQ(session.sheet().state().task, cet6Paper2006().taskForms[1].questionType);
  ASSERT_TRUE(session.undo());
  EXPECT_FALSE(session.history().canUndo());
  EXPECT_EQ(session.sheet().state().task, cet6Paper2006().taskForms[0].questionType);
}

TEST_F(SessionTest, AWrongCountTypedIsAStepNamedByTheWrongCount) {
  session_.wrongEdited(row("2_1"), u"4");
  EXPECT_EQ(count("2_1"), u"6");
  EXPECT_EQ(session_.history().undoCaption(), u"撤销 选词填空 错 0→4");
}

TEST_F(SessionTest, KeptEntriesArePutBackWithoutAStep) {
  Session session(cet6Paper2006());
  session.enterKept(cet6Paper2006(), testing::kCloze, {u"6", u"5"});
  session.enterKept(cet4Paper2016(), u"", {u"3"});
  EXPECT_EQ(session.sheet().state().task, testing::kCloze);
  EXPECT_EQ(session.sheet().state().counts[0], u"6");
  EXPECT_EQ(session.sheetOf(cet4Paper2016()).state().counts[0], u"3");
  EXPECT_FALSE(session.history().canUndo());
}

TEST_F(SessionTest, ATaskTypedIsAStepNamedByTheTask) {
  Session session(cet6Paper2006());
  session.taskEdited(u"完形");
  EXPECT_EQ(session.history().undoCaption(), u"撤销 题型 短文改错→完形");
}

// The oldest steps go past 500, so undo stops at the 500th before the last.
TEST_F(SessionTest, KeepsTheLatest500Steps) {
  for (int step = 0; step < 501; ++step) {
    step % 2 ? session_.stepUp(row("1_3")) : session_.stepDown(row("1_3"));
  }
  int undone = 0;
  while (session_.undo()) ++undone;
  EXPECT_EQ(undone, 500);
  EXPECT_EQ(count("1_3"), u"9");  // after the first step, which went
}

}  // namespace
}  // namespace cet
