// Every text of today's papers reaches WCAG 2.1 AA contrast against what it
// is drawn on (4.5:1; none is bold and 14 points or more), measured in the
// window's own pixels at 100 %, where text is drawn unsmoothed in its colour;
// and at every zoom the window offers, on every paper, the figures, the
// captions and 恢复 stay crisp.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <map>
#include <vector>

#include "calc/papers.h"
#include "tests/test_support.h"
#include "ui/control_names.h"
#include "ui/main_window.h"
#include "ui/sheet_view.h"
#include "ui/table_geometry.h"
#include "ui/table_style.h"
#include "ui/zoom.h"

namespace cet::testing {
namespace {

double luminance(QRgb colour) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
         0.0722 * linear(qBlue(colour));
}

double contrast(QRgb a, QRgb b) {
  const double lighter = std::max(luminance(a), luminance(b));
  const double darker = std::min(luminance(a), luminance(b));
  return (lighter + 0.05) / (darker + 0.05);
}

// A region's text is the colour standing furthest from the region's
// commonest colour; it is measured against every colour that covers a
// twentieth of the region (a gradient's bands too).
struct Measured {
  double ratio = 0;
  QRgb text = 0, ground = 0;
};

Measured measure(const QImage& shot, const QRect& region) {
  std::map<QRgb, int> counts;
  for (int y = region.top(); y <= region.bottom(); ++y) {
    for (int x = region.left(); x <= region.right(); ++x) ++counts[shot.pixel(x, y) | 0xFF000000];
  }
  const auto commonest = std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                           return a.second < b.second;
                         })->first;
  constexpr int kTextPixels = 10;
  QRgb text = commonest;
  for (const auto& [colour, count] : counts) {
    if (count >= kTextPixels && contrast(colour, commonest) > contrast(text, commonest)) {
      text = colour;
    }
  }
  Measured worst{contrast(text, commonest), text, commonest};
  const int groundPixels = region.width() * region.height() / 20;
  for (const auto& [colour, count] : counts) {
    if (colour != text && count >= groundPixels && contrast(text, colour) < worst.ratio) {
      worst = {contrast(text, colour), text, colour};
    }
  }
  return worst;
}

class Contrast : public ::testing::TestWithParam<const Paper*> {};

TEST_P(Contrast, EveryTextReachesAA) {
  const Paper& paper = *GetParam();
  ui::MainWindow window(paper);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_EQ(window.devicePixelRatioF(), 1);
  const QImage shot = window.grab().toImage();

  // The controls' texts, and the printed table's cells.
  std::vector<std::pair<QString, QRect>> regions;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisible() || control->objectName().isEmpty()) continue;
    QRect place(control->mapTo(&window, QPoint(0, 0)), control->size());
    if (qobject_cast<QLineEdit*>(control)) place.adjust(3, 3, -3, -3);  // inside its frame
    if (qobject_cast<QLabel*>(control) || qobject_cast<QLineEdit*>(control) ||
        qobject_cast<QAbstractButton*>(control)) {
      regions.emplace_back(control->objectName(), place);
    }
  }
  const ui::TableGeometry table(paper);
  using namespace ui::table;
  regions.emplace_back("title", QRect(QPoint(1, 1), QPoint(table.titleRight(), kTitleBottom)));
  for (std::size_t column = ui::kQuestionTypeColumn; column < ui::kColumns.size(); ++column) {
    regions.emplace_back(QStringLiteral("head %1").arg(column),
                         ui::kColumns[column].cell(kHeaderTop, kHeaderShadeTop - 1));
  }
  for (int line = 1; line <= paper.lineCount(); ++line) {
    for (std::size_t column = ui::kSectionColumn; column <= ui::kRowTotalColumn; ++column) {
      regions.emplace_back(QStringLiteral("line %1 column %2").arg(line).arg(column),
                           ui::kColumns[column].cell(table.lineTop(line), table.lineBottom(line)));
    }
  }
  regions.emplace_back("legend", table.legend());
  for (std::size_t column : {ui::kItemsColumn, ui::kRowTotalColumn}) {
    regions.emplace_back(QStringLiteral("footer column %1").arg(column),
                         ui::kColumns[column].cell(table.footerTop(), table.footerBottom()));
  }

  for (const auto& [what, region] : regions) {
    const Measured measured = measure(shot, region);
    if (measured.text == measured.ground) continue;  // an empty cell
    EXPECT_GE(measured.ratio, 4.5)
        << what.toStdString() << ": " << qPrintable(QColor(measured.text).name()) << " on "
        << qPrintable(QColor(measured.ground).name());
  }
}

