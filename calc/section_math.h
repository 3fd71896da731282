// The arithmetic of a section score and of the total, free of any cells. Every
// step is checked; a fault yields nothing instead of a number.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "paper.h"

namespace cet6 {

// Sum of count x points per item, in the rows' order, as exact half points in
// 16-bit arithmetic. Nothing when a product or a sum overflows 16 bits.
std::optional<double> rawScore(std::span<const std::int16_t> counts,
                               std::span<const double> pointsPerItem);

// The section score s before rounding: the raw score mapped through the knee,
// turned into a standard score and weighted by the section's share, one double
// operation at a time. Nothing on division by zero or a non-finite step.
std::optional<double> scaledSectionScore(const SectionScale& section, double raw);

// ((p1 + p2) + p3) + p4, rounded half to even into 16 bits.
std::optional<std::int16_t> totalScore(const std::array<double, kSectionCount>& shownScores);

}  // namespace cet6
