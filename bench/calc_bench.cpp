// The score calculation without a window: the work behind one edit.
#include <benchmark/benchmark.h>

#include "calc/count_rules.h"
#include "calc/papers.h"
#include "calc/score_sheet.h"

namespace cet {
namespace {

// Read the section's counts, compute, format, write, then the same for the total.
void BM_SectionWithTotal(benchmark::State& state) {
  ScoreSheet sheet(cet6Paper2006());
  const std::u16string counts[] = {u"6", u"7"};
  std::size_t flip = 0;
  for (auto _ : state) {
    sheet.state().counts[2] = counts[flip ^= 1];
    benchmark::DoNotOptimize(sheet.scoreSection(Section::Listening));
  }
}
BENCHMARK(BM_SectionWithTotal);

// A digit typed behind a full row: "89" becomes "8" with its wrong count.
void BM_NormalizeTypedEdit(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(normalizeCountText(u"89", CountLimit{8}));
}
BENCHMARK(BM_NormalizeTypedEdit);

// The whole edit on the sheet: "89" in row 1_1, clamped, nested, scored twice.
void BM_CountEdited(benchmark::State& state) {
  ScoreSheet sheet(cet6Paper2006());
  for (auto _ : state) benchmark::DoNotOptimize(sheet.countEdited(0, u"89"));
}
BENCHMARK(BM_CountEdited);

}  // namespace
}  // namespace cet