// Every paper of today's look; the original window keeps its colours.
std::vector<const Paper*> papersOfTodaysLook() {
  std::vector<const Paper*> papers;
  for (const Paper* paper : allPapers()) {
    if (paper->look == Look::Today) papers.push_back(paper);
  }
  return papers;
}

INSTANTIATE_TEST_SUITE_P(TodaysPapers, Contrast, ::testing::ValuesIn(papersOfTodaysLook()),
                         PaperName());

// A text as drawn: its strongest strokes' contrast against its ground (the
// region's commonest colour), the share of its ink box its ink covers, and
// its ink's height. A pixel is ink where it lies nearer the text's colour
// than the ground's.
struct Strokes {
  double ratio = 1;
  double inkedShare = 0;
  int height = 0;
  QRgb ground = 0;
};

Strokes strokesOf(const QImage& shot, const QRect& region, QRgb text) {
  std::map<QRgb, int> counts;
  for (int y = region.top(); y <= region.bottom(); ++y) {
    for (int x = region.left(); x <= region.right(); ++x) ++counts[shot.pixel(x, y) | 0xFF000000];
  }
  Strokes strokes;
  strokes.ground = std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                     return a.second < b.second;
                   })->first;
  const auto distance = [](QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
  };
  QRect box;
  int inked = 0;
  std::vector<std::pair<double, int>> inks;  // contrast to the ground, pixels
  for (const auto& [colour, count] : counts) {
    if (distance(colour, text) >= distance(colour, strokes.ground)) continue;
    inks.emplace_back(contrast(colour, strokes.ground), count);
    inked += count;
  }
  for (int y = region.top(); y <= region.bottom(); ++y) {
    for (int x = region.left(); x <= region.right(); ++x) {
      const QRgb colour = shot.pixel(x, y) | 0xFF000000;
      if (distance(colour, text) < distance(colour, strokes.ground)) box |= QRect(x, y, 1, 1);
    }
  }
  // The strongest few pixels: a stroke's core, not one stray pixel.
  constexpr int kCorePixels = 3;
  std::sort(inks.rbegin(), inks.rend());
  int seen = 0;
  for (const auto& [ratio, count] : inks) {
    strokes.ratio = ratio;
    if ((seen += count) >= kCorePixels) break;
  }
  if (!box.isEmpty()) strokes.inkedShare = double(inked) / (box.width() * box.height());
  strokes.height = box.height();
  return strokes;
}

// What the crisp texts of a table are: where each lies, its colour, and
// whether it is a figure.
struct ZoomedText {
  QString what;
  QRect region;
  QRgb colour = 0;
  bool figure = false;
};

