// A teacher marking a class from the command line: 200 answers files against
// one key must be marked, CSV and all, in well under a second.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "app/command_line.h"
#include "calc/papers.h"

namespace cet {
namespace {

constexpr int kClassSize = 200;

// A key as a web page publishes it, and the letters each candidate wrote:
// a bare run, some items wrong, and the two self-estimates.
constexpr char kKey[] =
    "Part II Listening Comprehension\n1-5 BCADA 6-8 DCB\n9. C 10. A 11. D 12. B 13. A 14. C "
    "15. D\n16.B17.A18.C19.D20.A 21-25 CBADB\nPart III Reading Comprehension\n26. E) "
    "consequently 27. I) 28. A) 29. O) 30. K) 31. B) 32. N) 33. F) 34. H) 35. C)\n36-J 37. [E] "
    "38. B 39. G 40. A 41. 【答案】K 42. C 43. F 44. I 45. D\n46. D。解析：略 47. (B) 48. A "
    "49. C] 50. B 51-55 ACDBA\n";
constexpr char kLetters[] = "BCADADCBCADBACDBACDACBADBEIAOKBNFHCJEBGAKCFIDDBACBACDBA";

struct Class {
  QTemporaryDir folder;
  app::MarkingRequest request;

  Class() {
    request.keyFile = folder.filePath(QStringLiteral("key.txt"));
    write(request.keyFile, kKey);
    for (int pupil = 0; pupil < kClassSize; ++pupil) {
      std::string letters = kLetters;
      for (int wrong = 0; wrong < pupil % 20; ++wrong) {
        char& letter = letters[static_cast<std::size_t>((pupil * 7 + wrong * 11) % 25)];
        letter = letter == 'A' ? 'B' : 'A';
      }
      const QString path = folder.filePath(QStringLiteral("pupil%1.txt").arg(pupil));
      write(path, letters + "\n翻译 " + std::to_string(pupil % 16) + "\n写作 9\n");
      request.answersFiles << path;
    }
  }
  static void write(const QString& path, const std::string& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) std::abort();
    file.write(text.data(), static_cast<qint64>(text.size()));
  }
};

void BM_MarkAClassOf200(benchmark::State& state) {
  const Class pupils;
  for (auto _ : state) {
    const app::MarkingOutput output = app::markAnswersFiles(cet6Paper2016(), pupils.request);
    if (output.exitCode != 0) state.SkipWithError(qPrintable(output.errors));
    benchmark::DoNotOptimize(output.output.size());
  }
  state.SetItemsProcessed(state.iterations() * kClassSize);
}
BENCHMARK(BM_MarkAClassOf200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cet

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
