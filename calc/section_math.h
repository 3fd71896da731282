// The arithmetic of a section score and of the total, free of any cells. Every
// step is checked; a fault yields nothing instead of a number.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "calc/paper.h"

namespace cet {

// Counts and maxima are 16-bit, as the calculator has always held them: a
// count that does not fit, or a raw sum that overflows, is a fault and shows
// no score rather than a wrong one.

// Sum of count x points per item, row by row, as exact half points in 16-bit
// arithmetic. Nothing once a product or a sum overflows 16 bits, or points
// are not a multiple of 0.5.
class RawScore {
 public:
  void add(std::int16_t count, double pointsPerItem);
  std::optional<double> value() const;

 private:
  std::int32_t halfPoints_ = 0;
  bool valid_ = true;
};

std::optional<double> rawScore(std::span<const std::int16_t> counts,
                               std::span<const double> pointsPerItem);

// The section score s before rounding: the raw score mapped through the knee,
// turned into a standard score and weighted by the section's share, one double
// operation at a time. Nothing on division by zero or a non-finite step.
std::optional<double> scaledSectionScore(const SectionScale& section, double raw);

// ((p1 + p2) + p3) + p4, rounded half to even into 16 bits.
std::optional<std::int16_t> totalScore(const std::array<double, kSectionCount>& shownScores);

}  // namespace cet
