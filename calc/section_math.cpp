#include "calc/section_math.h"

#include <cmath>
#include <limits>

#include "calc/number_text.h"

namespace cet {
namespace {

// Carries a fault through a chain of double steps: once a step is not finite,
// or divides by zero, every later step yields nothing.
class CheckedDouble {
 public:
  // Implicit, so that constants mix into a chain as they are.
  // NOLINTNEXTLINE(google-explicit-constructor)
  CheckedDouble(double value) : value_(value), valid_(std::isfinite(value)) {}

  friend CheckedDouble operator+(CheckedDouble a, CheckedDouble b) {
    return step(a.value_ + b.value_, a, b, true);
  }
  friend CheckedDouble operator-(CheckedDouble a, CheckedDouble b) {
    return step(a.value_ - b.value_, a, b, true);
  }
  friend CheckedDouble operator*(CheckedDouble a, CheckedDouble b) {
    return step(a.value_ * b.value_, a, b, true);
  }
  friend CheckedDouble operator/(CheckedDouble a, CheckedDouble b) {
    return step(a.value_ / b.value_, a, b, b.value_ != 0);
  }

  std::optional<double> value() const { return valid_ ? std::optional(value_) : std::nullopt; }

 private:
  static CheckedDouble step(double result, CheckedDouble a, CheckedDouble b, bool allowed) {
    CheckedDouble next(result);
    next.valid_ = next.valid_ && a.valid_ && b.valid_ && allowed;
    return next;
  }

  double value_;
  bool valid_;
};

constexpr bool fitsIn16Bits(std::int32_t value) {
  return value >= std::numeric_limits<std::int16_t>::min() &&
         value <= std::numeric_limits<std::int16_t>::max();
}

}  // namespace

void RawScore::add(std::int16_t count, double pointsPerItem) {
  // Every factor, product and partial sum must fit in 16 bits. A product or a
  // sum of two 16-bit numbers is exact in 32 bits, so each is formed there and
  // checked.
  const double halvesPerItem = pointsPerItem * 2;
  if (halvesPerItem != std::trunc(halvesPerItem) ||
      std::fabs(halvesPerItem) > std::numeric_limits<std::int16_t>::max()) {
    valid_ = false;
    return;
  }
  const std::int32_t term = static_cast<std::int32_t>(halvesPerItem) * count;
  halfPoints_ += term;
  valid_ = valid_ && fitsIn16Bits(term) && fitsIn16Bits(halfPoints_);
  if (!valid_) halfPoints_ = 0;  // keeps later sums in range
}

std::optional<double> RawScore::value() const {
  return valid_ ? std::optional(halfPoints_ * 0.5) : std::nullopt;
}

std::optional<double> rawScore(std::span<const std::int16_t> counts,
                               std::span<const double> pointsPerItem) {
  if (counts.size() != pointsPerItem.size()) return std::nullopt;
  RawScore raw;
  for (std::size_t i = 0; i < counts.size(); ++i) raw.add(counts[i], pointsPerItem[i]);
  return raw.value();
}

std::optional<double> scaledSectionScore(const SectionScale& section, double raw) {
  const CheckedDouble m = section.rawMaximum;
  const CheckedDouble halfOfM = m / 2;
  // Two segments meeting at (knee, M / 2); the knee itself takes the upper one.
  CheckedDouble slope = 0;
  CheckedDouble offset = 0;
  if (raw < section.knee) {
    slope = halfOfM / section.knee;
  } else {
    slope = halfOfM / (m - section.knee);
    offset = m * (1 - slope);
  }
  const CheckedDouble mapped = raw * slope + offset;
  const CheckedDouble standard =
      (mapped - section.mean) / section.spread * kStandardScoreUnit + kStandardScoreCentre;
  return (standard * section.share).value();
}

std::optional<std::int16_t> totalScore(const std::array<double, kSectionCount>& shownScores) {
  CheckedDouble total(shownScores[0]);
  for (std::size_t i = 1; i < kSectionCount; ++i) total = total + shownScores[i];
  const auto sum = total.value();
  if (!sum) return std::nullopt;
  return roundHalfToEven16(*sum);
}

}  // namespace cet
