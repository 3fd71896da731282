// The object names by which tests and tools find the window's controls. A
// row's controls are named by a kind prefix and the row's id, "1_1": its
// section's place and its own place in that section, both from 1.
#pragma once

#include <QString>
#include <cstddef>

#include "calc/paper.h"

namespace cet::ui::name {

inline constexpr const char* kTotal = "lblScore";
inline constexpr const char* kTotalCaption = "Label1";
inline constexpr const char* kTaskBox = "cmb";
inline constexpr const char* kTable = "img";
inline constexpr const char* kTaskOverlay = "imgBD";
inline constexpr const char* kRestore = "Image1";
// The score report's combined figure, the range of the estimates and the
// verdict on today's papers.
inline constexpr const char* kCombined = "lblCombined";
inline constexpr const char* kRange = "lblRange";
inline constexpr const char* kVerdict = "lblVerdict";
// Why an entry into a count box was refused or changed, for a moment.
inline constexpr const char* kHint = "lblHint";

inline QString rowId(const Paper& paper, std::size_t row) {
  return QString::fromStdString(paper.rowId(row));
}
inline QString countBox(const Paper& paper, std::size_t row) {
  return QStringLiteral("txt") + rowId(paper, row);
}
inline QString spinner(const Paper& paper, std::size_t row) {
  return QStringLiteral("ud") + rowId(paper, row);
}
// The wrong count: a label, or on a row that takes a typed wrong count, a box.
inline QString wrongCount(const Paper& paper, std::size_t row) {
  return (paper.takesWrongCount(row) ? QStringLiteral("txtWrong") : QStringLiteral("lbl")) +
         rowId(paper, row);
}
// The same names from a row's id, as tests and tools spell rows: "3_1".
inline QString countBox(QStringView rowId) { return QStringLiteral("txt%1").arg(rowId); }
inline QString spinner(QStringView rowId) { return QStringLiteral("ud%1").arg(rowId); }
inline QString wrongCount(QStringView rowId) { return QStringLiteral("lbl%1").arg(rowId); }
inline QString wrongCountBox(QStringView rowId) { return QStringLiteral("txtWrong%1").arg(rowId); }
// The paper switch's button for a paper: "optcet4".
inline QString paperSwitch(const Paper& paper) {
  return QStringLiteral("opt") +
         QString::fromLatin1(paper.id.data(), static_cast<qsizetype>(paper.id.size()));
}
inline QString sectionScore(std::size_t section) {
  return QStringLiteral("lbl%1").arg(section + 1);
}

}  // namespace cet::ui::name
