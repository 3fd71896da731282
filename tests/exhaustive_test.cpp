// Every count combination of every section against the reference computation.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/reference_scoring.h"
#include "tests/test_support.h"

namespace cet {
namespace {

// Walks every combination of counts 0..maximum of the given rules.
template <typename Visit>
void forEachCombination(const std::vector<int>& maxima, Visit visit) {
  // counts works as a mixed-radix odometer: digit i runs 0..maxima[i], and counts[0] turns
  // fastest.
  std::vector<int> counts(maxima.size(), 0);
  while (true) {
    visit(counts);
    std::size_t i = 0;
    while (i < counts.size() && counts[i] == maxima[i]) counts[i++] = 0;
    // Every digit wrapped from its maximum back to 0, so all combinations were visited, the
    // product of (maximum + 1): {10, 5} gives 66 visits. Empty maxima visit once.
    if (i == counts.size()) return;
    ++counts[i];
  }
}

using reference::Constants;

void checkSection(const Paper& paper, Section section, const std::u16string& task,
                  const Constants& constants, const std::vector<double>& weights,
                  const std::vector<int>& maxima) {
  // Both the sheet and the reference round doubles, so a changed rounding mode fails once here
  // rather than in every combination.
  ASSERT_EQ(std::fegetround(), FE_TONEAREST);
  ScoreSheet sheet(paper);
  sheet.state().task = task;
  const auto rows = testing::rowsOf(paper, section);
  int failures = 0;
  forEachCombination(maxima, [&](const std::vector<int>& counts) {
    double raw = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
      // For 2006 listening, weights {1, 1, 1, 0.5, 2} and full counts {8, 7, 10, 8, 3} give 8 + 7
      // + 10 + 4 + 6 = 35.
      raw += weights[i] * counts[i];
      sheet.state().counts[rows[i]] = formatWholeNumber(counts[i]);
    }
    sheet.scoreSection(section);
    const std::string shown = reference::OneDecimal(reference::Score(constants, raw));
    // The other sections keep their full-marks texts; the total adds in order.
    std::vector<std::string> parts = {"248.5", "248.5", "106.5", "106.5"};
    // Only the scored section's slot changes, so the expected total differs from full marks by
    // this section alone.
    parts[paper.sectionIndex(section)] = shown;
    const std::string total = *reference::Total(parts);
    if (testing::utf8(testing::sectionText(sheet, section)) != shown ||
        testing::utf8(sheet.state().total) != total) {
      // Every mismatch is counted, but only the first five are reported, which keeps a wide
      // failure readable.
      if (++failures <= 5) {
        ADD_FAILURE() << "raw " << raw << ": shows "
                      << testing::utf8(testing::sectionText(sheet, section)) << " / "
                      << testing::utf8(sheet.state().total) << ", expected " << shown << " / "
                      << total;
      }
    }
  });
  EXPECT_EQ(failures, 0);
}

using reference::k15;
using reference::k35;

TEST(Exhaustive, Listening) {
  checkSection(cet6Paper2006(), Section::Listening, u"短文改错", k35, {1, 1, 1, 0.5, 2},
               {8, 7, 10, 8, 3});
}
TEST(Exhaustive, Reading) {
  checkSection(cet6Paper2006(), Section::Reading, u"短文改错", k35, {1, 2, 1.5}, {10, 5, 10});
}
TEST(Exhaustive, IntegratedErrorCorrection) {
  checkSection(cet6Paper2006(), Section::Integrated, u"短文改错", k15, {1, 1}, {10, 5});
}
TEST(Exhaustive, IntegratedCloze) {
  // With cloze in force the task row's 20 items weigh 0.5 each, so full counts give 10 + 5 = 15
  // raw.
  checkSection(cet6Paper2006(), Section::Integrated, u"完形填空", k15, {0.5, 1}, {20, 5});
}
TEST(Exhaustive, Writing) {
  checkSection(cet6Paper2006(), Section::Writing, u"短文改错", k15, {1}, {15});
}

// Since 2016: band 6 and band 4 differ only in listening.
TEST(Exhaustive, Listening2016Band6) {
  // The 2016 papers have no task, so an empty task is set.
  checkSection(cet6Paper2016(), Section::Listening, u"", k35, {1, 1, 2}, {8, 7, 10});
}
TEST(Exhaustive, Listening2016Band4) {
  checkSection(cet4Paper2016(), Section::Listening, u"", k35, {1, 1, 2}, {7, 8, 10});
}
TEST(Exhaustive, Reading2016) {
  checkSection(cet6Paper2016(), Section::Reading, u"", k35, {0.5, 1, 2}, {10, 10, 10});
}
TEST(Exhaustive, Translation2016) {
  checkSection(cet6Paper2016(), Section::Translation, u"", k15, {1}, {15});
}

}  // namespace
}  // namespace cet
