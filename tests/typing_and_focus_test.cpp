// Typing and pasting into the count boxes, the hint that answers a count
// refused, and the keyboard's focus: where Tab and the arrows lead, and the
// ring that shows it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>
#include <string>
#include <string_view>
#include <vector>

#include "calc/papers.h"
#include "tests/today_fixture.h"
#include "ui/control_names.h"
#include "ui/spinner.h"
#include "ui/table_style.h"

namespace cet::testing {
namespace {

// On today's papers a click into a box selects its count, so a digit typed
// next replaces it.
TEST_F(Today, AClickIntoABoxSelectsItsCount) {
  open(cet6Paper2016());
  QTest::mouseClick(box(u"1_3"), Qt::LeftButton, {}, QPoint(4, 10));
  EXPECT_EQ(box(u"1_3")->selectedText(), "10");
  QTest::keyClick(box(u"1_3"), '7');
  EXPECT_EQ(text(name::countBox(u"1_3")), "7");
  EXPECT_EQ(text(name::wrongCountBox(u"1_3")), "3");

  // A selection dragged by the click that focuses the box is kept.
  QLineEdit* edit = box(u"2_2");
  const int digitWidth = edit->fontMetrics().horizontalAdvance(QLatin1Char('1'));
  box(u"1_1")->setFocus();
  edit->setCursorPosition(0);
  const QPoint from(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() + 1,
                    edit->height() / 2);
  const QPoint to(from.x() + digitWidth, from.y());
  QTest::mousePress(edit, Qt::LeftButton, {}, from);
  QMouseEvent drag(QEvent::MouseMove, to, edit->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(edit, &drag);
  QTest::mouseRelease(edit, Qt::LeftButton, {}, to);
  EXPECT_EQ(edit->selectedText(), "1");
}

// The first box, focused at start and after a switch, has its count selected
// too: the first digit typed replaces it rather than being refused.
TEST_F(Today, TheFirstDigitTypedReplacesTheFirstCount) {
  open(cet6Paper2016());
  QTest::keyClick(QApplication::focusWidget(), '5');
  EXPECT_EQ(text(name::countBox(u"1_1")), "5");
  find<QToolButton>(name::paperSwitch(cet4Paper2016()))->click();
  QTest::keyClick(QApplication::focusWidget(), '3');
  EXPECT_EQ(text(name::countBox(u"1_1")), "3");
}

// The trial's cases: a digit typed after a count never makes another number.
struct TypedCase {
  const char* name;
  const char16_t* row;
  const char* count;  // typed over the selected count first
  bool end;           // End before the digits, else the caret as the click left it
  const char* digits;
  const char* shown;
  const char* hint;
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class Typed : public Today, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(Typed, ADigitPastTheMaximumIsRefusedWithAHint) {
  const TypedCase& c = GetParam();
  open(cet6Paper2016());
  type(c.row, c.count);
  QTest::mouseClick(box(c.row), Qt::LeftButton, {}, box(c.row)->rect().center());
  if (c.end) QTest::keyClick(box(c.row), Qt::Key_End);
  for (const char digit : std::string_view(c.digits)) QTest::keyClick(box(c.row), digit);
  EXPECT_EQ(text(name::countBox(c.row)), c.shown);
  auto* hint = find<QLabel>(name::kHint);
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->isVisible() ? hint->text() : QString(), QString::fromUtf8(c.hint));
}

INSTANTIATE_TEST_SUITE_P(
    Trial, Typed,
    ::testing::Values(TypedCase{"SixThenFive", u"1_1", "6", false, "5", "6", "最多 8 题"},
                      TypedCase{"Twelve", u"1_1", "1", true, "2", "1", "最多 8 题"},
                      TypedCase{"NineOfSeven", u"1_2", "7", false, "9", "7", "最多 7 题"},
                      TypedCase{"EndThenTwo", u"1_3", "6", true, "2", "6", "最多 10 题"},
                      TypedCase{"TenFits", u"1_3", "1", true, "0", "10", ""},
                      TypedCase{"WritingSixteen", u"4_1", "1", true, "6", "1", "最多 15 分"}),
    [](const ::testing::TestParamInfo<TypedCase>& c) { return std::string(c.param.name); });

TEST_F(Today, APasteTakesTheOneNumberItsTextHolds) {
  open(cet6Paper2016());
  const struct {
    QString pasted;
    const char* shown;
    const char* hint;
  } kPastes[] = {
      {"答对6题", "6", ""},
      {"abc", "6", "请粘贴一个数字"},
      {"6/8", "6", "请粘贴一个数字"},
      {"25", "10", "最多 10 题"},
  };
  for (const auto& paste : kPastes) {
    SCOPED_TRACE(paste.pasted.toStdString());
    find<QLabel>(name::kHint)->hide();
    QApplication::clipboard()->setText(paste.pasted);
    box(u"1_3")->setFocus();
    QTest::keyClick(box(u"1_3"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text(name::countBox(u"1_3")), paste.shown);
    auto* hint = find<QLabel>(name::kHint);
    EXPECT_EQ(hint->isVisible() ? hint->text() : QString(), QString::fromUtf8(paste.hint));
  }
}

// The hint lies over the row's own printed cells: on no paper, at no zoom,
// does it cover a figure the candidate reads.
TEST_F(Today, TheHintCoversNoFigure) {
  for (const Paper* paper : allPapers()) {
    open(*paper);
    for (const qreal zoom : {1.0, 2.0}) {
      window_->setZoom(zoom);
      std::vector<QWidget*> figures;
      for (QLabel* label : window_->findChildren<QLabel*>()) {
        if (label->objectName().startsWith("lbl") && label->objectName() != name::kHint &&
            label->isVisible()) {
          figures.push_back(label);
        }
      }
      for (std::size_t row = 0; row < paper->rows.size(); ++row) {
        QLineEdit* edit = find<QLineEdit>(name::countBox(*paper, row));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, "99");
        auto* hint = find<QLabel>(name::kHint);
        ASSERT_TRUE(hint->isVisible()) << paper->id << " row " << row;
        const QRect hintPlace(hint->mapTo(window_.get(), QPoint()), hint->size());
        for (const QWidget* figure : figures) {
          const QRect place(figure->mapTo(window_.get(), QPoint()), figure->size());
          EXPECT_FALSE(hintPlace.intersects(place))
              << paper->id << " zoom " << zoom << " row " << row << " covers "
              << figure->objectName().toStdString();
        }
      }
    }
  }
}

TEST_F(Today, TheBandSwitchIsReachedByKeyboardAndNamed) {
  open(cet6Paper2016());
  auto* band4 = find<QToolButton>(name::paperSwitch(cet4Paper2016()));
  ASSERT_NE(band4, nullptr);
  EXPECT_EQ(band4->accessibleName(), "切换到四级（2016年6月起）");
  EXPECT_TRUE(find<QToolButton>(name::paperSwitch(cet6Paper2016()))->isChecked());
  // Tab from the last spinner reaches the switch at the paper shown, as it
  // reaches a group of option buttons; an arrow picks the next band and
  // the focus stays on the switch.
  find(name::spinner(u"4_1"))->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), find(name::paperSwitch(cet6Paper2016())));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(&window_->paper(), &cet4Paper2016());
  EXPECT_EQ(QApplication::focusWidget(), find(name::paperSwitch(cet4Paper2016())));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
  EXPECT_EQ(&window_->paper(), &cet6Paper2016());
  // On 四级 too, Tab reaches the paper shown; however the switch was reached,
  // the arrows pick the band beside it.
  open(cet4Paper2016());
  find(name::spinner(u"4_1"))->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), find(name::paperSwitch(cet4Paper2016())));
  open(cet6Paper2016());
  box(u"1_1")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), find(name::paperSwitch(cet6Paper2016())));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(&window_->paper(), &cet4Paper2016());
  // The original window has no switch.
  open(cet6Paper2006());
  EXPECT_EQ(find(name::paperSwitch(cet4Paper2016())), nullptr);
}

// The focused count box, spinner and band button wear a ring in the focus
// colour, which the chosen band alone does not.
TEST_F(Today, TheFocusIsARingYouCanSee) {
  open(cet6Paper2016());
  const auto hasRing = [](QWidget* widget) {
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) == ui::colour::kFocus) return true;
      }
    }
    return false;
  };
  QWidget* chosen = find(name::paperSwitch(cet6Paper2016()));
  for (QWidget* control :
       {static_cast<QWidget*>(box(u"1_2")), find(name::spinner(u"1_2")), chosen}) {
    SCOPED_TRACE(control->objectName().toStdString());
    box(u"2_1")->setFocus();
    EXPECT_FALSE(hasRing(control));
    control->setFocus(Qt::TabFocusReason);
    const QWidget* painted = control;
    if (auto* spinner = qobject_cast<ui::Spinner*>(control)) painted = spinner->upButton();
    EXPECT_TRUE(hasRing(const_cast<QWidget*>(painted)));
  }
}

}  // namespace
}  // namespace cet::testing
