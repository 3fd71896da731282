#include "calc/result.h"

#include "calc/number_text.h"
#include "calc/score_sheet.h"
#include "calc/section_math.h"

namespace cet {

Result resultOf(const ScoreSheet& sheet) {
  const Paper& paper = sheet.paper();
  const SheetState& state = sheet.state();
  Result result;
  result.paper = &paper;
  const auto taskForm = sheet.taskForm();
  for (std::size_t row = 0; row < paper.rows.size(); ++row) {
    const PaperRow& paperRow = paper.rows[row];
    RowResult& shown = result.rows.emplace_back();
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
  if (paper.combined) {
    std::int32_t tenths = 0;
    for (Section section : paper.combined->sections) {
      const auto shown = result.sectionTenths[paper.sectionIndex(section)];
      if (!shown) return result;
      tenths += *shown;
    }
    result.combinedTenths = tenths;
  }
  return result;
}

bool reachesLine(const Result& result) {
  const auto line = result.paper->verdictLine;
  return line && result.total && *result.total >= *line;
}

std::u16string verdictText(const Result& result) {
  const auto line = result.paper->verdictLine;
  if (!line || !result.total) return {};
  if (reachesLine(result)) return u"已达 " + formatWholeNumber(*line);
  return u"距 " + formatWholeNumber(*line) + u" 还差 " + formatWholeNumber(*line - *result.total) +
         u" 分";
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
