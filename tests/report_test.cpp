// The report that the copied text, the figures under the table and the web
// page read: pinned whole for a worked example on each paper.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/report.h"
#include "calc/result.h"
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
  EXPECT_TRUE(report.verdict.empty());
  EXPECT_FALSE(report.reached);
}

TEST(Report, VerdictAndCombinedFigureAroundTheLine) {
  ScoreSheet sheet(cet6Paper2016());
  struct Case {
    std::u16string total;
    const char* verdict;
    bool reached;
  };
  for (const Case& c : {Case{u"424", "距 425 还差 1 分", false}, Case{u"425", "已达 425", true},
                        Case{u"426", "已达 425", true}}) {
    sheet.state().total = c.total;
    const Report report = reportOf(resultOf(sheet), u'.');
    EXPECT_EQ(testing::utf8(report.verdict), c.verdict);
    EXPECT_EQ(report.reached, c.reached);
  }
  sheet.state().sectionScores[2] = u"—";
  const Report report = reportOf(resultOf(sheet), u'.');
  ASSERT_TRUE(report.combined);
  EXPECT_EQ(testing::utf8(report.combined->caption()), "写作和翻译：—");
}

}  // namespace
}  // namespace cet
