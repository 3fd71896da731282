// The window as it opens: its frame, its controls, its pictures.
#include <QAccessible>
#include <QApplication>
#include <QCryptographicHash>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include "calc/papers.h"
#include "tests/window_fixture.h"
#include "ui/control_names.h"
#include "ui/table_geometry.h"
#include "ui/table_style.h"

namespace cet::testing {
namespace {

using WindowLayout = WindowTest;

TEST_F(WindowLayout, OpensAtFullMarksWithTheFocusInTheFirstBox) {
  EXPECT_EQ(window_.objectName(), "frmMain");
  EXPECT_EQ(window_.windowTitle(), "Orlenta英语六级算分器(710分)");
  // Each row's id, its full count, and whether the candidate marks it.
  const struct {
    const char* id;
    const char* count;
    bool selfEstimated;
  } kRows[] = {{"1_1", "8", false}, {"1_2", "7", false},  {"1_3", "10", false},
               {"1_4", "8", false}, {"1_5", "3", false},  {"2_1", "10", false},
               {"2_2", "5", false}, {"2_3", "10", false}, {"3_1", "10", false},
               {"3_2", "5", false}, {"4_1", "15", true}};
  for (const auto& row : kRows) {
    EXPECT_EQ(box(row.id)->text(), row.count) << row.id;
    EXPECT_EQ(text(name::wrongCount(QString::fromLatin1(row.id))),
              row.selfEstimated ? "(自估分)" : "0");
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

// It opens at its size; its edge, not a maximise button, resizes it (down to
// two thirds of its size, see the zoom's tests).
TEST_F(WindowLayout, OpensAtItsSizeWithoutAMaximiseButton) {
  EXPECT_EQ(window_.size(), QSize(530, 600));
  EXPECT_EQ(window_.minimumSize(), QSize(398, 450));
  EXPECT_FALSE(window_.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window_.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window_.windowIcon().isNull());
}

// The places below are measured in a Song face; without one they could still
// match by chance (a missing face's stand-in boxes are as wide as its Chinese).
TEST(WindowFont, IsASongFace) {
  const QString family = QFontInfo(ui::songFont(ui::kLabelFontPixels)).family();
  EXPECT_TRUE(ui::songFamilies().contains(family)) << family.toStdString();
}

// Where every control of the original 2006 window lies, in pixels at 100 %.
TEST_F(WindowLayout, EveryControlLiesWhereTheFormPutsIt) {
  struct Place {
    const char* name = nullptr;
    QRect geometry;
  };
  const Place places[] = {
      {"txt1_1", {392, 88, 40, 20}},  {"txt1_2", {392, 117, 40, 20}},
      {"txt1_3", {392, 147, 40, 20}}, {"txt1_4", {392, 176, 40, 20}},
      {"txt1_5", {392, 207, 40, 20}}, {"txt2_1", {392, 267, 40, 20}},
      {"txt2_2", {392, 297, 40, 20}}, {"txt2_3", {392, 327, 40, 20}},
      {"txt3_1", {392, 387, 40, 20}}, {"txt3_2", {392, 417, 40, 20}},
      {"txt4_1", {392, 477, 40, 20}}, {"ud1_1", {429, 88, 17, 20}},
      {"ud1_2", {429, 117, 17, 20}},  {"ud1_3", {429, 147, 17, 20}},
      {"ud1_4", {429, 176, 17, 20}},  {"ud1_5", {429, 207, 17, 20}},
      {"ud2_1", {429, 267, 17, 20}},  {"ud2_2", {429, 297, 17, 20}},
      {"ud2_3", {429, 327, 17, 20}},  {"ud3_1", {429, 387, 17, 20}},
      {"ud3_2", {429, 417, 17, 20}},  {"ud4_1", {429, 477, 17, 20}},
      {"lbl1_1", {492, 92, 7, 14}},   {"lbl1_2", {492, 121, 7, 14}},
      {"lbl1_3", {492, 151, 7, 14}},  {"lbl1_4", {492, 180, 7, 14}},
      {"lbl1_5", {492, 211, 7, 14}},  {"lbl2_1", {492, 271, 7, 14}},
      {"lbl2_2", {492, 301, 7, 14}},  {"lbl2_3", {492, 331, 7, 14}},
      {"lbl3_1", {492, 391, 7, 14}},  {"lbl3_2", {492, 421, 7, 14}},
      {"lbl4_1", {471, 481, 48, 12}}, {"lbl1", {392, 240, 40, 14}},
      {"lbl2", {392, 360, 40, 14}},   {"lbl3", {392, 450, 40, 14}},
      {"lbl4", {392, 509, 40, 14}},   {"lblScore", {472, 573, 27, 16}},
      {"Label1", {384, 573, 85, 16}}, {"cmb", {56, 386, 105, 24}},
      {"img", {0, 0, 530, 600}},      {"imgBD", {164, 383, 159, 29}},
      {"Image1", {467, 535, 57, 25}},
  };
  for (const Place& place : places) {
    EXPECT_EQ(control(place.name)->geometry(), place.geometry) << place.name;
  }
}

TEST_F(WindowLayout, StackingPutsEachSpinnerOverItsBoxAndTheOverlayOverTheTable) {
  const auto z = [&](const char* name) {
    QWidget* widget = control(name);
    return widget->parentWidget()->children().indexOf(widget);
  };
  EXPECT_GT(z("ud1_1"), z("txt1_1"));
  EXPECT_GT(z("ud3_1"), z("txt3_1"));
  EXPECT_GT(z("imgBD"), z("img"));
  EXPECT_GT(z("txt3_1"), z("imgBD"));
  EXPECT_GT(z("cmb"), z("img"));
  EXPECT_GT(z("Image1"), z("img"));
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
  EXPECT_EQ(at(58, 85), "#edf7ff");    // a question type cell
  EXPECT_EQ(at(380, 85), "#b4ddfd");   // a right count cell
  EXPECT_EQ(at(526, 240), "#b4ddfd");  // a wrong count cell
  EXPECT_EQ(at(100, 112), "#dbdbdb");  // grid under table line 1
  EXPECT_EQ(at(20, 112), "#edf7ff");   // ...not under the section names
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
  EXPECT_EQ(at(53, 53), "#ffffff");  // the sections' column has no head, so no bar
  EXPECT_EQ(at(53, 60), "#ffffff");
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

// An items cell as it looks with `text` printed alone in it.
QImage columnDCell(const QSize& size, const QString& text) {
  QImage cell(size, QImage::Format_RGB32);
  cell.fill(ui::kColumns[ui::kItemsColumn].background);
  QPainter painter(&cell);
  QFont font = ui::songFont(ui::kCellFontPixels);
  font.setStyleStrategy(ui::textStrategy(1));
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
  return cell;
}

// Column D (题数) prints each counted row's maximum, the count its box shows
// at full marks, on every paper and under each task; a self-estimated row
// prints 1 there.
TEST_F(WindowLayout, ColumnDPrintsEachRowsMaximum) {
  const auto expectColumnD = [&](const Paper& paper) {
    const QImage shot = window_.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const ui::TableGeometry geometry(paper);
    for (std::size_t row = 0; row < paper.rows.size(); ++row) {
      const int line = paper.rowLine(row);
      const QRect cell =
          ui::kColumns[ui::kItemsColumn].cell(geometry.lineTop(line), geometry.lineBottom(line));
      const QString maximum =
          paper.rows[row].selfEstimated
              ? QStringLiteral("1")
              : window_.findChild<QLineEdit*>(ui::name::countBox(paper, row))->text();
      EXPECT_EQ(shot.copy(cell), columnDCell(cell.size(), maximum))
          << "row " << ui::name::rowId(paper, row).toStdString() << " should print "
          << maximum.toStdString();
    }
  };
  for (const Paper* paper : allPapers()) {
    SCOPED_TRACE(paper->id);
    window_.setPaper(*paper);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    expectColumnD(*paper);
    if (!paper->taskRow()) continue;
    for (const QString& task : {QStringLiteral("完形填空"), QStringLiteral("短文改错")}) {
      SCOPED_TRACE(task.toStdString());
      pickTask(task);
      expectColumnD(*paper);
    }
  }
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
}  // namespace cet::testing

namespace cet::testing {
namespace {

TEST_F(WindowLayout, RestoreFaceShowsHoverAndPress) {
  QWidget* restore = control("Image1");
  EXPECT_EQ(restore->cursor().shape(), Qt::ArrowCursor);
  const QImage normal = restore->grab().toImage();
  restore->setAttribute(Qt::WA_UnderMouse, true);  // as the pointer entering sets it
  const QImage hovered = restore->grab().toImage();
  QTest::mousePress(restore, Qt::LeftButton);
  const QImage pressed = restore->grab().toImage();
  QTest::mouseRelease(restore, Qt::LeftButton);
  restore->setAttribute(Qt::WA_UnderMouse, false);
  EXPECT_NE(hovered, normal);
  EXPECT_NE(pressed, normal);
  EXPECT_NE(pressed, hovered);
  EXPECT_EQ(restore->grab().toImage(), normal);
}

// The original window draws every pixel as it always has, whatever today's
// papers add: its grab at 100 % and, asked for 200 %, at the largest step the
// test's screen holds (125 %), caret steady, as released.
TEST_F(WindowLayout, DrawsEveryPixelAsReleased) {
#ifdef Q_OS_WIN
  GTEST_SKIP() << "the pixels are pinned as FreeType draws the Song face on Linux; Windows "
                  "draws text with its own font engine";
#endif
  QApplication::setCursorFlashTime(0);
  const auto digest = [this](qreal zoom) {
    window_.setZoom(zoom);
    const QImage shot = window_.grab().toImage().convertToFormat(QImage::Format_RGB32);
    return QCryptographicHash::hash(
               QByteArrayView(shot.constBits(), static_cast<qsizetype>(shot.sizeInBytes())),
               QCryptographicHash::Sha256)
        .toHex()
        .left(16);
  };
  EXPECT_EQ(digest(1), "48424cdf090520b8");
  EXPECT_EQ(digest(2), "ed4195f1d21e0112");
}

}  // namespace
}  // namespace cet::testing
