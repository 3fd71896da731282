// What the window tells the candidate: whether the total reaches 425, and
// the help page.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTest>
#include <QTextBrowser>
#include <vector>

#include "calc/papers.h"
#include "calc/report.h"
#include "tests/modal_dialogs.h"
#include "tests/test_support.h"
#include "tests/today_fixture.h"
#include "ui/control_names.h"
#include "ui/table_style.h"

namespace cet::testing {
namespace {

struct VerdictCase {
  const char* name;
  const Paper* paper;
  std::vector<int> counts;  // table order
  const char* total;
  const char* range;
  const char* verdict;
  QColor colour;
};

void PrintTo(const VerdictCase& c, std::ostream* os) { *os << c.name; }

class Verdict : public Today, public ::testing::WithParamInterface<VerdictCase> {};

// Typed into the boxes: the total as before, the range of both estimates
// beside it, and the verdict in words and colour, said as one sentence.
TEST_P(Verdict, SaysHowSureItIs) {
  const VerdictCase& c = GetParam();
  open(*c.paper);
  for (std::size_t row = 0; row < c.counts.size(); ++row) {
    QLineEdit* edit = find<QLineEdit>(name::countBox(*c.paper, row));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::number(c.counts[row]));
  }
  EXPECT_EQ(text(name::kTotal), QString::fromUtf8(c.total));
  EXPECT_EQ(text(name::kRange), QString::fromUtf8(c.range));
  EXPECT_EQ(text(name::kVerdict), QString::fromUtf8(c.verdict));
  auto* verdict = find<QLabel>(name::kVerdict);
  EXPECT_EQ(verdict->palette().color(QPalette::WindowText), c.colour);
  EXPECT_EQ(verdict->accessibleName(),
            QStringLiteral("总分 %1，估分区间 %2，%3")
                .arg(QString::fromUtf8(c.total),
                     QString::fromUtf8(c.range).mid(5).replace(u'–', QStringLiteral(" 到 ")),
                     QString::fromUtf8(c.verdict)));
  EXPECT_EQ(text(name::kCombined), QStringLiteral("写作和翻译：%1")
                                       .arg(text(name::sectionScore(2)).toDouble() +
                                                text(name::sectionScore(3)).toDouble(),
                                            0, 'f', 1));
}

INSTANTIATE_TEST_SUITE_P(Shares, Verdict,
                         ::testing::Values(VerdictCase{"Band6At40Percent",
                                                       &cet6Paper2016(),
                                                       {3, 3, 4, 4, 4, 4, 6, 6},
                                                       "411",
                                                       "估分区间：284–411",
                                                       "距 425 还差 14 分",
                                                       ui::colour::kReportText},
                                           VerdictCase{"Band6At50Percent",
                                                       &cet6Paper2016(),
                                                       {4, 4, 5, 5, 5, 5, 8, 8},
                                                       "446",
                                                       "估分区间：366–446",
                                                       "可能已达 425",
                                                       ui::colour::kUncertain},
                                           VerdictCase{"Band6At60Percent",
                                                       &cet6Paper2016(),
                                                       {5, 4, 6, 6, 6, 6, 9, 9},
                                                       "472",
                                                       "估分区间：426–472",
                                                       "已达 425",
                                                       ui::colour::kReached},
                                           VerdictCase{"Band4At50Percent",
                                                       &cet4Paper2016(),
                                                       {4, 4, 5, 5, 5, 5, 8, 8},
                                                       "446",
                                                       "估分区间：366–446",
                                                       "可能已达 425",
                                                       ui::colour::kUncertain}),
                         CaseName());

// The longest texts the band and the footer show, at 100 % on a 1366 x 768
// screen: every row at 0 gives "距 425 还差 135 分" and "估分区间：0–290"; each
// label stays inside its cell, clear of the combined figure and the total.
TEST_F(Today, TheLongestVerdictAndRangeFitTheirCells) {
  open(cet6Paper2016());
  window_->setZoom(1);
  for (std::size_t row = 0; row < cet6Paper2016().rows.size(); ++row) {
    QLineEdit* edit = find<QLineEdit>(name::countBox(cet6Paper2016(), row));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, '0');
  }
  ASSERT_EQ(text(name::kVerdict), "距 425 还差 135 分");
  ASSERT_EQ(text(name::kRange), "估分区间：0–290");
  const auto place = [this](const char* name) {
    return find<QWidget>(QString::fromLatin1(name))->geometry();
  };
  // The band's report cell and the footer's range cell end before the right
  // counts' column (x 377, its grid line).
  EXPECT_LE(place(name::kVerdict).right(), 376);
  EXPECT_LE(place(name::kRange).right(), 376);
  EXPECT_LT(place(name::kCombined).right(), place(name::kVerdict).left());
  EXPECT_LT(place(name::kRange).right(), place(name::kTotalCaption).left());
  EXPECT_GE(place(name::kRange).left(), 263);  // the items' column
}

TEST_F(Today, HelpExplainsTheEstimateAnd425AndTheRowsMarkedByTheCandidate) {
  open(cet6Paper2016());
  EXPECT_TRUE(box(u"4_1")->toolTip().contains("14 分档：13–15"));
  EXPECT_TRUE(box(u"3_1")->toolTip().contains("2 分档：1–3"));
  EXPECT_TRUE(box(u"1_1")->toolTip().isEmpty());
  QString page;
  ModalAnswers answers({[&page](QDialog* dialog) {
    if (auto* shown = dialog->findChild<QTextBrowser*>(QStringLiteral("helpPage"))) {
      page = shown->toPlainText();
    }
    dialog->accept();
  }});
  QTest::keyClick(box(u"1_1"), Qt::Key_F1);
  ASSERT_EQ(answers.seen().size(), 1);
  // The knees, the bands and the keys as the papers and the actions have them.
  QStringList bands;
  for (const Paper* paper : allPapers()) {
    if (paper->onBandSwitch) bands << QString::fromStdU16String(std::u16string(paper->shortName));
  }
  EXPECT_TRUE(page.contains(QStringLiteral("在%1之间切换").arg(bands.join(u'、'))));
  // The two estimates in the core's words, as the web page's small print.
  EXPECT_TRUE(page.contains(QString::fromStdU16String(smallPrint(cet6Paper2016(), u'.'))))
      << page.toStdString();
  for (const char* told : {"两个估分", "7.1 分", "可能已达", "错题数", "425", "报考六级", "0.1.0",
                           "14 分档", "26/35", "9/15", "Ctrl+Z，Ctrl+Y", "Ctrl+Shift+Z",
                           "焦点在哪里都一样", "Ctrl+R", "Ctrl+Shift+C", "Ctrl+S", "F1"}) {
    EXPECT_TRUE(page.contains(QString::fromUtf8(told))) << told << "\n" << page.toStdString();
  }
}

}  // namespace
}  // namespace cet::testing
