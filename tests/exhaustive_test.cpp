// Every count combination of every section against a second computation
// written apart from the program's: plain double arithmetic for the score, the
// C library's exact decimal expansion for the rounding, strtod and the
// default rounding mode for the total.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "test_support.h"

namespace cet6 {
namespace {

struct Constants {
  double m, knee, mean, spread, share;
};

double ReferenceScore(const Constants& c, double raw) {
  double k, b;
  if (raw < c.knee) {
    k = (c.m / 2) / c.knee;
    b = 0;
  } else {
    k = (c.m / 2) / (c.m - c.knee);
    b = c.m * (1 - k);
  }
  const double y = raw * k + b;
  return ((y - c.mean) / c.spread * 70 + 500) * c.share;
}

// Rounds on the exact decimal expansion of the double, digit by digit.
std::string ReferenceOneDecimal(double s) {
  char exact[400];
  std::snprintf(exact, sizeof exact, "%.120f", s);
  std::string digits(exact);
  const auto point = digits.find('.');
  std::string kept = digits.substr(0, point) + digits.substr(point + 1, 1);
  if (digits[point + 2] >= '5') {
    long tenths = std::strtol(kept.c_str(), nullptr, 10) + 1;
    kept = std::to_string(tenths);
  }
  if (kept.size() < 2) kept.insert(0, "0");
  return kept.substr(0, kept.size() - 1) + "." + kept.substr(kept.size() - 1);
}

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
    const std::string shown = ReferenceOneDecimal(ReferenceScore(constants, raw));
    // The other sections keep their full-marks texts; the total adds in order.
    double parts[4] = {248.5, 248.5, 106.5, 106.5};
    parts[section] = std::strtod(shown.c_str(), nullptr);
    const double sum = ((parts[0] + parts[1]) + parts[2]) + parts[3];
    const std::string total = std::to_string(static_cast<long>(std::nearbyint(sum)));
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

const Constants k35 = {35, 26, 17.5, 5.83, 0.35};
const Constants k15 = {15, 9, 7.5, 2.5, 0.15};

TEST(Exhaustive, Listening) {
  CheckSection(0, u"短文改错", k35, {1, 1, 1, 0.5, 2}, {8, 7, 10, 8, 3});
}
TEST(Exhaustive, Reading) { CheckSection(1, u"短文改错", k35, {1, 2, 1.5}, {10, 5, 10}); }
TEST(Exhaustive, IntegratedErrorCorrection) { CheckSection(2, u"短文改错", k15, {1, 1}, {10, 5}); }
TEST(Exhaustive, IntegratedCloze) { CheckSection(2, u"完形填空", k15, {0.5, 1}, {20, 5}); }
TEST(Exhaustive, Writing) { CheckSection(3, u"短文改错", k15, {1}, {15}); }

}  // namespace
}  // namespace cet6
