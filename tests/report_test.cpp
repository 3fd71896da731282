// The report that the copied text, the figures under the table and the web
// page read: pinned whole for a worked example on each paper.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "calc/report.h"
#include "calc/result.h"
#include "calc/session.h"
#include "tests/test_support.h"

namespace cet {
namespace {

using testing::rowById;

// Counts typed by row id, as a candidate enters them.
std::u16string copiedText(ScoreSheet& sheet,
                          const std::vector<std::pair<const char*, const char16_t*>>& counts) {
  for (const auto& [id, count] : counts) sheet.countEdited(rowById(sheet.paper(), id), count);
  return reportText(reportOf(resultOf(sheet), sheet.decimalSeparator()));
}

TEST(Report, WorkedExampleOfBand6Since2016) {
  ScoreSheet sheet(cet6Paper2016());
  EXPECT_EQ(testing::utf8(copiedText(sheet, {{"1_1", u"6"},
                                             {"1_2", u"5"},
                                             {"1_3", u"7"},
                                             {"2_1", u"7"},
                                             {"2_2", u"6"},
                                             {"2_3", u"7"},
                                             {"3_1", u"9"},
                                             {"4_1", u"10"}})),
            "六级（2016年6月起） 估分\n"
            "听力理解 172.2\n"
            "  长对话：对 6，错 2\n"
            "  听力篇章：对 5，错 2\n"
            "  讲话/报道/讲座：对 7，错 3\n"
            "阅读理解 167.9\n"
            "  选词填空：对 7，错 3\n"
            "  长篇阅读：对 6，错 4\n"
            "  仔细阅读：对 7，错 3\n"
            "翻译 75.0\n"
            "  翻译自估分：9\n"
            "写作 80.3\n"
            "  写作自估分：10\n"
            "写作和翻译 155.3\n"
            "估分区间 479–495\n"
            "总分 495（已达 425）\n");
}

TEST(Report, WorkedExampleOfBand4Since2016BelowTheLine) {
  ScoreSheet sheet(cet4Paper2016());
  EXPECT_EQ(testing::utf8(copiedText(sheet, {{"1_1", u"3"},
                                             {"1_2", u"4"},
                                             {"1_3", u"4"},
                                             {"2_1", u"5"},
                                             {"2_2", u"4"},
                                             {"2_3", u"4"},
                                             {"3_1", u"7"},
                                             {"4_1", u"6"}})),
            "四级（2016年6月起） 估分\n"
            "听力理解 143.9\n"
            "  短篇新闻：对 3，错 4\n"
            "  长对话：对 4，错 4\n"
            "  听力篇章：对 4，错 6\n"
            "阅读理解 142.5\n"
            "  选词填空：对 5，错 5\n"
            "  长篇阅读：对 4，错 6\n"
            "  仔细阅读：对 4，错 6\n"
            "翻译 68.0\n"
            "  翻译自估分：7\n"
            "写作 64.5\n"
            "  写作自估分：6\n"
            "写作和翻译 132.5\n"
            "估分区间 302–419\n"
            "总分 419（距 425 还差 6 分）\n");
}

TEST(Report, WorkedExampleOf2006WithTheTaskInForce) {
  ScoreSheet sheet(cet6Paper2006());
  EXPECT_EQ(testing::utf8(copiedText(sheet, {{"1_1", u"6"},
                                             {"1_2", u"5"},
                                             {"1_3", u"7"},
                                             {"1_4", u"6"},
                                             {"1_5", u"2"},
                                             {"2_1", u"8"},
                                             {"2_2", u"3"},
                                             {"2_3", u"7"},
                                             {"3_1", u"6"},
                                             {"3_2", u"3"},
                                             {"4_1", u"9"}})),
            "六级（2006年起的旧题型） 估分\n"
            "听力理解 172.2\n"
            "  短对话：对 6，错 2\n"
            "  长对话：对 5，错 2\n"
            "  短文理解：对 7，错 3\n"
            "  复合式听写单词：对 6，错 2\n"
            "  复合式听写句子：对 2，错 1\n"
            "阅读理解 170.8\n"
            "  快速阅读：对 8，错 2\n"
            "  短句问答：对 3，错 2\n"
            "  篇章阅读：对 7，错 3\n"
            "综合 75.0\n"
            "  短文改错：对 6，错 4\n"
            "  翻译：对 3，错 2\n"
            "写作 75.0\n"
            "  写作自估分：9\n"
            "总分 493\n");
}

TEST(Report, ShowsDashesWhereTheSheetHoldsNoScore) {
  // Under no task the task's row keeps any text; its section and the total
  // then show no score, and the verdict says nothing.
  ScoreSheet sheet(cet6Paper2006(), u',');
  const std::size_t taskRow = *sheet.paper().taskRow();
  sheet.taskEdited(u"");
  sheet.countEdited(taskRow, u"abc");
  sheet.taskEdited(testing::kErrorCorrection);
  sheet.scoreSection(Section::Integrated);
  const Report report = reportOf(resultOf(sheet), sheet.decimalSeparator());
  EXPECT_EQ(testing::utf8(report.sections[0].score), "248,5");
  EXPECT_EQ(testing::utf8(report.sections[2].score), "—");
  EXPECT_EQ(testing::utf8(report.sections[2].rows[0].counts), "对 —，错 0");
  EXPECT_EQ(testing::utf8(report.total), "—");
  EXPECT_FALSE(report.combined);
  EXPECT_FALSE(report.range);
  EXPECT_TRUE(report.verdict.empty());
  EXPECT_EQ(report.standing, Standing::NoLine);
}

// Every row at the same share of its maximum (rounded half to even): the
// calculator's total, the per-item total, their range and the verdict.
struct ShareCase {
  std::string name;
  const Paper* paper;
  std::vector<int> counts;  // table order
  int total, perItem;
  const char* range;
  const char* verdict;
};

void PrintTo(const ShareCase& c, std::ostream* os) { *os << c.name; }

class Estimates : public ::testing::TestWithParam<ShareCase> {};

TEST_P(Estimates, BothFiguresTheRangeAndTheVerdict) {
  const ShareCase& c = GetParam();
  ScoreSheet sheet(*c.paper);
  for (std::size_t row = 0; row < c.counts.size(); ++row) {
    sheet.countEdited(row, formatWholeNumber(static_cast<std::int16_t>(c.counts[row])));
  }
  const Result result = resultOf(sheet);
  EXPECT_EQ(result.total, c.total);
  EXPECT_EQ(result.perItemTotal, c.perItem);
  const Report report = reportOf(result, u'.');
  ASSERT_TRUE(report.range);
  EXPECT_EQ(testing::utf8(report.range->value), c.range);
  EXPECT_EQ(testing::utf8(report.verdict), c.verdict);
}

std::vector<ShareCase> shareCases() {
  const Paper* six = &cet6Paper2016();
  const Paper* four = &cet4Paper2016();
  return {
      {"cet6_0percent", six, {0, 0, 0, 0, 0, 0, 0, 0}, 290, 0, "0–290", "距 425 还差 135 分"},
      {"cet6_40percent", six, {3, 3, 4, 4, 4, 4, 6, 6}, 411, 284, "284–411", "距 425 还差 14 分"},
      {"cet6_50percent", six, {4, 4, 5, 5, 5, 5, 8, 8}, 446, 366, "366–446", "可能已达 425"},
      {"cet6_55percent", six, {4, 4, 6, 6, 6, 6, 8, 8}, 462, 405, "405–462", "可能已达 425"},
      {"cet6_60percent", six, {5, 4, 6, 6, 6, 6, 9, 9}, 472, 426, "426–472", "已达 425"},
      {"cet6_70percent", six, {6, 5, 7, 7, 7, 7, 10, 10}, 504, 493, "493–504", "已达 425"},
      {"cet6_100percent", six, {8, 7, 10, 10, 10, 10, 15, 15}, 710, 710, "710", "已达 425"},
      {"cet4_0percent", four, {0, 0, 0, 0, 0, 0, 0, 0}, 290, 0, "0–290", "距 425 还差 135 分"},
      {"cet4_40percent", four, {3, 3, 4, 4, 4, 4, 6, 6}, 411, 284, "284–411", "距 425 还差 14 分"},
      {"cet4_50percent", four, {4, 4, 5, 5, 5, 5, 8, 8}, 446, 366, "366–446", "可能已达 425"},
      {"cet4_55percent", four, {4, 4, 6, 6, 6, 6, 8, 8}, 462, 405, "405–462", "可能已达 425"},
      {"cet4_60percent", four, {4, 5, 6, 6, 6, 6, 9, 9}, 472, 426, "426–472", "已达 425"},
      {"cet4_70percent", four, {5, 6, 7, 7, 7, 7, 10, 10}, 504, 493, "493–504", "已达 425"},
      {"cet4_100percent", four, {7, 8, 10, 10, 10, 10, 15, 15}, 710, 710, "710", "已达 425"},
  };
}

INSTANTIATE_TEST_SUITE_P(EveryRowAtOneShare, Estimates, ::testing::ValuesIn(shareCases()),
                         testing::CaseName());

// Around the line: a per-item total falls on 422 or 426, never on 425 (a raw
// point is worth 7.1), so the lowest sheet that surely reaches the line has a
// per-item total of 426; one item fewer leaves only the calculator's total
// above the line; and a sheet short of it is short by the higher estimate.
INSTANTIATE_TEST_SUITE_P(
    AroundTheLine, Estimates,
    ::testing::Values(
        ShareCase{"BothReach",
                  &cet6Paper2016(),
                  {3, 3, 8, 4, 5, 6, 8, 11},
                  476,
                  426,
                  "426–476",
                  "已达 425"},
        ShareCase{"OnlyTheCalculatorReaches",
                  &cet6Paper2016(),
                  {3, 3, 8, 4, 5, 6, 8, 10},
                  471,
                  419,
                  "419–471",
                  "可能已达 425"},
        // The two can lie far apart there: the listening alone right.
        ShareCase{"ListeningAlone",
                  &cet6Paper2016(),
                  {8, 7, 10, 0, 0, 0, 0, 0},
                  437,
                  248,
                  "248–437",
                  "可能已达 425"},
        // The calculator's total on the line itself.
        ShareCase{"OnlyTheCalculatorReachesByNothing",
                  &cet6Paper2016(),
                  {0, 5, 3, 3, 4, 10, 3, 6},
                  425,
                  323,
                  "323–425",
                  "可能已达 425"},
        ShareCase{
            "BothAgree", &cet6Paper2016(), {4, 3, 9, 7, 7, 8, 15, 8}, 529, 529, "529", "已达 425"},
        ShareCase{"NeitherReaches",
                  &cet6Paper2016(),
                  {8, 2, 5, 5, 7, 0, 12, 1},
                  424,
                  302,
                  "302–424",
                  "距 425 还差 1 分"}),
    testing::CaseName());

TEST(Report, TheTotalTheRangeAndTheVerdictAreOneSentence) {
  ScoreSheet sheet(cet6Paper2016());
  for (const auto& [id, count] : {std::pair{"1_1", u"4"},
                                  {"1_2", u"4"},
                                  {"1_3", u"5"},
                                  {"2_1", u"5"},
                                  {"2_2", u"5"},
                                  {"2_3", u"5"},
                                  {"3_1", u"8"},
                                  {"4_1", u"8"}}) {
    sheet.countEdited(rowById(sheet.paper(), id), count);
  }
  const Report report = reportOf(resultOf(sheet), u'.');
  EXPECT_EQ(testing::utf8(report.spoken), "总分 446，估分区间 366 到 446，可能已达 425");
  EXPECT_EQ(report.standing, Standing::Uncertain);
  const std::string copied = testing::utf8(reportText(report));
  EXPECT_TRUE(copied.ends_with("写作和翻译 143.0\n估分区间 366–446\n总分 446（可能已达 425）\n"))
      << copied;
}

// Where both estimates agree there is no range to speak of.
TEST(Report, OneEstimateIsSpokenOnce) {
  ScoreSheet sheet(cet6Paper2016());
  const int counts[] = {4, 3, 9, 7, 7, 8, 15, 8};
  for (std::size_t row = 0; row < std::size(counts); ++row) {
    sheet.countEdited(row, formatWholeNumber(static_cast<std::int16_t>(counts[row])));
  }
  const Report report = reportOf(resultOf(sheet), u'.');
  EXPECT_EQ(testing::utf8(report.spoken), "总分 529，已达 425");
}

// The note on the two estimates names only the paper's own figures (the
// scale, a raw point's weight, the line), none that a sheet could belie, such
// as how far apart the estimates lie: the cases above range from 0 to 290.
TEST(Report, TheEstimatesNoteStatesNoFigureButThePapers) {
  for (const Paper* paper : allPapers()) {
    const std::string note = testing::utf8(estimatesNote(*paper, u'.'));
    if (!paper->perItemEstimate) {
      EXPECT_EQ(note, "") << paper->id;
      continue;
    }
    const std::vector<std::string> own = {
        testing::utf8(formatWholeNumber(kFullTotal)),
        testing::utf8(formatTenths(paper->sections.front().scale.tenthsPerRawPoint(), u'.')),
        testing::utf8(formatWholeNumber(*paper->verdictLine))};
    for (std::size_t at = note.find_first_of("0123456789"); at != std::string::npos;) {
      const std::size_t end = note.find_first_not_of("0123456789.", at);
      const std::string figure = note.substr(at, end - at);
      EXPECT_TRUE(std::ranges::find(own, figure) != own.end()) << figure << " in " << note;
      at = note.find_first_of("0123456789", end);
    }
  }
}

// A check against a key names the items it found wrong under their rows.
TEST(Report, NamesTheWrongItemsAfterTheirRow) {
  ScoreSheet sheet(cet6Paper2016());
  sheet.countEdited(0, u"6");
  KeyCheck check{&cet6Paper2016(), {}, {RowCheck{0, 6, {3, 7}, {}}, RowCheck{1, 7, {}, {}}}};
  Report report = reportOf(resultOf(sheet), u'.');
  nameWrongItems(report, check);
  const std::string text = testing::utf8(reportText(report));
  EXPECT_NE(text.find("  长对话：对 6，错 2：3、7\n  听力篇章：对 7，错 0\n"), std::string::npos)
      << text;
}

// The faces' report names the wrong items only beside the counts the check
// gave: a row typed over since names none, nor does a row it could not fill.
TEST(Report, NamesWrongItemsOnlyBesideTheCountsTheCheckGave) {
  Session session(cet6Paper2016());
  session.setAnswerTexts(cet6Paper2016(), {u"1-8 BCADADCB 9-15 CADBACD", u"bbadadca cadbac"});
  session.fillCounts(session.answerCheck().check);
  const auto shown = [&] { return testing::utf8(reportText(reportOf(session))); };
  EXPECT_NE(shown().find("  长对话：对 6，错 2：2、8\n  听力篇章：对 7，错 0\n"), std::string::npos)
      << shown();
  session.countEdited(0, u"7");
  EXPECT_NE(shown().find("  长对话：对 7，错 1\n"), std::string::npos) << shown();

  // 对答案 lists each row as it would fill it, or what keeps it from that.
  const std::vector<RowCheck>& rows = session.answerCheck().check.rows;
  EXPECT_EQ(testing::utf8(rowCheckLine(cet6Paper2016(), rows[0])), "长对话 对 6，错 2：2、8");
  EXPECT_EQ(testing::utf8(rowCheckLine(cet6Paper2016(), rows[1])),
            "听力篇章 第 15 题未核对，不填入");
}

TEST(Report, CombinedFigureWithoutAScore) {
  ScoreSheet sheet(cet6Paper2016());
  sheet.state().sectionScores[2] = u"—";
  const Report report = reportOf(resultOf(sheet), u'.');
  ASSERT_TRUE(report.combined);
  EXPECT_EQ(testing::utf8(report.combined->caption()), "写作和翻译：—");
}

}  // namespace
}  // namespace cet
