// Shared helpers for the tests of the score calculation.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "number_text.h"
#include "paper.h"
#include "plain_sheet.h"

namespace cet6::testing {

// The rows of a section in table order.
inline std::vector<std::size_t> rowsOf(const Paper& paper, Section section) {
  std::vector<std::size_t> rows;
  for (std::size_t row = 0; row < paper.rows.size(); ++row) {
    if (paper.rows[row].section == section) rows.push_back(row);
  }
  return rows;
}

// Writes counts into the rows of one section, in table order.
inline void setCounts(PlainSheet& sheet, Section section, const std::vector<int>& counts) {
  const auto rows = rowsOf(sheet.paper(), section);
  std::size_t i = 0;
  for (int count : counts) sheet.count(rows.at(i++)).setText(formatWholeNumber(count));
}

// Names a parameterised case by its `name` field.
struct CaseName {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return info.param.name;
  }
};

inline std::u16string sectionText(PlainSheet& sheet, Section section) {
  return sheet.sectionScore(section).text();
}

// Row 3_1 of the 2006 paper, whose form follows the task box.
inline constexpr std::size_t kTaskRow2006 = 8;
inline constexpr std::u16string_view kErrorCorrection = u"短文改错";
inline constexpr std::u16string_view kCloze = u"完形填空";

}  // namespace cet6::testing
