// Where everything lies on a paper's table, in pixels at 100 % scale from the
// client area's top-left. The bands and columns are the same for every paper;
// the body has one table line for each row and each section's subtotal, so
// the table's height and every control's place follow from the paper.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <cstddef>

namespace cet {
struct Paper;
}

namespace cet::ui {

struct Column {
  int left = 0, right = 0;
  const char* head = "";  // in English, shown through tableText()
  QColor background;
  int gridLeft() const { return left - 1; }  // the grid line before it
  QRect cell(int top, int bottom) const { return QRect(QPoint(left, top), QPoint(right, bottom)); }
};

enum ColumnName : std::size_t {
  kSectionColumn,
  kQuestionTypeColumn,
  kPointsColumn,
  kItemsColumn,
  kRowTotalColumn,
  kRightColumn,
  kWrongColumn
};
extern const std::array<Column, 7> kColumns;

namespace table {
inline constexpr int kWidth = 530;
inline constexpr int kInnerRight = kWidth - 2;  // the last pixel inside the frame
inline constexpr int kTitleBottom = 44;         // the title band is y 1-44
inline constexpr int kTitleTextBottom = 40;     // centred above this, its glyphs lie in y 11-30
inline constexpr int kTitleRuleBottom = 46;     // a 2-pixel rule under it
inline constexpr int kHeaderTop = 47;
inline constexpr int kHeaderShadeTop = 77;  // its lowest three pixel rows
inline constexpr int kHeaderBottom = 79;
inline constexpr int kHeaderRule = 80;
inline constexpr int kHeaderStripBottom = 82;
inline constexpr int kHeadBarTop = 53, kHeadBarBottom = 73;  // dotted bars between heads
inline constexpr int kBodyTop = 83;
inline constexpr int kLinePitch = 30;     // 29 pixels of cell and one of grid
inline constexpr int kBandHeight = 29;    // the empty band under the body
inline constexpr int kFooterHeight = 37;  // above the bottom frame line

// Controls on a row: across, from the left of their column; down, from the
// top of the row's table line.
inline constexpr int kCountBoxInColumn = 14, kCountBoxInset = 4;  // the right counts
inline constexpr QSize kCountBoxSize{40, 20};
inline constexpr int kSpinnerOverlap = 3;  // the spinner covers the box's right edge
inline constexpr QSize kSpinnerSize{17, 20};
inline constexpr int kWrongCountInColumn = 28, kSelfEstimatedInColumn = 7;  // the wrong counts
inline constexpr int kWrongCountBoxInColumn = 12;
inline constexpr int kLabelInset = 4;  // below the count box's top
inline constexpr int kSectionScoreInset = 7;
inline constexpr int kTaskBoxInColumn = 2;  // the question types
inline constexpr QRect kTaskBoxInLine{0, 3, 105, 24};
inline constexpr QSize kTaskOverlaySize{159, 29};  // points and items
// In the footer, from its top and the left of the right or the wrong
// counts' column; the restore button in the empty band, from the band's top
// and the wrong counts' column.
inline constexpr QPoint kTotalCaptionInFooter{6, 11};  // the right counts' column
inline constexpr QPoint kTotalInFooter{8, 11};         // the wrong counts' column
inline constexpr QRect kLegendInFooter{51, 10, 158, 16};
inline constexpr QPoint kRestoreInBand{3, 2};  // the wrong counts' column
// The score report's figures in the empty band, from its top: the combined
// figure from the section names' column, the verdict from the points'; the
// range of the estimates in the footer, from the items' column: one cell
// there and in the row totals' column, beside the total.
inline constexpr QPoint kCombinedInBand{6, 7};
inline constexpr QPoint kVerdictInBand{6, 7};
inline constexpr QPoint kRangeInFooter{3, 12};
// The paper switch at the right of the title band: one button for each band.
inline constexpr QSize kPaperButtonSize{44, 24};
inline constexpr int kPaperButtonsTop = 10, kPaperButtonsRightMargin = 6;
}  // namespace table

// The geometry of one paper's table.
class TableGeometry {
 public:
  explicit TableGeometry(const Paper& paper);

  QSize size() const { return {table::kWidth, height_}; }
  int lineTop(int line) const { return table::kBodyTop + (line - 1) * table::kLinePitch; }
  int lineBottom(int line) const { return lineTop(line) + table::kLinePitch - 2; }
  int gridBelow(int line) const { return lineTop(line) + table::kLinePitch - 1; }
  int bodyBottomGrid() const { return gridBelow(lineCount_); }
  int bandTop() const { return bodyBottomGrid() + 1; }
  int footerTop() const { return bandTop() + table::kBandHeight; }
  int footerBottom() const { return height_ - 2; }

  QRect countBox(std::size_t row) const;
  QRect spinner(std::size_t row) const;
  // The points, items and row total cells of a row's line, beside its box:
  // where a hint about its entry shows.
  QRect hint(std::size_t row) const;
  QPoint wrongCount(std::size_t row) const;
  // The box for a typed wrong count, in the wrong counts' column.
  QRect wrongCountBox(std::size_t row) const;
  QPoint sectionScore(std::size_t section) const;
  QPoint totalCaption() const;
  QPoint total() const;
  QRect legend() const { return table::kLegendInFooter.translated(0, footerTop()); }
  QRect restoreButton() const;
  QPoint combinedFigure() const;
  QPoint range() const;
  QPoint verdict() const;
  // Today's papers carry a switch between the bands in the title band; the
  // original window has none.
  bool hasPaperSwitch() const;
  // Where the paper has a score report (a combined figure or a verdict), the
  // band under the body holds it, one cell across the paper's own columns.
  bool bandHoldsReport() const;
  // The place-th of `count` buttons of the paper switch, from the left.
  static QRect paperButton(std::size_t place, std::size_t count);
  // The right edge of the title, clear of the switch.
  int titleRight() const;
  // Over the task row's question type, and over its points and items.
  QRect taskBox(int line) const;
  QRect taskOverlay(int line) const;

 private:
  const Paper& paper_;
  int lineCount_;
  int height_;
};

}  // namespace cet::ui
