// Every text of today's papers reaches WCAG 2.1 AA contrast against what it
// is drawn on (4.5:1; none is bold and 14 points or more), measured in the
// window's own pixels at 100 %, where text is drawn unsmoothed in its colour.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <map>

#include "calc/papers.h"
#include "tests/test_support.h"
#include "ui/control_names.h"
#include "ui/main_window.h"
#include "ui/table_geometry.h"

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
  for (std::size_t column = ui::kColumnB; column < ui::kColumns.size(); ++column) {
    regions.emplace_back(QStringLiteral("head %1").arg(column),
                         ui::kColumns[column].cell(kHeaderTop, kHeaderShadeTop - 1));
  }
  for (int line = 1; line <= paper.lineCount(); ++line) {
    for (std::size_t column = ui::kColumnA; column <= ui::kColumnE; ++column) {
      regions.emplace_back(QStringLiteral("line %1 column %2").arg(line).arg(column),
                           ui::kColumns[column].cell(table.lineTop(line), table.lineBottom(line)));
    }
  }
  regions.emplace_back("legend", table.legend());
  for (std::size_t column : {ui::kColumnD, ui::kColumnE}) {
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

INSTANTIATE_TEST_SUITE_P(TodaysPapers, Contrast,
                         ::testing::Values(&cet6Paper2016(), &cet4Paper2016()), PaperName());

}  // namespace
}  // namespace cet::testing
