// Wrong counts typed as candidates count them after checking their answers:
// on today's papers the wrong count's box takes them, and the count follows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "calc/papers.h"
#include "tests/test_support.h"
#include "tests/today_fixture.h"
#include "ui/control_names.h"

namespace cet::testing {
namespace {

class WrongCounts : public Today {
 protected:
  QLineEdit* wrongBox(const char16_t* row) { return find<QLineEdit>(name::wrongCountBox(row)); }
  void typeWrong(const char16_t* row, const QString& digits) {
    QLineEdit* box = wrongBox(row);
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton);  // selects the wrong count, as Tab does
    for (QChar digit : digits) QTest::keyClick(box, digit.toLatin1());
  }
};

// One row of each kind of item: 1 point (长对话), 2 points (讲话/报道/讲座) and
// 0.5 (选词填空), each bounded by its row's maximum.
struct WrongCase {
  const char* name;
  const char16_t* row;
  const char* typed;
  const char* count;  // the count that follows
  const char* wrong;  // the box's text after it
  const char* hint;   // shown by the row, or empty
  const char* section;
};

void PrintTo(const WrongCase& c, std::ostream* os) { *os << c.name; }

class WrongCountTyped : public WrongCounts, public ::testing::WithParamInterface<WrongCase> {};

TEST_P(WrongCountTyped, GivesTheCountOrIsRefusedPastTheMaximum) {
  const WrongCase& c = GetParam();
  open(cet6Paper2016());
  typeWrong(c.row, QString::fromLatin1(c.typed));
  EXPECT_EQ(text(name::countBox(c.row)), c.count);
  EXPECT_EQ(text(name::wrongCountBox(c.row)), c.wrong);
  auto* hint = find<QLabel>(name::kHint);
  EXPECT_EQ(hint->isVisible() ? hint->text() : QString(), QString::fromUtf8(c.hint));
  EXPECT_EQ(text(name::sectionScore(c.row[0] == u'1' ? 0 : 1)), c.section);
}

INSTANTIATE_TEST_SUITE_P(
    EachKindOfRow, WrongCountTyped,
    ::testing::Values(WrongCase{"OnePointItems", u"1_1", "2", "6", "2", "", "232.2"},
                      WrongCase{"TwoPointItems", u"1_3", "3", "7", "3", "", "199.5"},
                      WrongCase{"HalfPointItems", u"2_1", "4", "6", "4", "", "232.2"},
                      WrongCase{"EveryItemWrong", u"1_2", "7", "0", "7", "", "191.3"},
                      WrongCase{"PastTheMaximum", u"1_1", "9", "8", "0", "最多 8 题", "248.5"},
                      WrongCase{"ADigitTooMany", u"1_3", "12", "9", "1", "最多 10 题", "232.2"}),
    CaseName());

// The wrong count's box shows the plain number after every edit and after
// 恢复, as the count's box does: keys from a click into the box, which
// selects its text; '^' is Home, '<' Backspace, 'R' Ctrl+R (恢复).
struct PlainCase {
  const char* name;
  const char16_t* row;
  const char* keys;
  const char* wrong;  // the box's text after them
  const char* count;
};

void PrintTo(const PlainCase& c, std::ostream* os) { *os << c.name; }

class WrongCountShown : public WrongCounts, public ::testing::WithParamInterface<PlainCase> {};

TEST_P(WrongCountShown, IsThePlainNumber) {
  const PlainCase& c = GetParam();
  open(cet6Paper2016());
  QLineEdit* wrong = wrongBox(c.row);
  QTest::mouseClick(wrong, Qt::LeftButton);
  for (const char* key = c.keys; *key; ++key) {
    switch (*key) {
      case '^':
        QTest::keyClick(wrong, Qt::Key_Home);
        break;
      case '<':
        QTest::keyClick(wrong, Qt::Key_Backspace);
        break;
      case 'R':
        QTest::keyClick(wrong, Qt::Key_R, Qt::ControlModifier);
        QTest::qWait(200);  // the shortcut animates the click
        break;
      default:
        QTest::keyClick(wrong, *key);
    }
  }
  EXPECT_EQ(wrong->text(), c.wrong);
  EXPECT_EQ(text(name::countBox(c.row)), c.count);
}

INSTANTIATE_TEST_SUITE_P(AfterEachEdit, WrongCountShown,
                         ::testing::Values(PlainCase{"ZeroBeforeZero", u"1_1", "^0", "0", "8"},
                                           PlainCase{"ZeroBeforeADigit", u"1_1", "3^0", "3", "5"},
                                           PlainCase{"EmptiedFromZero", u"1_1", "<", "0", "8"},
                                           PlainCase{"EmptiedFromADigit", u"1_1", "3<", "0", "8"},
                                           PlainCase{"EmptiedFromTwoDigits", u"1_3", "10<<", "0",
                                                     "10"},
                                           PlainCase{"ZerosThenRestore", u"1_1", "^0R", "0", "8"},
                                           PlainCase{"EmptiedThenRestore", u"1_1", "<R", "0", "8"},
                                           PlainCase{"ADigitThenRestore", u"1_3", "4R", "0", "10"}),
                         CaseName());

TEST_F(WrongCounts, SelfEstimatedRowsAndTheOriginalWindowHaveNoBox) {
  open(cet6Paper2016());
  EXPECT_EQ(wrongBox(u"3_1"), nullptr);
  EXPECT_EQ(text(name::wrongCount(u"4_1")), "(自估分)");
  open(cet6Paper2006());
  EXPECT_EQ(wrongBox(u"1_1"), nullptr);
  EXPECT_EQ(text(name::wrongCount(u"1_1")), "0");
}

TEST_F(WrongCounts, ACountTypedShowsInTheWrongBoxAndStepsGoTheOtherWay) {
  open(cet4Paper2016());
  type(u"1_3", "6");
  EXPECT_EQ(text(name::wrongCountBox(u"1_3")), "4");
  // Up on the wrong count is one wrong more.
  QTest::keyClick(wrongBox(u"1_3"), Qt::Key_Up);
  EXPECT_EQ(text(name::countBox(u"1_3")), "5");
  EXPECT_EQ(text(name::wrongCountBox(u"1_3")), "5");
}

TEST_F(WrongCounts, TypingAWrongCountIsOneStepToUndo) {
  open(cet6Paper2016());
  typeWrong(u"1_3", "1");
  QTest::keyClick(wrongBox(u"1_3"), Qt::Key_Backspace);
  QTest::keyClick(wrongBox(u"1_3"), '3');
  EXPECT_EQ(undoText(), "撤销 讲话/报道/讲座 错 0→3(&Z)");
  QTest::keyClick(wrongBox(u"1_3"), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text(name::countBox(u"1_3")), "10");
  EXPECT_EQ(text(name::wrongCountBox(u"1_3")), "0");
  EXPECT_EQ(text(name::kTotal), "710");
  QTest::keyClick(wrongBox(u"1_3"), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(text(name::countBox(u"1_3")), "7");
}

TEST_F(WrongCounts, KeptAcrossARestart) {
  open(cet6Paper2016());
  typeWrong(u"2_3", "4");
  close();
  open(cet6Paper2016());
  EXPECT_EQ(text(name::countBox(u"2_3")), "6");
  EXPECT_EQ(text(name::wrongCountBox(u"2_3")), "4");
}

TEST_F(WrongCounts, TabGoesFromTheLastCountToTheWrongCounts) {
  open(cet6Paper2016());
  box(u"4_1")->setFocus();
  QTest::keyClick(box(u"4_1"), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), wrongBox(u"1_1"));
  QTest::keyClick(wrongBox(u"1_1"), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), wrongBox(u"1_2"));
}

}  // namespace
}  // namespace cet::testing
