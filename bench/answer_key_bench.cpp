// Reading a pasted key or the candidate's letters: a paste of 1 MiB, in the
// shapes that cost the reader most, must be read in well under 20 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "calc/answer_key.h"
#include "calc/papers.h"

namespace cet {
namespace {

constexpr std::size_t kPasteSize = std::size_t{1} << 20;  // characters

std::u16string repeatedTo(std::u16string_view piece) {
  std::u16string text;
  text.reserve(kPasteSize + piece.size());
  while (text.size() < kPasteSize) text += piece;
  text.resize(kPasteSize);
  return text;
}

// A page of a key with its explanations, numbers that label nothing, runs
// that fall short, and letters alone: each as a whole paste.
const std::u16string& paste(std::int64_t shape) {
  static const std::u16string pastes[] = {
      repeatedTo(u"Part II Listening Comprehension\nSection A\n1-5 BCADA\n46.【答案】D【解析】"
                 u"根据第 2 段 The author says A) is wrong，故选 D。\n26. O) consequently\n"),
      repeatedTo(u"1-55 1-55 12.3.4.-5-6-"),
      repeatedTo(u"ABCD "),
      repeatedTo(u"１２．Ｂ　第二套 卷一 36-J 37-0 "),
  };
  return pastes[shape];
}

void BM_ReadKeyOfOneMebibyte(benchmark::State& state) {
  const std::u16string& text = paste(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(readKey(cet6Paper2016(), text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kPasteSize));
}
BENCHMARK(BM_ReadKeyOfOneMebibyte)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_ReadAnswersOfOneMebibyte(benchmark::State& state) {
  const std::u16string& text = paste(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(readAnswers(cet6Paper2016(), text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kPasteSize));
}
BENCHMARK(BM_ReadAnswersOfOneMebibyte)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cet
