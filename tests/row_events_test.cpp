// What typing, pasting and the spinner arrows do to a row, its wrong count,
// its section score and the total, in the real window.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLocale>

#include "tests/window_fixture.h"

namespace cet::testing {
namespace {

using RowEvents = WindowTest;

// Each case: what the box held, the keys, then the box, the label, the caret,
// and how many times the box's text changed (the outer change plus the nested
// one when the clamp rewrote the text).
TEST_F(RowEvents, TypedDigitThatTheClampChanges) {
  QSignalSpy changes(box("1_1"), &QLineEdit::textChanged);
  typeBehind("1_1", "9");
  EXPECT_EQ(box("1_1")->text(), "8");
  EXPECT_EQ(text(name::wrongCount(u"1_1")), "0");
  EXPECT_EQ(box("1_1")->cursorPosition(), 1);
  EXPECT_EQ(changes.count(), 2);
  EXPECT_EQ(sectionTexts(), QStringList({"248.5", "248.5", "106.5", "106.5", "710"}));
}

TEST_F(RowEvents, EmptiedBoxShowsZero) {
  QSignalSpy changes(box("1_1"), &QLineEdit::textChanged);
  box("1_1")->setCursorPosition(1);
  QTest::keyClick(box("1_1"), Qt::Key_Backspace);
  EXPECT_EQ(box("1_1")->text(), "0");
  EXPECT_EQ(text(name::wrongCount(u"1_1")), "8");
  EXPECT_EQ(box("1_1")->cursorPosition(), 1);
  EXPECT_EQ(changes.count(), 2);
  EXPECT_EQ(text(name::sectionScore(0)), "183.2");  // listening raw 27
}

TEST_F(RowEvents, TypedDigitThatStands) {
  box("1_3")->setText("1");
  QSignalSpy changes(box("1_3"), &QLineEdit::textChanged);
  typeBehind("1_3", "0");
  EXPECT_EQ(box("1_3")->text(), "10");
  EXPECT_EQ(text(name::wrongCount(u"1_3")), "0");
  EXPECT_EQ(box("1_3")->cursorPosition(), 2);
  EXPECT_EQ(changes.count(), 1);
}

TEST_F(RowEvents, LeadingZeroIsDroppedAndDigitInFrontIsClamped) {
  box("1_1")->setText("0");
  typeBehind("1_1", "5");
  EXPECT_EQ(box("1_1")->text(), "5");
  EXPECT_EQ(text(name::wrongCount(u"1_1")), "3");

  box("1_1")->setText("8");
  box("1_1")->setCursorPosition(0);
  typeText(box("1_1"), "1");
  EXPECT_EQ(box("1_1")->text(), "8");
  EXPECT_EQ(box("1_1")->cursorPosition(), 1);
}

TEST_F(RowEvents, SpinnerStepsAndStopsAtTheBounds) {
  QSignalSpy changes(box("1_1"), &QLineEdit::textChanged);
  clickDown("1_1");
  EXPECT_EQ(box("1_1")->text(), "7");
  EXPECT_EQ(text(name::wrongCount(u"1_1")), "1");
  EXPECT_EQ(changes.count(), 1);
  clickUp("1_1");
  clickUp("1_1");  // at the maximum: nothing changes
  EXPECT_EQ(box("1_1")->text(), "8");
  EXPECT_EQ(text(name::wrongCount(u"1_1")), "0");
  EXPECT_EQ(changes.count(), 2);

  box("1_5")->setText("0");
  clickDown("1_5");
  EXPECT_EQ(box("1_5")->text(), "0");
  EXPECT_EQ(text(name::wrongCount(u"1_5")), "3");
  clickUp("1_5");
  EXPECT_EQ(box("1_5")->text(), "1");
  EXPECT_EQ(text(name::wrongCount(u"1_5")), "2");
}

TEST_F(RowEvents, ReadingRowScoredAtItsOwnWeight) {
  box("2_2")->setText("0");
  typeBehind("2_2", "9");
  EXPECT_EQ(box("2_2")->text(), "5");
  EXPECT_EQ(text(name::wrongCount(u"2_2")), "0");
  clickUp("2_2");
  EXPECT_EQ(box("2_2")->text(), "5");
  clickDown("2_2");
  EXPECT_EQ(box("2_2")->text(), "4");
  EXPECT_EQ(text(name::wrongCount(u"2_2")), "1");
  EXPECT_EQ(text(name::sectionScore(1)), "232.2");  // raw 33 of 35
}

TEST_F(RowEvents, WritingRowKeepsItsCaption) {
  clickDown("4_1");
  EXPECT_EQ(text(name::wrongCount(u"4_1")), "(自估分)");
  typeBehind("4_1", "9");
  EXPECT_EQ(box("4_1")->text(), "15");
  EXPECT_EQ(text(name::wrongCount(u"4_1")), "(自估分)");
  box("4_1")->setText("");
  EXPECT_EQ(text(name::wrongCount(u"4_1")), "(自估分)");
  EXPECT_EQ(text(name::sectionScore(3)), "43.5");
  EXPECT_EQ(text(name::kTotal), "647");
}

TEST_F(RowEvents, RefusedCharactersChangeNothing) {
  QSignalSpy changes(box("1_3"), &QLineEdit::textChanged);
  typeBehind("1_3", "a-. ＋５");
  QTest::keyClick(box("1_3"), Qt::Key_Return);
  QTest::keyClick(box("1_3"), Qt::Key_Escape);
  EXPECT_EQ(box("1_3")->text(), "10");
  EXPECT_EQ(changes.count(), 0);
  EXPECT_FALSE(box("1_3")->testAttribute(Qt::WA_InputMethodEnabled));
}

TEST_F(RowEvents, EditingKeysKeepTheirEffect) {
  // Delete carries the text "\x7f" under X11 and must still delete. (Qt Test's
  // key click would send it with no text.)
  box("1_3")->setCursorPosition(0);
  QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
  QApplication::sendEvent(box("1_3"), &del);
  EXPECT_EQ(box("1_3")->text(), "0");
  EXPECT_EQ(text(name::wrongCount(u"1_3")), "10");

  box("1_3")->setText("10");
  QTest::keyClick(box("1_3"), Qt::Key_Home);
  EXPECT_EQ(box("1_3")->cursorPosition(), 0);
  QTest::keyClick(box("1_3"), Qt::Key_Right);
  EXPECT_EQ(box("1_3")->cursorPosition(), 1);
  QTest::keyClick(box("1_3"), Qt::Key_A, Qt::ControlModifier);
  typeText(box("1_3"), "7");
  EXPECT_EQ(box("1_3")->text(), "7");
  EXPECT_EQ(text(name::wrongCount(u"1_3")), "3");
}

struct Paste {
  const char* row;
  QString pasted;
  QString shown;
  QString wrongCount;
};

// A paste takes the one whole number its text holds, clamped to the row; text
// with no number or more than one leaves the count as it was.
TEST_F(RowEvents, PastedTextEndsAsACountInRange) {
  // The last is longer than QLineEdit's default limit of 32,767 characters;
  // the box has no limit of its own.
  const Paste pastes[] = {
      {"1_1", "-3", "0", "8"},      {"1_1", "25", "8", "0"},
      {"1_1", "abc", "8", "0"},     {"1_1", "7.5", "8", "0"},
      {"1_1", "答对6题", "6", "2"}, {"1_3", "１２", "10", "0"},
      {"1_3", "  ６ ", "6", "4"},   {"1_3", "99999999999", "10", "0"},
      {"1_3", "", "10", "0"},       {"1_1", QString(40000, u'0') + u'5', "5", "3"},
  };
  for (const Paste& paste : pastes) {
    SCOPED_TRACE(paste.pasted.left(20).toStdString());
    QApplication::clipboard()->setText(paste.pasted);
    box(paste.row)->selectAll();
    QTest::keyClick(box(paste.row), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box(paste.row)->text(), paste.shown);
    EXPECT_EQ(text(name::wrongCount(QString::fromLatin1(paste.row))), paste.wrongCount);
  }
  QApplication::clipboard()->setText("3");
  box("1_1")->selectAll();
  QTest::keyClick(box("1_1"), Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(box("1_1")->text(), "3");
  EXPECT_EQ(text(name::wrongCount(u"1_1")), "5");
}

TEST_F(RowEvents, MegabytePasteEndsInAValidState) {
  QApplication::clipboard()->setText(QString(1 << 20, u'9'));
  box("1_3")->selectAll();
  QTest::keyClick(box("1_3"), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(box("1_3")->text(), "10");
  EXPECT_EQ(text(name::wrongCount(u"1_3")), "0");

  QApplication::clipboard()->setText(QString(1 << 20, u'分'));
  box("1_3")->selectAll();
  QTest::keyClick(box("1_3"), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(box("1_3")->text(), "10");  // no number: refused
  EXPECT_EQ(text(name::sectionScore(0)), "248.5");

  taskBox()->lineEdit()->selectAll();
  QTest::keyClick(taskBox()->lineEdit(), Qt::Key_V, Qt::ControlModifier);
  clickUp("3_2");
  EXPECT_EQ(text(name::sectionScore(2)), "43.5");  // no task
}

TEST(WindowLocale, ScoresUseTheUsersDecimalSeparator) {
  QLocale::setDefault(QLocale(QLocale::German));
  ui::MainWindow window;
  QLocale::setDefault(QLocale::c());
  auto text = [&](const QString& name) { return window.findChild<QLabel*>(name)->text(); };
  EXPECT_EQ(text(name::sectionScore(0)), "248,5");
  EXPECT_EQ(text(name::kTotal), "710");
  window.findChild<QLineEdit*>(name::countBox(u"4_1"))->setText("14");
  EXPECT_EQ(text(name::sectionScore(3)), "101,3");
  EXPECT_EQ(text(name::kTotal), "705");
}

TEST_F(RowEvents, LabelsSizeThemselvesToTheirCaption) {
  QLabel* wrong = label(name::wrongCount(u"1_3"));
  EXPECT_EQ(wrong->geometry(), QRect(492, 151, 7, 14));
  box("1_3")->setText("0");
  EXPECT_EQ(wrong->geometry(), QRect(492, 151, 14, 14));
  box("1_3")->setText("10");
  EXPECT_EQ(wrong->geometry(), QRect(492, 151, 7, 14));

  EXPECT_EQ(label(name::sectionScore(3))->geometry(), QRect(392, 509, 40, 14));
  box("4_1")->setText("9");
  EXPECT_EQ(text(name::sectionScore(3)), "75.0");
  EXPECT_EQ(label(name::sectionScore(3))->geometry(), QRect(392, 509, 32, 14));
}

}  // namespace
}  // namespace cet::testing
