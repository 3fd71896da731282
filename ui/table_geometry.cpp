/*
 * Turns a paper's rows and sections into pixel places on its table at 100 % scale. TableGeometry
 * keeps the paper and its line count. Each method maps a row or section to a table line through
 * the paper, takes its y from lineTop, and takes its x from a column in kColumns plus an inset
 * from table.h. Small per-look offsets for some rows and section scores come from constant tables.
 * The paper switch's buttons line up from the frame's inner right edge.
 */
#include "ui/table_geometry.h"

#include <QCoreApplication>
#include <algorithm>
#include <string_view>

#include "calc/paper.h"
#include "calc/papers.h"
#include "ui/pictures.h"
#include "ui/table_style.h"

namespace cet::ui {

// Each column's first and last pixel. The one pixel between neighbours holds the grid line, so the
// question types start at 54 after the section names end at 52, with the grid at 53. The order
// follows the ColumnName indices.
const std::array<Column, 7> kColumns{{
    {1, 52, "", colour::kPaperCells},
    {54, 162, QT_TRANSLATE_NOOP("cet::ui::Table", "Question type"), colour::kPaperCells},
    {164, 261, QT_TRANSLATE_NOOP("cet::ui::Table", "Points each"), colour::kPaperCells},
    {263, 322, QT_TRANSLATE_NOOP("cet::ui::Table", "Items"), colour::kPaperCells},
    {324, 376, QT_TRANSLATE_NOOP("cet::ui::Table", "Total"), colour::kPaperCells},
    {378, 462, QT_TRANSLATE_NOOP("cet::ui::Table", "Right"), colour::kCountCells},
    {464, 528, QT_TRANSLATE_NOOP("cet::ui::Table", "Wrong"), colour::kCountCells},
}};

// For example, 10 lines give 83 + 10 * 30 + 29 + 37 + 1 = 450 pixels.
TableGeometry::TableGeometry(const Paper& paper)
    : paper_(paper),
      lineCount_(paper.lineCount()),
      height_(table::kBodyTop + lineCount_ * table::kLinePitch + table::kBandHeight +
              table::kFooterHeight + 1) {}

namespace {

// The original window's first and fourth listening rows sat a pixel off the
// others, and its writing score a pixel higher; kept, so that it looks as it
// always has.
struct RowNudge {
  Look look;
  // The section counts from one, as rowNudge adds one to the section's index before comparing.
  std::size_t section, place;  // the row's id, "1_4"
  int pixels;
};
constexpr RowNudge kRowNudges[] = {{Look::Original, 1, 1, 1}, {Look::Original, 1, 4, -1}};

struct ScoreNudge {
  Look look;
  Section section;
  int pixels;
};
constexpr ScoreNudge kScoreNudges[] = {{Look::Original, Section::Writing, -1}};

// Searches the table in order and takes the first match. A row with no entry gets 0.
int rowNudge(const Paper& paper, std::size_t row) {
  const std::size_t section = paper.sectionIndex(paper.rows[row].section) + 1;
  const std::size_t place = paper.placeInSection(row);
  const auto found = std::find_if(std::begin(kRowNudges), std::end(kRowNudges), [&](auto nudge) {
    return nudge.look == paper.look && nudge.section == section && nudge.place == place;
  });
  return found == std::end(kRowNudges) ? 0 : found->pixels;
}

// Matches on the section's kind rather than its index, so the offset follows the writing section
// wherever it lies on the paper.
int scoreNudge(const Paper& paper, std::size_t section) {
  const auto found = std::find_if(std::begin(kScoreNudges), std::end(kScoreNudges), [&](auto n) {
    return n.look == paper.look && n.section == paper.sections[section].section;
  });
  return found == std::end(kScoreNudges) ? 0 : found->pixels;
}

}  // namespace

QRect TableGeometry::countBox(std::size_t row) const {
  const int top = lineTop(paper_.rowLine(row)) + table::kCountBoxInset + rowNudge(paper_, row);
  return QRect(QPoint(kColumns[kRightColumn].left + table::kCountBoxInColumn, top),
               table::kCountBoxSize);
}

// Built from countBox, so any row offset carries over. The box's right() is 431, so the spinner
// starts at 432 - 3 = 429 and covers the box's last three pixels.
QRect TableGeometry::spinner(std::size_t row) const {
  const QRect box = countBox(row);
  return QRect(QPoint(box.right() + 1 - table::kSpinnerOverlap, box.top()), table::kSpinnerSize);
}

QRect TableGeometry::hint(std::size_t row) const {
  const int line = paper_.rowLine(row);
  return QRect(QPoint(kColumns[kPointsColumn].left, lineTop(line)),
               QPoint(kColumns[kRowTotalColumn].right, lineBottom(line)));
}

// Self-estimated rows start 7 pixels into the wrong counts' column (x 471); other rows start 28
// pixels in (x 492).
QPoint TableGeometry::wrongCount(std::size_t row) const {
  const int inColumn =
      paper_.rows[row].selfEstimated ? table::kSelfEstimatedInColumn : table::kWrongCountInColumn;
  return {kColumns[kWrongColumn].left + inColumn, countBox(row).top() + table::kLabelInset};
}

QRect TableGeometry::wrongCountBox(std::size_t row) const {
  return QRect(
      QPoint(kColumns[kWrongColumn].left + table::kWrongCountBoxInColumn, countBox(row).top()),
      table::kCountBoxSize);
}

QPoint TableGeometry::sectionScore(std::size_t section) const {
  return {kColumns[kRightColumn].left + table::kCountBoxInColumn,
          lineTop(paper_.subtotalLine(section)) + table::kSectionScoreInset +
              scoreNudge(paper_, section)};
}

QPoint TableGeometry::totalCaption() const {
  return QPoint(kColumns[kRightColumn].left, footerTop()) + table::kTotalCaptionInFooter;
}

QPoint TableGeometry::total() const {
  return QPoint(kColumns[kWrongColumn].left, footerTop()) + table::kTotalInFooter;
}

QRect TableGeometry::restoreButton() const {
  return QRect(table::kRestoreInBand + QPoint(kColumns[kWrongColumn].left, bandTop()),
               kRestoreFaceSize);
}

QPoint TableGeometry::combinedFigure() const {
  return QPoint(kColumns[kSectionColumn].left, bandTop()) + table::kCombinedInBand;
}

QPoint TableGeometry::verdict() const {
  return QPoint(kColumns[kPointsColumn].left, bandTop()) + table::kVerdictInBand;
}

QPoint TableGeometry::range() const {
  return QPoint(kColumns[kItemsColumn].left, footerTop()) + table::kRangeInFooter;
}

bool TableGeometry::bandHoldsReport() const {
  return paper_.combined.has_value() || paper_.verdictLine.has_value();
}

bool TableGeometry::hasPaperSwitch() const { return paper_.onBandSwitch; }

// Counts the switch papers among all papers, so every paper with a switch reserves the same width
// for it.
int TableGeometry::titleRight() const {
  if (!hasPaperSwitch()) return table::kInnerRight;
  std::size_t count = 0;
  for (const Paper* paper : allPapers()) count += paper->onBandSwitch ? 1U : 0U;
  return paperButton(0, count).left() - table::kPaperButtonsRightMargin;
}

// Place 0 is the leftmost button, and place runs from 0 to count - 1. With count 3, left is 528 -
// 6 - 3 * 44 = 390, and place 2 starts at 478 and ends at 521.
QRect TableGeometry::paperButton(std::size_t place, std::size_t count) {
  const int width = table::kPaperButtonSize.width();
  const int left = table::kInnerRight - table::kPaperButtonsRightMargin -
                   static_cast<int>(count - place) * width;
  return QRect(QPoint(left, table::kPaperButtonsTop), table::kPaperButtonSize);
}

// Moves (0, 3, 105, 24) to x 54 + 2 = 56 and to the line's top, so the box covers x 56 to 160.
QRect TableGeometry::taskBox(int line) const {
  return table::kTaskBoxInLine.translated(
      kColumns[kQuestionTypeColumn].left + table::kTaskBoxInColumn, lineTop(line));
}

QRect TableGeometry::taskOverlay(int line) const {
  return QRect(QPoint(kColumns[kPointsColumn].left, lineTop(line)), table::kTaskOverlaySize);
}

}  // namespace cet::ui
