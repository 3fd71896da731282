/*
 * Turns a sheet's shown texts into numbers and judges the total against the paper's line. resultOf
 * reads each row's counts, each section's text in tenths and the total, then adds the per-item
 * total and the combined figure where the paper has them. estimatesOf pairs the total with the
 * per-item total, standingOf compares that pair with the line, and verdictText words the standing.
 */
#include "calc/result.h"

#include <algorithm>
#include <cstdint>

#include "calc/number_text.h"
#include "calc/score_sheet.h"
#include "calc/section_math.h"

namespace cet {
namespace {

// The per-item total from the sheet's counts: each section's raw points at
// their weight in tenths, added exactly in twentieths, then rounded as the
// total is.
std::optional<std::int16_t> perItemTotalOf(const ScoreSheet& sheet) {
  const Paper& paper = sheet.paper();
  // Half-points times tenths per raw point are twentieths of a point, summed in integers so the
  // sum stays exact: e.g. 25 halves at 71 tenths give 1775 twentieths, 88.75 points.
  std::int64_t twentieths = 0;
  for (std::size_t section = 0; section < paper.sections.size(); ++section) {
    const auto raw = sheet.rawScore(section);
    // A single section whose rows do not all hold counts within their rules leaves the whole
    // per-item total empty.
    if (!raw) return std::nullopt;
    twentieths +=
        static_cast<std::int64_t>(*raw * 2) * paper.sections[section].scale.tenthsPerRawPoint();
  }
  return roundHalfToEven16(static_cast<double>(twentieths) / 20);
}

}  // namespace

Result resultOf(const ScoreSheet& sheet) {
  const Paper& paper = sheet.paper();
  const SheetState& state = sheet.state();
  Result result;
  result.paper = &paper;
  const auto taskForm = sheet.taskForm();
  for (std::size_t row = 0; row < paper.rows.size(); ++row) {
    const PaperRow& paperRow = paper.rows[row];
    RowResult& shown = result.rows.emplace_back();
    // With no form matching the task box, the task's row falls back to its spoken title.
    shown.title = paperRow.followsTask && taskForm ? paper.taskForms[*taskForm].questionType
                                                   : paperRow.spokenTitle();
    shown.selfEstimated = paperRow.selfEstimated;
    shown.right = parseWholeNumber16(state.counts[row]);
    if (!paperRow.selfEstimated) shown.wrong = parseWholeNumber16(state.wrongCounts[row]);
  }
  for (std::size_t section = 0; section < kSectionCount; ++section) {
    result.sectionTenths[section] =
        parseTenths(state.sectionScores[section], sheet.decimalSeparator());
  }
  result.total = parseWholeNumber16(state.total);
  if (paper.perItemEstimate && result.total) result.perItemTotal = perItemTotalOf(sheet);
  if (paper.combined) {
    std::int32_t tenths = 0;
    for (Section section : paper.combined->sections) {
      const auto shown = result.sectionTenths[paper.sectionIndex(section)];
      // A section showing no score leaves combinedTenths empty; the early return skips nothing
      // else, as the combined figure is filled last.
      if (!shown) return result;
      tenths += *shown;
    }
    result.combinedTenths = tenths;
  }
  return result;
}

std::optional<Estimates> estimatesOf(const Result& result) {
  if (!result.total) return std::nullopt;
  // Without a per-item total both estimates equal the total, so the standing can never be
  // Uncertain.
  const std::int16_t other = result.perItemTotal.value_or(*result.total);
  return Estimates{std::min(*result.total, other), std::max(*result.total, other)};
}

Standing standingOf(const Result& result) {
  const auto line = result.paper->verdictLine;
  const auto estimates = estimatesOf(result);
  // E.g. a line of 425 with estimates 420 and 430 is Uncertain, with 430 and 440 Reached, and with
  // 400 and 413 Short.
  if (!line || !estimates) return Standing::NoLine;
  if (estimates->low >= *line) return Standing::Reached;
  if (estimates->high < *line) return Standing::Short;
  return Standing::Uncertain;
}

std::u16string verdictText(const Result& result) {
  const auto line = result.paper->verdictLine;
  switch (standingOf(result)) {
    case Standing::NoLine:
      return {};
    case Standing::Reached:
      return u"已达 " + formatWholeNumber(*line);
    case Standing::Uncertain:
      return u"可能已达 " + formatWholeNumber(*line);
    case Standing::Short:
      // The gap is taken from the higher estimate: a line of 425 and a high of 413 show 12.
      return u"距 " + formatWholeNumber(*line) + u" 还差 " +
             formatWholeNumber(*line - estimatesOf(result)->high) + u" 分";
  }
  return {};
}

std::optional<std::int16_t> totalOfTenths(
    const std::array<std::optional<std::int32_t>, kSectionCount>& sectionTenths) {
  std::array<double, kSectionCount> shownScores{};
  for (std::size_t section = 0; section < kSectionCount; ++section) {
    if (!sectionTenths[section]) return std::nullopt;
    // Correctly rounded, so the nearest double to the decimal text.
    shownScores[section] = *sectionTenths[section] / 10.0;
  }
  return totalScore(shownScores);
}

}  // namespace cet
