// The result as the candidate reads it: each section's name and score with
// its rows, the score report's combined figure, the total and where it stands
// against the paper's line. The copied text, the figures under the table, the
// saved picture and the web page all read this one report.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/answer_key.h"
#include "calc/result.h"

namespace cet {

class Session;

struct ReportRow {
  std::u16string_view title;
  std::u16string counts;             // "对 8，错 0", or the self-estimated mark alone: "10"
  std::size_t row = 0;               // the paper's row
  std::vector<int> wrongItems = {};  // as a key check named them after the counts
};

// The words before a row's right and wrong counts: "对 8", "错 0".
inline constexpr std::u16string_view kRightWord = u"对";
inline constexpr std::u16string_view kWrongWord = u"错";

// What the range of the estimates and the total are called.
inline constexpr std::u16string_view kRangeName = u"估分区间";
inline constexpr std::u16string_view kTotalName = u"总分";

// The scale every total is on: "710 分制".
std::u16string scaleName();

struct ReportSection {
  std::u16string_view name;
  std::u16string score;  // "172.2", or "—"
  std::vector<ReportRow> rows;
};

// A figure shown under its name: "写作和翻译：155.3" below the table,
// "写作和翻译 155.3" in the copied text.
struct ReportFigure {
  std::u16string_view name;
  std::u16string value;  // or "—"

  std::u16string caption() const;
};

struct Report {
  std::u16string heading;  // "六级（2016年6月起） 估分"
  std::vector<ReportSection> sections;
  std::optional<ReportFigure> combined;  // where the paper has one
  // Where the paper has a second estimate: both, the lower first ("估分区间：
  // 366–446"), or one figure where they agree.
  std::optional<ReportFigure> range;
  std::u16string total;    // "495", or "—"
  std::u16string verdict;  // "已达 425", "可能已达 425", "距 425 还差 12 分", or empty
  Standing standing = Standing::NoLine;
  // The total, the range and the verdict as one sentence, for a screen reader.
  std::u16string spoken;
};

Report reportOf(const Result& result, char16_t decimalSeparator);

// The shown sheet's report, as the faces show and copy it: each row whose
// count is the one the key check gives names the items found wrong; a row
// typed over since names none, for they would not be its count's.
Report reportOf(const Session& session);

// Names after each row's counts the items a check against a key found wrong:
// "对 6，错 2：3、7".
void nameWrongItems(Report& report, const KeyCheck& check);

// A checked row as 对答案 lists it: "长对话 对 6，错 2：3、7", or the items
// that keep it from being filled: "选词填空 第 30 题未核对，不填入".
std::u16string rowCheckLine(const Paper& paper, const RowCheck& row);

// Why the report gives two estimates and how far to trust them; empty where
// the paper has one.
std::u16string estimatesNote(const Paper& paper, char16_t decimalSeparator);

// How a self-estimated mark out of 15 is chosen: the bands the marking uses,
// a point either way within a band.
inline constexpr std::u16string_view kMarkingBands =
    u"阅卷按五个档次给分（满分 15）：先看属于哪一档，再在档内加减 1 分。\n"
    u"14 分档：13–15\n"
    u"11 分档：10–12\n"
    u"8 分档：7–9\n"
    u"5 分档：4–6\n"
    u"2 分档：1–3\n"
    u"0 分：空白或与题目无关";

// What any estimate is worth against the real result.
inline constexpr std::u16string_view kEstimateDisclaimer = u"估分仅供参考，以成绩单为准。";

// The paper's small print: the note on the estimates, then the disclaimer.
std::u16string smallPrint(const Paper& paper, char16_t decimalSeparator);

// The report as plain text, ready to paste into a chat: a line per section
// and per row, the combined figure, and the total with the verdict.
std::u16string reportText(const Report& report);

}  // namespace cet
