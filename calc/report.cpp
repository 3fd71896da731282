/*
 * Turns a Result into a Report of display strings, and turns a Report into plain text.
 * reportOf(Result) formats the section scores, rows, combined figure, range, total and verdict,
 * then joins them into the spoken sentence. reportOf(Session) adds the key check's wrong item
 * numbers, but only to rows whose typed count still equals the checked count. A missing number
 * shows as kNoScoreText.
 */
#include "calc/report.h"

#include "calc/number_text.h"
#include "calc/session.h"

namespace cet {
namespace {

template <typename Number>
std::u16string wholeOrNone(const std::optional<Number>& value) {
  return value ? formatWholeNumber(*value) : std::u16string(kNoScoreText);
}

std::u16string tenthsOrNone(std::optional<std::int32_t> tenths, char16_t separator) {
  return tenths ? formatTenths(*tenths, separator) : std::u16string(kNoScoreText);
}

// The range of the estimates as shown, and as spoken ("366 到 446").
std::u16string rangeText(const Estimates& estimates, std::u16string_view between) {
  // When both estimates are 420 this gives "420"; otherwise it gives low, then the joiner, then
  // high, such as "366–446".
  if (estimates.low == estimates.high) return formatWholeNumber(estimates.low);
  return formatWholeNumber(estimates.low) + std::u16string(between) +
         formatWholeNumber(estimates.high);
}

// "：3、7" after a row's counts; nothing where no item was wrong.
std::u16string wrongItemsText(const std::vector<int>& wrong) {
  std::u16string text;
  for (std::size_t i = 0; i < wrong.size(); ++i) {
    text += i == 0 ? u"：" : u"、";
    text += formatWholeNumber(static_cast<std::int16_t>(wrong[i]));
  }
  return text;
}

}  // namespace

std::u16string ReportFigure::caption() const { return std::u16string(name) + u"：" + value; }

// For each section it scans every row and keeps the ones in that section, so rows stay in table
// order. A self-estimated row shows only its mark, and other rows show "对 8，错 0". The paper row
// index is kept so nameWrongItems can match check rows to report rows.
Report reportOf(const Result& result, char16_t decimalSeparator) {
  const Paper& paper = *result.paper;
  Report report;
  report.heading = std::u16string(paper.menuName) + u" 估分";
  for (std::size_t section = 0; section < paper.sections.size(); ++section) {
    ReportSection& shown = report.sections.emplace_back();
    shown.name = paper.sections[section].name;
    shown.score = tenthsOrNone(result.sectionTenths[section], decimalSeparator);
    for (std::size_t row = 0; row < paper.rows.size(); ++row) {
      if (paper.sectionIndex(paper.rows[row].section) != section) continue;
      const RowResult& counted = result.rows[row];
      shown.rows.push_back({counted.title,
                            counted.selfEstimated
                                ? wholeOrNone(counted.right)
                                : std::u16string(kRightWord) + u" " + wholeOrNone(counted.right) +
                                      u"，" + std::u16string(kWrongWord) + u" " +
                                      wholeOrNone(counted.wrong),
                            row});
    }
  }
  if (paper.combined) {
    report.combined =
        ReportFigure{paper.combined->name, tenthsOrNone(result.combinedTenths, decimalSeparator)};
  }
  const auto estimates = estimatesOf(result);
  // The range appears only for papers with a per-item estimate. It shows "—" when estimatesOf
  // gives nothing.
  if (paper.perItemEstimate) {
    report.range = ReportFigure{
        kRangeName, estimates ? rangeText(*estimates, u"–") : std::u16string(kNoScoreText)};
  }
  report.total = wholeOrNone(result.total);
  report.verdict = verdictText(result);
  report.standing = standingOf(result);
  report.spoken = std::u16string(kTotalName) + u" " + report.total;
  // The range is spoken only when it is shown and the two estimates differ, giving for example "总分
  // 495，估分区间 366 到 446，已达 425".
  if (report.range && estimates && estimates->low != estimates->high) {
    report.spoken += u"，" + std::u16string(kRangeName) + u" " + rangeText(*estimates, u" 到 ");
  }
  if (!report.verdict.empty()) report.spoken += u"，" + report.verdict;
  return report;
}

// Matches check rows to report rows by paper row index. Report rows that the check does not list
// keep their counts unchanged.
void nameWrongItems(Report& report, const KeyCheck& check) {
  for (ReportSection& section : report.sections) {
    for (ReportRow& shown : section.rows) {
      for (const RowCheck& row : check.rows) {
        if (row.row != shown.row) continue;
        shown.counts += wrongItemsText(row.wrong);
        shown.wrongItems = row.wrong;
      }
    }
  }
}

// A row without a count lists its missing items instead of counts. Otherwise the wrong count is
// the number of items named, such as "长对话 对 6，错 2：3、7".
std::u16string rowCheckLine(const Paper& paper, const RowCheck& row) {
  std::u16string line = std::u16string(paper.rows[row.row].spokenTitle()) + u" ";
  if (!row.count) return line + itemsText(row.missing) + u"未核对，不填入";
  const auto wrong = static_cast<std::int16_t>(row.wrong.size());
  return line + std::u16string(kRightWord) + u" " + formatWholeNumber(*row.count) + u"，" +
         std::u16string(kWrongWord) + u" " + formatWholeNumber(wrong) + wrongItemsText(row.wrong);
}

// Works on a copy of the check, so the session's own check is left as it is. A check row is
// dropped if it has no count or if the sheet's count text differs from the count written out. For
// example, a check giving 6 on a row now showing "7" names no items.
Report reportOf(const Session& session) {
  const ScoreSheet& sheet = session.sheet();
  Report report = reportOf(resultOf(sheet), sheet.decimalSeparator());
  KeyCheck check = session.answerCheck().check;
  std::erase_if(check.rows, [&](const RowCheck& row) {
    return !row.count || sheet.state().counts[row.row] != formatWholeNumber(*row.count);
  });
  nameWrongItems(report, check);
  return report;
}

std::u16string scaleName() { return formatWholeNumber(kFullTotal) + u" 分制"; }

// The per-point figure comes from the first section's scale; 248.5 full over 35 raw gives 2485 /
// 35 = 71 tenths, shown as "7.1". The sentence about the verdict line is added only when the paper
// has one.
std::u16string estimatesNote(const Paper& paper, char16_t decimalSeparator) {
  if (!paper.perItemEstimate || paper.sections.empty()) return {};
  std::u16string note =
      std::u16string(kRangeName) + u"给出两种估法：本计算器把各部分原始分分两段换算成 " +
      scaleName() + u"，网上的估分工具多按公布的各题分值计算（每个原始分 " +
      formatTenths(paper.sections.front().scale.tenthsPerRawPoint(), decimalSeparator) +
      u" 分）。两者可相差很多，差多少也要看各部分得分是否均衡。"
      u"考试本身怎样等值换算没有人公布";
  if (paper.verdictLine) {
    note += u"，所以两者都达到 " + formatWholeNumber(*paper.verdictLine) +
            u" 分才算“已达”，一高一低时只说“可能已达”";
  }
  return note + u"。";
}

std::u16string smallPrint(const Paper& paper, char16_t decimalSeparator) {
  return estimatesNote(paper, decimalSeparator) + std::u16string(kEstimateDisclaimer);
}

// The combined figure comes before the range, and each is written only if present. The verdict
// goes in full-width brackets after the total, and the text ends with a newline.
std::u16string reportText(const Report& report) {
  std::u16string text = report.heading + u"\n";
  for (const ReportSection& section : report.sections) {
    text += std::u16string(section.name) + u" " + section.score + u"\n";
    for (const ReportRow& row : section.rows) {
      text += u"  " + std::u16string(row.title) + u"：" + row.counts + u"\n";
    }
  }
  for (const auto& figure : {report.combined, report.range}) {
    if (figure) text += std::u16string(figure->name) + u" " + figure->value + u"\n";
  }
  text += std::u16string(kTotalName) + u" " + report.total;
  if (!report.verdict.empty()) text += u"（" + report.verdict + u"）";
  return text + u"\n";
}

}  // namespace cet
