// Shared helpers for the tests.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "number_text.h"
#include "plain_sheet.h"
#include "score_table.h"

namespace cet6::testing {

// The rows of a section in table order.
inline std::vector<std::size_t> RowsOf(std::size_t section) {
  std::vector<std::size_t> rows;
  for (std::size_t row = 0; row < kRowCount; ++row) {
    if (kRows[row].section == section) rows.push_back(row);
  }
  return rows;
}

// Writes counts into the rows of one section, in table order.
inline void SetCounts(PlainSheet& sheet, std::size_t section, const std::vector<int>& counts) {
  const auto rows = RowsOf(section);
  std::size_t i = 0;
  for (int count : counts) sheet.count(rows.at(i++)).setText(FormatWholeNumber(count));
}

// Names a parameterised case by its `name` field.
struct CaseName {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return info.param.name;
  }
};

inline std::u16string SectionText(PlainSheet& sheet, std::size_t section) {
  return sheet.sectionScore(section).text();
}

}  // namespace cet6::testing
