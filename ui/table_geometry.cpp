#include "table_geometry.h"

#include "paper.h"
#include "table_style.h"

namespace cet6::ui {

const std::array<Column, 7> kColumns{{
    {1, 52, u"", colour::kPaperCells},
    {54, 162, u"题型", colour::kPaperCells},
    {164, 261, u"单题得分", colour::kPaperCells},
    {263, 322, u"题数", colour::kPaperCells},
    {324, 376, u"总分", colour::kPaperCells},
    {378, 462, u"正确题数", colour::kCountCells},
    {464, 528, u"错题数", colour::kCountCells},
}};

TableGeometry::TableGeometry(const Paper& paper)
    : paper_(paper),
      lineCount_(paper.lineCount()),
      height_(table::kBodyTop + lineCount_ * table::kLinePitch + table::kBandHeight +
              table::kFooterHeight + 1) {}

QRect TableGeometry::countBox(std::size_t row) const {
  const int top =
      lineTop(paper_.rowLine(row)) + table::kCountBoxInset + paper_.rows[row].controlNudge;
  return QRect(QPoint(table::kCountBoxX, top), table::kCountBoxSize);
}

QRect TableGeometry::spinner(std::size_t row) const {
  return QRect(QPoint(table::kSpinnerX, countBox(row).top()), table::kSpinnerSize);
}

QPoint TableGeometry::wrongCount(std::size_t row) const {
  const int x = paper_.rows[row].selfEstimated ? table::kSelfEstimatedX : table::kWrongCountX;
  return {x, countBox(row).top() + table::kLabelInset};
}

QPoint TableGeometry::sectionScore(std::size_t section) const {
  return {table::kCountBoxX, lineTop(paper_.subtotalLine(section)) + table::kSectionScoreInset +
                                 paper_.sections[section].scoreNudge};
}

}  // namespace cet6::ui
