// What the window tells the candidate: whether the total reaches 425, and
// the help page.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTest>
#include <QTextBrowser>
#include <vector>

#include "calc/number_text.h"
#include "calc/papers.h"
#include "calc/result.h"
#include "calc/score_sheet.h"
#include "tests/modal_dialogs.h"
#include "tests/test_support.h"
#include "tests/today_fixture.h"
#include "ui/control_names.h"
#include "ui/table_style.h"

namespace cet::testing {
namespace {

// Counts of a paper whose total is `total`, found on the calculator's own sheet.
std::vector<int> countsForTotal(const Paper& paper, int total) {
  constexpr int kLevels = 20;
  for (int level = 0; level <= kLevels; ++level) {
    for (int translation = 0; translation <= 15; ++translation) {
      for (int writing = 0; writing <= 15; ++writing) {
        std::vector<std::u16string> counts;
        for (const PaperRow& row : paper.rows) {
          counts.push_back(formatWholeNumber(row.form.rule.maximum * level / kLevels));
        }
        counts[counts.size() - 2] = formatWholeNumber(translation);
        counts[counts.size() - 1] = formatWholeNumber(writing);
        ScoreSheet trial(paper);
        trial.enterCounts(counts);
        if (resultOf(trial).total != total) continue;
        std::vector<int> found;
        for (const auto& count : trial.state().counts) found.push_back(*parseWholeNumber16(count));
        return found;
      }
    }
  }
  return {};
}

struct VerdictCase {
  const char* name;
  const Paper* paper;
  int total;
  const char* verdict;
};

void PrintTo(const VerdictCase& c, std::ostream* os) { *os << c.name; }

class Verdict : public Today, public ::testing::WithParamInterface<VerdictCase> {};

TEST_P(Verdict, SaysWhetherTheTotalReaches425) {
  const VerdictCase& c = GetParam();
  const std::vector<int> counts = countsForTotal(*c.paper, c.total);
  ASSERT_FALSE(counts.empty()) << "no counts give " << c.total;
  open(*c.paper);
  for (std::size_t row = 0; row < counts.size(); ++row) {
    QLineEdit* edit = find<QLineEdit>(name::countBox(*c.paper, row));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::number(counts[row]));
  }
  EXPECT_EQ(text(name::kTotal), QString::number(c.total));
  EXPECT_EQ(text(name::kVerdict), QString::fromUtf8(c.verdict));
  // Green from the line on, the report's red below it.
  EXPECT_EQ(find<QLabel>(name::kVerdict)->palette().color(QPalette::WindowText),
            c.total >= 425 ? ui::colour::kReached : ui::colour::kReportText);
  EXPECT_EQ(text(name::kCombined), QStringLiteral("写作和翻译：%1")
                                       .arg(text(name::sectionScore(2)).toDouble() +
                                                text(name::sectionScore(3)).toDouble(),
                                            0, 'f', 1));
}

INSTANTIATE_TEST_SUITE_P(
    Totals, Verdict,
    ::testing::Values(VerdictCase{"Band6At424", &cet6Paper2016(), 424, "距 425 还差 1 分"},
                      VerdictCase{"Band6At425", &cet6Paper2016(), 425, "已达 425"},
                      VerdictCase{"Band6At426", &cet6Paper2016(), 426, "已达 425"},
                      VerdictCase{"Band4At424", &cet4Paper2016(), 424, "距 425 还差 1 分"},
                      VerdictCase{"Band4At425", &cet4Paper2016(), 425, "已达 425"},
                      VerdictCase{"Band4At426", &cet4Paper2016(), 426, "已达 425"}),
    CaseName());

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
  for (const char* told :
       {"估算", "425", "报考六级", "0.1.0", "14 分档", "26/35", "9/15", "Ctrl+Z，Ctrl+Y",
        "Ctrl+Shift+Z", "焦点在哪里都一样", "Ctrl+R", "Ctrl+Shift+C", "Ctrl+S", "F1"}) {
    EXPECT_TRUE(page.contains(QString::fromUtf8(told))) << told << "\n" << page.toStdString();
  }
}

}  // namespace
}  // namespace cet::testing
