// A sheet's result as numbers: what the copied text, the saved picture and
// any figure shown beside the total read, instead of the shown texts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/paper.h"

namespace cet {

class ScoreSheet;

struct RowResult {
  std::u16string_view title;  // the task's name on the task's row while a task applies
  bool selfEstimated = false;
  // Nothing where the shown text is not a count (the task's row under no task).
  std::optional<std::int16_t> right;
  std::optional<std::int16_t> wrong;  // nothing on a self-estimated row
};

struct Result {
  const Paper* paper = nullptr;
  std::vector<RowResult> rows;
  // Each section's shown score in whole tenths; nothing where it shows "—".
  std::array<std::optional<std::int32_t>, kSectionCount> sectionTenths;
  std::optional<std::int16_t> total;  // as shown
  // The total by the published per-item weights, where the paper shows it:
  // every raw point worth its section's share of 710 over its raw maximum,
  // added and rounded as the total is. Nothing where a row holds no count
  // within its rule.
  std::optional<std::int16_t> perItemTotal;
  // The paper's combined figure: its sections' shown scores added, in tenths.
  std::optional<std::int32_t> combinedTenths;
};

Result resultOf(const ScoreSheet& sheet);

// The estimates of the total, the lower first; both are the total where the
// paper has no second estimate. Nothing without a total.
struct Estimates {
  std::int16_t low = 0;
  std::int16_t high = 0;
};
std::optional<Estimates> estimatesOf(const Result& result);

// Where the estimates stand against the paper's line. The test's own
// equating is published by nobody, so the line is reached only when every
// estimate reaches it, and missed only when every estimate misses it.
enum class Standing { NoLine, Reached, Uncertain, Short };
Standing standingOf(const Result& result);

// The standing in words: "已达 425", "可能已达 425", or "距 425 还差 12 分" by the
// higher estimate (the least that is missing); empty without a line or a total.
std::u16string verdictText(const Result& result);

// The total the calculator shows for these section scores: each as the double
// nearest its shown text, added in the paper's order, rounded half to even.
// (The exact decimal sum, rounded, differs from it for some reachable scores,
// e.g. 101.5 + 104.3 + 82.9 + 55.8 = 344.5 shows 345.)
std::optional<std::int16_t> totalOfTenths(
    const std::array<std::optional<std::int32_t>, kSectionCount>& sectionTenths);

}  // namespace cet
