// A second computation of the scores, written apart from the program's so that
// tests can hold one against the other: plain double arithmetic for the score,
// the C library's exact decimal expansion for the rounding, strtod and the
// default rounding mode for the total.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace cet::reference {

struct Constants {
  double m, knee, mean, spread, share;
};
inline const Constants k35 = {35, 26, 17.5, 5.83, 0.35};
inline const Constants k15 = {15, 9, 7.5, 2.5, 0.15};
inline const Constants& SectionConstants(int section) { return section < 2 ? k35 : k15; }

inline double Score(const Constants& c, double raw) {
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
inline std::string OneDecimal(double s) {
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

// The total of shown section texts, or nothing when one is not a number.
inline std::optional<std::string> Total(const std::vector<std::string>& sectionTexts) {
  double sum = 0;
  for (const std::string& text : sectionTexts) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' ||
        text.find_first_not_of("0123456789.-") != std::string::npos) {
      return std::nullopt;
    }
    sum += value;
  }
  return std::to_string(static_cast<long>(std::nearbyint(sum)));
}

}  // namespace cet::reference
