// Shared helpers for the tests of the score calculation.
#pragma once

#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calc/number_text.h"
#include "calc/paper.h"
#include "calc/papers.h"
#include "calc/score_sheet.h"

namespace cet {

// Papers print as their command-line name in test names and messages.
inline void PrintTo(const Paper* paper, std::ostream* os) { *os << paper->id; }

}  // namespace cet

namespace cet::testing {

// UTF-8 for messages: "—" must not turn into a control character.
inline std::string utf8(std::u16string_view text) {
  std::string out;
  for (char16_t c : text) {  // the sheet's texts lie in the basic plane
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// A row by its id, "3_1": its section's place and its own, both from 1.
inline std::size_t rowById(const Paper& paper, std::string_view id) {
  for (std::size_t row = 0; row < paper.rows.size(); ++row) {
    const std::string rowId = std::to_string(paper.sectionIndex(paper.rows[row].section) + 1) +
                              '_' + std::to_string(paper.placeInSection(row));
    if (rowId == id) return row;
  }
  throw std::out_of_range("no row " + std::string(id));
}

// The rows of a section in table order.
inline std::vector<std::size_t> rowsOf(const Paper& paper, Section section) {
  std::vector<std::size_t> rows;
  for (std::size_t row = 0; row < paper.rows.size(); ++row) {
    if (paper.rows[row].section == section) rows.push_back(row);
  }
  return rows;
}

// Puts counts into the rows of one section, in table order, without
// handling them as edits: the section is scored when the test says so.
inline void setCounts(ScoreSheet& sheet, Section section, const std::vector<int>& counts) {
  const auto rows = rowsOf(sheet.paper(), section);
  std::size_t i = 0;
  for (int count : counts) sheet.state().counts[rows.at(i++)] = formatWholeNumber(count);
}

inline std::u16string& sectionText(ScoreSheet& sheet, Section section) {
  return sheet.state().sectionScores[sheet.paper().sectionIndex(section)];
}

// Names a parameterised case by its `name` field.
struct CaseName {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return info.param.name;
  }
};

// Names a case of a paper by its command-line name, "cet6_2006".
struct PaperName {
  template <typename Info>
  std::string operator()(const Info& info) const {
    std::string id(info.param->id);
    for (char& c : id) c = c == '-' ? '_' : c;
    return id;
  }
};

inline constexpr std::u16string_view kErrorCorrection = u"短文改错";
inline constexpr std::u16string_view kCloze = u"完形填空";

}  // namespace cet::testing