std::vector<ZoomedText> zoomedTexts(const ui::SheetView& table, qreal zoom) {
  const Paper& paper = table.paper();
  std::vector<ZoomedText> texts;
  for (const auto* box : table.findChildren<QLineEdit*>()) {
    if (!box->objectName().startsWith(u"txt") || !box->isVisible()) continue;
    // Inside the box's sunken frame.
    const QRect place(box->mapTo(&table, QPoint(3, 3)), box->size() - QSize(6, 6));
    texts.push_back({box->objectName(), place, box->palette().color(QPalette::Text).rgb(), true});
  }
  for (const auto* label : table.findChildren<QLabel*>()) {
    if (label->text().isEmpty() || !label->isVisible()) continue;
    const bool figure = label->text().front().isDigit();
    texts.push_back({label->objectName(), QRect(label->mapTo(&table, QPoint(0, 0)), label->size()),
                     label->palette().color(QPalette::WindowText).rgb(), figure});
  }
  const QWidget* restore = table.findChild<QWidget*>(QString::fromLatin1(ui::name::kRestore));
  // Inside the face's border.
  texts.push_back({"恢复",
                   QRect(restore->mapTo(&table, QPoint(2, 2)), restore->size() - QSize(4, 4)),
                   ui::lookOf(paper).restore.rgb(), false});
  // The sections' bold names in the table's first column (听力理解).
  const ui::TableGeometry geometry(paper);
  for (std::size_t section = 0; section < paper.sections.size(); ++section) {
    const int firstLine = section == 0 ? 1 : paper.subtotalLine(section - 1) + 1;
    const QRect cell = ui::kColumns[ui::kSectionColumn].cell(
        geometry.lineTop(firstLine), geometry.lineBottom(paper.subtotalLine(section)));
    texts.push_back({QString::fromStdU16String(std::u16string(paper.sections[section].name)),
                     ui::zoom::scaled(cell, zoom), qRgb(0, 0, 0), false});
  }
  return texts;
}

// Zoomed out, text smoothed from outlines thins to grey strokes and bold
// fills its glyphs. A text is crisp where its strongest strokes reach 4.5:1
// against its ground (or, where its colours give less, as the original
// window's do, nine tenths of what they give); where its ink covers at most
// 55 % of its ink box, or 15 points more than at 100 % where the face's own
// bitmaps are that dense (翻译); and where a figure stands at least 7 pixels
// tall, the smallest matrix (5 by 7) in which every digit keeps its shape.
// Bold at 50 % covers 58 to 76 %, and figures at 60 % stand 6 pixels tall:
// the smallest zoom is the first step where every text passes.
class Legibility : public ::testing::TestWithParam<const Paper*> {};

TEST_P(Legibility, EveryTextIsCrispAtEveryZoom) {
  ui::MainWindow window(*GetParam());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_EQ(window.devicePixelRatioF(), 1);
  // The table zoomed in the window, also where the test's screen is too
  // small for the window to hold it; no caret or selection in a box.
  auto* table = window.findChild<ui::SheetView*>();
  ASSERT_NE(table, nullptr);
  if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
  std::map<QString, double> inkedAtFull;
  const QImage full = table->grab().toImage();
  for (const ZoomedText& text : zoomedTexts(*table, 1)) {
    inkedAtFull[text.what] = strokesOf(full, text.region, text.colour).inkedShare;
  }
  for (qreal zoom = ui::zoom::kSmallest;; zoom = ui::zoom::stepIn(zoom)) {
    table->setZoom(zoom);
    const QImage shot = table->grab().toImage();
    for (const ZoomedText& text : zoomedTexts(*table, zoom)) {
      const Strokes strokes = strokesOf(shot, text.region, text.colour);
      const std::string what =
          QStringLiteral("%1 at %2 %").arg(text.what).arg(qRound(zoom * 100)).toStdString();
      EXPECT_GE(strokes.ratio, std::min(4.5, 0.9 * contrast(text.colour, strokes.ground)))
          << what << ": faint";
      EXPECT_LE(strokes.inkedShare, std::max(0.55, inkedAtFull[text.what] + 0.15))
          << what << ": a blob";
      if (text.figure) {
        EXPECT_GE(strokes.height, 7) << what << ": too small";
      }
    }
    if (zoom >= ui::zoom::kLargest) break;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPaper, Legibility, ::testing::ValuesIn(allPapers()), PaperName());

}  // namespace
}  // namespace cet::testing
