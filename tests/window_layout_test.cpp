// The window as it opens: its frame, its controls, its pictures.
#include <QAccessible>
#include <QImage>

#include "score_table.h"
#include "window_fixture.h"
#include "window_layout.h"

namespace cet6::testing {
namespace {

using WindowLayout = WindowTest;

TEST_F(WindowLayout, OpensAtFullMarksWithTheFocusInTheFirstBox) {
  EXPECT_EQ(window_.objectName(), "frmMain");
  EXPECT_EQ(window_.windowTitle(), "Orlenta英语六级算分器(710分)");
  const QStringList counts = {"8", "7", "10", "8", "3", "10", "5", "10", "10", "5", "15"};
  for (std::size_t row = 0; row < kRowCount; ++row) {
    const QString id = QString::fromStdU16String(std::u16string(kRows[row].id));
    EXPECT_EQ(box(qPrintable(id))->text(), counts[static_cast<qsizetype>(row)]) << row;
    EXPECT_EQ(text(qPrintable("lbl" + id)), row == 10 ? "(自估分)" : "0");
  }
  EXPECT_EQ(sectionTexts(), QStringList({"248.5", "248.5", "106.5", "106.5", "710"}));
  EXPECT_EQ(taskBox()->currentText(), "短文改错");
  EXPECT_EQ(taskBox()->currentIndex(), -1);
  EXPECT_EQ(taskBox()->itemText(0), "短文改错");
  EXPECT_EQ(taskBox()->itemText(1), "完形填空");
  EXPECT_FALSE(control("imgBD")->isVisible());
  EXPECT_TRUE(control("img")->isVisible());
  EXPECT_EQ(control("img")->geometry(), QRect(0, 0, 530, 600));
  EXPECT_EQ(QApplication::focusWidget(), box("1_1"));
}

TEST_F(WindowLayout, CannotBeResizedOrMaximised) {
  EXPECT_EQ(window_.minimumSize(), QSize(530, 600));
  EXPECT_EQ(window_.maximumSize(), QSize(530, 600));
  EXPECT_FALSE(window_.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window_.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window_.windowIcon().isNull());
}

TEST_F(WindowLayout, EveryControlLiesWhereTheTableSays) {
  for (const ui::ControlEntry& entry : ui::kControls) {
    QWidget* widget = control(qPrintable(QString::fromStdU16String(std::u16string(entry.name))));
    const QRect expected = entry.name == u"img" ? QRect(0, 0, 530, 600) : entry.geometry;
    EXPECT_EQ(widget->geometry(), expected) << widget->objectName().toStdString();
  }
}

TEST_F(WindowLayout, StackingPutsEachSpinnerOverItsBoxAndTheOverlayOverTheTable) {
  const auto z = [&](const char* name) { return window_.children().indexOf(control(name)); };
  EXPECT_GT(z("ud1_1"), z("txt1_1"));
  EXPECT_GT(z("ud3_1"), z("txt3_1"));
  EXPECT_GT(z("imgBD"), z("img"));
  EXPECT_GT(z("txt3_1"), z("imgBD"));
  EXPECT_EQ(window_.childAt(430, 90), spinner("1_1")->upButton());  // box's right 3 pixels
  EXPECT_EQ(window_.childAt(100, 400)->parentWidget(), taskBox());
}

TEST_F(WindowLayout, TabOrderRunsThroughBoxesThenSpinnersThenTheTaskBox) {
  QStringList order;
  QWidget* widget = box("1_1");
  for (int i = 0; i < 24; ++i) {
    order << widget->objectName();
    widget = widget->nextInFocusChain();
    while (widget->focusPolicy() == Qt::NoFocus || !widget->isVisible() ||
           widget->objectName().isEmpty()) {
      widget = widget->nextInFocusChain();
    }
  }
  EXPECT_EQ(order.mid(0, 3), QStringList({"txt1_1", "txt1_2", "txt1_3"}));
  EXPECT_EQ(order.mid(10, 3), QStringList({"txt4_1", "ud1_1", "ud1_2"}));
  EXPECT_EQ(order.mid(21, 3), QStringList({"ud4_1", "cmb", "txt1_1"}));
}

// A handful of facts of the table picture, read off the shown window.
TEST_F(WindowLayout, ShowsTheTablePicture) {
  const QImage shot = window_.grab().toImage();
  ASSERT_EQ(shot.size(), QSize(530, 600));
  const auto at = [&](int x, int y) { return shot.pixelColor(x, y).name(); };
  EXPECT_EQ(at(0, 300), "#dbdbdb");   // frame
  EXPECT_EQ(at(3, 3), "#b4ddfd");     // title band
  EXPECT_EQ(at(200, 45), "#68baf2");  // rule under the title
  EXPECT_EQ(at(20, 50), "#ffffff");   // header band
  EXPECT_EQ(at(20, 78), "#f8f8f8");
  EXPECT_EQ(at(20, 80), "#68baf2");
  EXPECT_EQ(at(58, 85), "#edf7ff");    // column B cell
  EXPECT_EQ(at(380, 85), "#b4ddfd");   // column F cell
  EXPECT_EQ(at(526, 240), "#b4ddfd");  // column G cell
  EXPECT_EQ(at(100, 112), "#dbdbdb");  // grid under table line 1
  EXPECT_EQ(at(20, 112), "#edf7ff");   // ...not across column A
  EXPECT_EQ(at(20, 262), "#dbdbdb");   // but where a section ends
  EXPECT_EQ(at(163, 120), "#dbdbdb");  // vertical grid lines
  EXPECT_EQ(at(463, 300), "#dbdbdb");
  EXPECT_EQ(at(163, 545), "#c6e4fb");  // empty band: no line between B and C
  EXPECT_EQ(at(323, 545), "#dbdbdb");  // the line at x 323 runs on
  EXPECT_EQ(at(400, 540), "#b4ddfd");
  EXPECT_EQ(at(300, 595), "#2b9ff9");  // footer
  EXPECT_EQ(at(262, 580), "#dbdbdb");
  EXPECT_EQ(at(163, 53), "#ff1200");  // dotted bar between heads
  EXPECT_EQ(at(163, 54), "#82c3f6");
  EXPECT_EQ(at(468, 536), "#2b9ff9");  // the restore face's border
  EXPECT_EQ(at(410, 100), "#ffffff");  // a count box
}

TEST_F(WindowLayout, ClozeOverlayCoversCellsCAndDOfRow31) {
  const QImage before = window_.grab().toImage();
  pickTask("完形填空");
  const QImage after = window_.grab().toImage();
  EXPECT_EQ(after.pixelColor(262, 395).name(), "#dbdbdb");  // its own grid line at x 98
  EXPECT_EQ(after.copy(164, 383, 159, 29) == before.copy(164, 383, 159, 29), false);
  EXPECT_EQ(after.copy(0, 0, 530, 382), before.copy(0, 0, 530, 382));
  EXPECT_EQ(after.copy(324, 383, 50, 29), before.copy(324, 383, 50, 29));  // row total stays
}

TEST_F(WindowLayout, ScreenReadersCanNameEveryControl) {
  EXPECT_EQ(box("1_1")->accessibleName(), "短对话 正确题数");
  EXPECT_EQ(label("lbl1_1")->accessibleDescription(), "短对话 错题数");
  EXPECT_EQ(label("lbl2")->accessibleDescription(), "阅读理解 得分");
  EXPECT_EQ(label("lblScore")->accessibleDescription(), "总分");
  EXPECT_FALSE(taskBox()->lineEdit()->accessibleName().isEmpty());
  QAccessibleInterface* restore = QAccessible::queryAccessibleInterface(control("Image1"));
  ASSERT_NE(restore, nullptr);
  EXPECT_EQ(restore->role(), QAccessible::Button);
  EXPECT_EQ(restore->text(QAccessible::Name), "恢复");
  ASSERT_NE(restore->actionInterface(), nullptr);
  EXPECT_TRUE(restore->actionInterface()->actionNames().contains(
      QAccessibleActionInterface::pressAction()));
  for (const char* row : {"1_1", "2_3", "4_1"}) {
    EXPECT_FALSE(spinner(row)->accessibleName().isEmpty());
    EXPECT_FALSE(spinner(row)->upButton()->accessibleName().isEmpty());
  }
}

}  // namespace
}  // namespace cet6::testing
