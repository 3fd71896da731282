// The window's own costs, on the offscreen platform: one typed digit through
// the real widgets, and start-up to the first shown frame against a bare
// window of the same size started the same way. Whole processes are started
// where POSIX spawning is available; elsewhere that benchmark is left out.
#include <benchmark/benchmark.h>

#if __has_include(<unistd.h>)
#include <unistd.h>
#endif
#if __has_include(<spawn.h>) && __has_include(<sys/wait.h>) && __has_include(<unistd.h>)
#define CET_HAVE_POSIX_SPAWN 1
#include <spawn.h>
#include <sys/wait.h>
extern char** environ;  // POSIX leaves its declaration to the program
#else
#define CET_HAVE_POSIX_SPAWN 0
#endif

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "calc/answer_key.h"
#include "calc/papers.h"
#include "ui/main_window.h"
#include "ui/saved_state.h"

namespace {

// Digit "9" typed behind "1" in row 1_3: the key filter passes it, "19" is
// clamped to "10" (a nested change), listening and the total are recomputed
// twice and the wrong-count label is resized from "9" to "0".
void BM_TypedDigit(benchmark::State& state) {
  cet::ui::MainWindow window;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) state.SkipWithError("the window did not show");
  auto* box = window.findChild<QLineEdit*>(QStringLiteral("txt1_3"));
  for (auto _ : state) {
    state.PauseTiming();
    box->setText(QStringLiteral("1"));
    box->setCursorPosition(1);
    state.ResumeTiming();
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_9, QStringLiteral("9"), Qt::NoModifier);
  }
  if (box->text() != QStringLiteral("10")) state.SkipWithError("the digit was not handled");
}
BENCHMARK(BM_TypedDigit)->Unit(benchmark::kMicrosecond);

// A 1 MiB text pasted over a count box's text and over the task box's field:
// the paste, the change handling and the repaint it asks for.
void pasteMegabyte(benchmark::State& state, const char* target, QChar fill) {
  cet::ui::MainWindow window;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) state.SkipWithError("the window did not show");
  QWidget* widget = window.findChild<QWidget*>(QString::fromLatin1(target));
  auto* field = qobject_cast<QLineEdit*>(widget);
  if (auto* combo = qobject_cast<QComboBox*>(widget)) field = combo->lineEdit();
  QApplication::clipboard()->setText(QString(1 << 20, fill));
  for (auto _ : state) {
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
  }
}
void BM_PasteMegabyteOfDigitsIntoCountBox(benchmark::State& state) {
  pasteMegabyte(state, "txt3_1", u'9');
}
void BM_PasteMegabyteOfTextIntoCountBox(benchmark::State& state) {
  pasteMegabyte(state, "txt3_1", u'分');
}
void BM_PasteMegabyteIntoTaskBox(benchmark::State& state) { pasteMegabyte(state, "cmb", u'分'); }
BENCHMARK(BM_PasteMegabyteOfDigitsIntoCountBox)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteMegabyteOfTextIntoCountBox)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteMegabyteIntoTaskBox)->Unit(benchmark::kMillisecond);

// 对答案 open on band 6, its texts kept in a settings file of its own after
// each change as the window keeps them.
struct AnswersOpen {
  QTemporaryDir folder;
  cet::ui::SavedState saved{std::make_unique<QSettings>(folder.filePath(QStringLiteral("kept.ini")),
                                                        QSettings::IniFormat)};
  cet::ui::MainWindow window{cet::cet6Paper2016(), &saved};
  QPlainTextEdit* key = nullptr;
  QPlainTextEdit* mine = nullptr;

  explicit AnswersOpen(benchmark::State& state) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) state.SkipWithError("the window did not show");
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    key = window.findChild<QPlainTextEdit*>(QStringLiteral("txtKey"));
    mine = window.findChild<QPlainTextEdit*>(QStringLiteral("txtMine"));
    if (!key || !mine) state.SkipWithError("对答案 did not open");
  }
};

// The longest key the field takes, a key page's explanations over and over,
// pasted into the key's field: read, checked, the grid and the rows shown,
// the texts kept. A longer paste is refused at once.
void BM_PasteLongestAnswerKey(benchmark::State& state) {
  AnswersOpen answers(state);
  const auto longest = static_cast<qsizetype>(cet::kLongestAnswerText);
  QString page;
  while (page.size() < longest)
    page += QStringLiteral("46. D。解析：根据第 2 段 A) is wrong，故选 D。\n");
  page.truncate(longest);
  QApplication::clipboard()->setText(page);
  for (auto _ : state) {
    answers.key->selectAll();
    QTest::keyClick(answers.key, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
  }
  if (answers.key->toPlainText() != page) state.SkipWithError("the key was not taken");
}
BENCHMARK(BM_PasteLongestAnswerKey)->Unit(benchmark::kMillisecond);

// One letter typed into the candidate's field under a whole key: the check,
// the grid of 55 items, the rows and the kept text written.
void BM_LetterTypedAgainstAKey(benchmark::State& state) {
  AnswersOpen answers(state);
  answers.key->setPlainText(
      QStringLiteral("1-25 BCADADCBCADBACDBACDACBADB 26-35 EIAOKBNFHC "
                     "36-45 JEBGAKCFID 46-55 DBACBACDBA"));
  answers.mine->setFocus();
  for (auto _ : state) {
    QTest::keyClick(answers.mine, Qt::Key_B);
    QCoreApplication::processEvents();
    state.PauseTiming();
    if (answers.mine->toPlainText().size() > 55) answers.mine->clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LetterTypedAgainstAKey)->Unit(benchmark::kMicrosecond);

// Watches for the first paint of a top-level window.
class FirstPaint : public QObject {
 public:
  bool painted = false;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return false;
  }
};

template <typename Window>
void startUpToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    FirstPaint watcher;
    {
      Window window;
      window.installEventFilter(&watcher);
      window.resize(530, 600);
      window.show();
      // The event that delivers the first paint returns once the whole
      // window has been painted and flushed.
      while (!watcher.painted) QCoreApplication::processEvents();
      state.PauseTiming();
    }
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}

