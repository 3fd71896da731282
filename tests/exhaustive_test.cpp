// Every count combination of every section against the reference computation.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "reference_scoring.h"
#include "test_support.h"

namespace cet6 {
namespace {

std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

// Walks every combination of counts 0..maximum of the given rules.
template <typename Visit>
void ForEachCombination(const std::vector<int>& maxima, Visit visit) {
  std::vector<int> counts(maxima.size(), 0);
  while (true) {
    visit(counts);
    std::size_t i = 0;
    while (i < counts.size() && counts[i] == maxima[i]) counts[i++] = 0;
    if (i == counts.size()) return;
    ++counts[i];
  }
}

using reference::Constants;

void CheckSection(std::size_t section, const std::u16string& task, const Constants& constants,
                  const std::vector<double>& weights, const std::vector<int>& maxima) {
  ASSERT_EQ(std::fegetround(), FE_TONEAREST);
  PlainSheet sheet;
  sheet.task().setText(task);
  const auto rows = testing::RowsOf(section);
  int failures = 0;
  ForEachCombination(maxima, [&](const std::vector<int>& counts) {
    double raw = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
      raw += weights[i] * counts[i];
      sheet.count(rows[i]).setText(FormatWholeNumber(counts[i]));
    }
    sheet.sheet().ScoreSection(section);
    const std::string shown = reference::OneDecimal(reference::Score(constants, raw));
    // The other sections keep their full-marks texts; the total adds in order.
    std::vector<std::string> parts = {"248.5", "248.5", "106.5", "106.5"};
    parts[section] = shown;
    const std::string total = *reference::Total(parts);
    if (Narrow(testing::SectionText(sheet, section)) != shown ||
        Narrow(sheet.total().text()) != total) {
      if (++failures <= 5) {
        ADD_FAILURE() << "raw " << raw << ": shows " << Narrow(testing::SectionText(sheet, section))
                      << " / " << Narrow(sheet.total().text()) << ", expected " << shown << " / "
                      << total;
      }
    }
  });
  EXPECT_EQ(failures, 0);
}

using reference::k15;
using reference::k35;

TEST(Exhaustive, Listening) {
  CheckSection(0, u"短文改错", k35, {1, 1, 1, 0.5, 2}, {8, 7, 10, 8, 3});
}
TEST(Exhaustive, Reading) { CheckSection(1, u"短文改错", k35, {1, 2, 1.5}, {10, 5, 10}); }
TEST(Exhaustive, IntegratedErrorCorrection) { CheckSection(2, u"短文改错", k15, {1, 1}, {10, 5}); }
TEST(Exhaustive, IntegratedCloze) { CheckSection(2, u"完形填空", k15, {0.5, 1}, {20, 5}); }
TEST(Exhaustive, Writing) { CheckSection(3, u"短文改错", k15, {1}, {15}); }

}  // namespace
}  // namespace cet6
