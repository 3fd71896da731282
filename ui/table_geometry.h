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

namespace cet6 {
struct Paper;
}

namespace cet6::ui {

struct Column {
  int left = 0, right = 0;
  const char16_t* head = u"";
  QColor background;
  int gridLeft() const { return left - 1; }  // the grid line before it
  QRect cell(int top, int bottom) const { return QRect(QPoint(left, top), QPoint(right, bottom)); }
};

enum ColumnName : std::size_t {
  kColumnA,
  kColumnB,
  kColumnC,
  kColumnD,
  kColumnE,
  kColumnF,
  kColumnG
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

// Controls on a row, relative to its table line's top.
inline constexpr int kCountBoxX = 392, kCountBoxInset = 4;
inline constexpr QSize kCountBoxSize{40, 20};
inline constexpr int kSpinnerX = 429;
inline constexpr QSize kSpinnerSize{17, 20};
inline constexpr int kWrongCountX = 492, kSelfEstimatedX = 471;
inline constexpr int kLabelInset = 4;  // below the count box's top
inline constexpr int kSectionScoreInset = 7;
inline constexpr QRect kTaskBoxInLine{56, 3, 105, 24};
inline constexpr QSize kTaskOverlaySize{159, 29};  // cells C and D
// In the footer, relative to its top; in the empty band, to its top.
inline constexpr QPoint kTotalCaptionInFooter{384, 11};
inline constexpr QPoint kTotalInFooter{472, 11};
inline constexpr QRect kLegendInFooter{51, 10, 158, 16};
inline constexpr QRect kRestoreInBand{467, 2, 57, 25};
// The table picture waits off the client area until the window loads.
inline constexpr QPoint kPictureBeforeLoad{-488, -512};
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
  QPoint wrongCount(std::size_t row) const;
  QPoint sectionScore(std::size_t section) const;
  QPoint totalCaption() const { return QPoint(0, footerTop()) + table::kTotalCaptionInFooter; }
  QPoint total() const { return QPoint(0, footerTop()) + table::kTotalInFooter; }
  QRect legend() const { return table::kLegendInFooter.translated(0, footerTop()); }
  QRect restoreButton() const { return table::kRestoreInBand.translated(0, bandTop()); }
  // Over cell B of the task's row, and over its cells C and D.
  QRect taskBox(int line) const { return table::kTaskBoxInLine.translated(0, lineTop(line)); }
  QRect taskOverlay(int line) const {
    return QRect(QPoint(kColumns[kColumnC].left, lineTop(line)), table::kTaskOverlaySize);
  }

 private:
  const Paper& paper_;
  int lineCount_;
  int height_;
};

}  // namespace cet6::ui
