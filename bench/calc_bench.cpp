// The score calculation on the windowless sheet: the work behind one edit.
#include <benchmark/benchmark.h>

#include "count_rules.h"
#include "plain_sheet.h"

namespace cet6 {
namespace {

// Read the section's cells, compute, format, write, then the same for the total.
void BM_SectionWithTotal(benchmark::State& state) {
  PlainSheet sheet;
  const std::u16string counts[] = {u"6", u"7"};
  std::size_t flip = 0;
  for (auto _ : state) {
    sheet.count(2).setText(counts[flip ^= 1]);
    sheet.sheet().scoreSection(Section::Listening);
    benchmark::DoNotOptimize(sheet.total().text());
  }
}
BENCHMARK(BM_SectionWithTotal);

// A digit typed behind a full row: "89" becomes "8" with the label written.
void BM_NormalizeTypedEdit(benchmark::State& state) {
  PlainCountBox box;
  PlainWrongCountLabel label;
  for (auto _ : state) {
    box.setText(u"89");
    normalizeCountText(box, CountLimit{8}, label);
    benchmark::DoNotOptimize(box.caret());
  }
}
BENCHMARK(BM_NormalizeTypedEdit);

}  // namespace
}  // namespace cet6
