/*
 * Finds where rows and sections of a Paper stand in its printed table, where each section's rows
 * are followed by that section's subtotal line. Line numbers, row ids and the task row are all
 * derived from the order of the paper's rows and sections spans.
 */
#include "calc/paper.h"

#include <algorithm>

namespace cet {

// Gives sections.size() when the paper has no such section.
std::size_t Paper::sectionIndex(Section section) const {
  const auto found = std::find_if(sections.begin(), sections.end(),
                                  [&](const PaperSection& s) { return s.section == section; });
  return static_cast<std::size_t>(found - sections.begin());
}

int Paper::rowLine(std::size_t row) const {
  // Rows stand in section order; every section before the row's adds its subtotal line.
  return static_cast<int>(row + sectionIndex(rows[row].section)) + 1;
}

// Counts the rows in this section and in the sections before it. On the band-6 paper with three
// listening rows and three reading rows, section 1 gives 6 + 1 + 1 = 8.
int Paper::subtotalLine(std::size_t section) const {
  std::size_t rowsUpToIt = 0;
  for (const PaperRow& row : rows) {
    if (sectionIndex(row.section) <= section) ++rowsUpToIt;
  }
  return static_cast<int>(rowsUpToIt + section) + 1;
}

// Walks back while the row before has the same section; the check place <= row stops the walk at
// row 0.
std::size_t Paper::placeInSection(std::size_t row) const {
  std::size_t place = 1;
  while (place <= row && rows[row - place].section == rows[row].section) ++place;
  return place;
}

// The third reading row (row 5) of today's papers gives "2_3".
std::string Paper::rowId(std::size_t row) const {
  return std::to_string(sectionIndex(rows[row].section) + 1) + '_' +
         std::to_string(placeInSection(row));
}

// Gives nothing when the paper has no task box, even if a row is marked followsTask.
std::optional<std::size_t> Paper::taskRow() const {
  if (taskForms.empty()) return std::nullopt;
  const auto found =
      std::find_if(rows.begin(), rows.end(), [](const PaperRow& row) { return row.followsTask; });
  if (found == rows.end()) return std::nullopt;
  return static_cast<std::size_t>(found - rows.begin());
}

}  // namespace cet