void BM_StartUpBareWindow(benchmark::State& state) { startUpToFirstFrame<QWidget>(state); }
void BM_StartUpCalculator(benchmark::State& state) {
  startUpToFirstFrame<cet::ui::MainWindow>(state);
}
BENCHMARK(BM_StartUpBareWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartUpCalculator)->Unit(benchmark::kMicrosecond);

// Another paper shown in place: the new table's controls built, wired and
// brought to full marks, the old ones set aside. The repaint that follows,
// and deleting the old table, happen afterwards in the event loop and are
// not counted.
void BM_SwitchPaper(benchmark::State& state) {
  cet::ui::MainWindow window;
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) state.SkipWithError("the window did not show");
  const auto papers = cet::allPapers();
  std::size_t next = 1;
  for (auto _ : state) {
    window.setPaper(*papers[next]);
    state.PauseTiming();
    next = (next + 1) % papers.size();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SwitchPaper)->Unit(benchmark::kMicrosecond);

#if CET_HAVE_POSIX_SPAWN
// Whole processes: program start, QApplication, the window, its first frame.
// The bare window and the calculator take turns, so that drift in the
// machine's speed touches both alike; the figures are medians.
std::string g_probe;

// Milliseconds from spawning the probe to its first frame, or a negative number.
double runProbe(const char* which, const char* paper = nullptr) {
  int output[2];
  if (pipe(output) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  const char* argv[] = {g_probe.c_str(), which, paper, nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned =
      posix_spawn(&child, g_probe.c_str(), &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(output[1]);
  char reported[32] = {};
  const ssize_t length = spawned == 0 ? read(output[0], reported, sizeof reported - 1) : -1;
  close(output[0]);
  int status = 0;
  if (spawned == 0) waitpid(child, &status, 0);
  if (length <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  const std::chrono::steady_clock::time_point firstFrame{
      std::chrono::nanoseconds(std::strtoll(reported, nullptr, 10))};
  return std::chrono::duration<double, std::milli>(firstFrame - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BM_ProcessStartUp(benchmark::State& state) {
  struct Probe {
    const char* name;
    const char* which;
    const char* paper;
    std::vector<double> times;
  };
  std::array<Probe, 4> probes{{{"bare_ms", "bare", nullptr, {}},
                               {"label_ms", "label", nullptr, {}},
                               {"calculator_ms", "calculator", nullptr, {}},
                               {"cet6_2016_ms", "calculator", "cet6", {}}}};
  std::size_t first = 0;
  for (auto _ : state) {
    // Each probe takes each place in the round in turn: the last of a round
    // of spawns was seen to run slower, whichever it was.
    for (std::size_t i = 0; i < probes.size(); ++i) {
      Probe& probe = probes[(first + i) % probes.size()];
      probe.times.push_back(runProbe(probe.which, probe.paper));
      if (probe.times.back() < 0) {
        state.SkipWithError("the probe failed");
        return;
      }
    }
    first = (first + 1) % probes.size();
  }
  for (const Probe& probe : probes) state.counters[probe.name] = median(probe.times);
  state.counters["ratio_to_label"] = median(probes[2].times) / median(probes[1].times);
}
BENCHMARK(BM_ProcessStartUp)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
#endif

// Colours only for a terminal.
bool StdoutIsTerminal() {
#if __has_include(<unistd.h>)
  return isatty(STDOUT_FILENO) != 0;
#else
  return false;
#endif
}

// Prints the start-up ratio after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(StdoutIsTerminal() ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    PrintRatio("Window only, in a running application", "BM_StartUpCalculator",
               "BM_StartUpBareWindow");
  }

 private:
  void PrintRatio(const char* what, const std::string& calculator, const std::string& bare) {
    if (times_[bare] > 0 && times_[calculator] > 0) {
      std::printf("%s: calculator / bare window = %.2f\n", what, times_[calculator] / times_[bare]);
    }
  }

  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
#if CET_HAVE_POSIX_SPAWN
  g_probe =
      (QCoreApplication::applicationDirPath() + QStringLiteral("/first_frame_probe")).toStdString();
#endif
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
