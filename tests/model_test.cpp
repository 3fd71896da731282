// Seeded random sequences of user events on the real window of every paper,
// each checked against a model of what the calculator must show, written apart
// from the program. A failure prints its seed and the shortest event sequence
// found that still fails.
//
// CET_MODEL_EVENTS sets the events per seed (the long run sets hundreds of
// thousands); CET_MODEL_SEED runs one seed only, on every paper;
// CET_MODEL_SHRINK_SECONDS bounds the search for a shorter failing sequence
// (20 s unless set).
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <algorithm>
#include <chrono>
#include <optional>
#include <sstream>

#include "calc/papers.h"
#include "tests/model_events.h"
#include "tests/reference_scoring.h"
#include "tests/wheel_event.h"
#include "tests/window_fixture.h"
#include "tests/window_model.h"
#include "ui/control_names.h"

namespace cet::testing::model {
namespace {

// Delete as X11 sends it, with the text "\x7f".
void SendDelete(QWidget* widget) {
  QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier);
}

class Harness {
 public:
  // The window opens on `openedFirst`, when given, and is then switched to the
  // paper under test, as the context menu does.
  Harness(const ModelPaper& paper, const Paper* openedFirst)
      : paper_(paper), window_(openedFirst ? *openedFirst : paper.open()), model_(paper) {
    window_.show();
    // Undo and redo are the window's shortcuts, which work in the active window.
    window_.activateWindow();
    if (!QTest::qWaitForWindowActive(&window_)) problems_ += "the window never became active; ";
    if (openedFirst) {
      window_.setPaper(paper.open());
      history_.switched();
      // The first paper's controls leave at the next deferred deletion.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    int rowsIn[4] = {};
    for (int row = 0; row < paper.rowCount(); ++row) {
      const QString id = QString::fromLatin1(paper.row(row).id);
      boxes_ << find<QLineEdit>(ui::name::countBox(id));
      // Today's papers take a typed wrong count in a box where the original
      // shows a label.
      auto* wrongBox = window_.findChild<QLineEdit*>(ui::name::wrongCountBox(id));
      labels_ << (wrongBox ? static_cast<QWidget*>(wrongBox)
                           : find<QLabel>(ui::name::wrongCount(id)));
      spinners_ << find<ui::Spinner>(ui::name::spinner(id));
      ++rowsIn[paper.row(row).section()];
    }
    for (int section = 0; section < 4; ++section) {
      const QString after = QStringLiteral("%1_%2").arg(section + 1).arg(rowsIn[section] + 1);
      if (window_.findChild<QLineEdit*>(ui::name::countBox(after))) {
        problems_ += "a row " + after.toStdString() + " the paper does not have; ";
      }
      sections_[section] = find<QLabel>(ui::name::sectionScore(static_cast<std::size_t>(section)));
    }
    total_ = find<QLabel>(QString::fromLatin1(ui::name::kTotal));
    restore_ = find<QWidget>(QString::fromLatin1(ui::name::kRestore));
    if (paper.hasTaskBox()) {
      task_ = find<QComboBox>(QString::fromLatin1(ui::name::kTaskBox));
      overlay_ = find<QWidget>(QString::fromLatin1(ui::name::kTaskOverlay));
    } else if (window_.findChild<QComboBox*>(QString::fromLatin1(ui::name::kTaskBox)) ||
               window_.findChild<QWidget*>(QString::fromLatin1(ui::name::kTaskOverlay))) {
      problems_ += "a task box on a paper without one; ";
    }
  }

  // What the window shows before any event, checked as after one.
  std::string check() { return problems_.empty() ? compare() : problems_; }

  // Runs the event; returns what went wrong, or an empty string.
  std::string apply(const Event& e) {
    if (!problems_.empty()) return problems_;
    const ModelHistory::Shown before = ModelHistory::of(model_);
    using Kind = ModelHistory::Kind;
    switch (e.kind) {
      case Event::Kind::Type:
      case Event::Kind::Backspace:
      case Event::Kind::Delete:
      case Event::Kind::SelectAllType:
      case Event::Kind::Paste:
      case Event::Kind::Shortcut:
        if (std::string failure = edit(e); !failure.empty()) return failure;
        break;
      case Event::Kind::Up:
      case Event::Kind::Down:
        step(e);
        break;
      case Event::Kind::Pick:
        pick(e.text);
        break;
      case Event::Kind::TypeTask:
        typeTask(e.text);
        break;
      case Event::Kind::Restore:
        QTest::mouseClick(restore_, Qt::LeftButton);
        model_.restore();
        break;
    }
    if (e.kind == Event::Kind::Up || e.kind == Event::Kind::Down) {
      history_.record(Kind::Step, e.row, before, ModelHistory::of(model_));
    } else if (e.kind == Event::Kind::Restore) {
      history_.record(Kind::Restore, -1, before, ModelHistory::of(model_));
    } else if (e.isEdit() && !isUndoOrRedo(e)) {
      // A paste is a step of its own, apart from the typing around it.
      if (e.kind == Event::Kind::Paste) history_.endTyping();
      history_.record(Kind::Edit, e.row, before, ModelHistory::of(model_));
      if (e.kind == Event::Kind::Paste) history_.endTyping();
    }
    return compare();
  }

 private:
  void step(const Event& e) {
    const bool up = e.kind == Event::Kind::Up;
    ui::Spinner* spinner = spinners_[e.row];
    switch (e.route) {
      case Event::Route::ArrowClick:
        QTest::mouseClick(up ? spinner->upButton() : spinner->downButton(), Qt::LeftButton);
        break;
      case Event::Route::SpinnerKey:
        QTest::keyClick(spinner, up ? Qt::Key_Up : Qt::Key_Down);
        break;
      case Event::Route::BoxKey:
        QTest::keyClick(boxes_[e.row], up ? Qt::Key_Up : Qt::Key_Down);
        break;
      case Event::Route::BoxWheel:  // a notch in two halves
        SendWheel(boxes_[e.row], up ? 60 : -60);
        SendWheel(boxes_[e.row], up ? 60 : -60);
        break;
      case Event::Route::SpinnerWheel:  // over either arrow
        SendWheel(e.caret % 2 == 0 ? spinner->upButton() : spinner->downButton(), up ? 120 : -120);
        break;
    }
    model_.step(e.row, up ? +1 : -1);
  }

  std::string edit(const Event& e) {
    QLineEdit* box = boxes_[e.row];
    const QString before = box->text();
    const int caret = e.caret % static_cast<int>(before.size() + 1);
    box->setCursorPosition(caret);
    if (e.kind == Event::Kind::SelectAllType ||
        ((e.kind == Event::Kind::Paste || e.kind == Event::Kind::Shortcut) && e.selectAll)) {
      box->selectAll();
    }

    // The window's handler sees each change first, so a nested change made by
    // it reaches this list before the edit's own: the edit's text comes last.
    QStringList changes;
    auto spy = QObject::connect(box, &QLineEdit::textChanged, box,
                                [&](const QString& text) { changes << text; });
    QString expected = before;  // the text the edit itself should leave
    bool predictable = true;
    switch (e.kind) {
      case Event::Kind::Type:
      case Event::Kind::SelectAllType: {
        const bool passes = e.text.at(0).isDigit() && e.text.at(0).unicode() <= '9';
        if (passes) {
          expected = e.kind == Event::Kind::Type ? QString(before).insert(caret, e.text) : e.text;
          // A count the row does not hold, typed on a paper that refuses it.
          if (paper_.refusesPastMaximum && model_.hasRule(e.row) &&
              expected.toInt() > model_.maximum(e.row)) {
            expected = before;
          }
        }
        typeText(box, e.text);
        break;
      }
      case Event::Kind::Backspace:
        if (caret > 0) expected.remove(caret - 1, 1);
        QTest::keyClick(box, Qt::Key_Backspace);
        break;
      case Event::Kind::Delete:
        expected.remove(caret, 1);
        SendDelete(box);
        break;
      case Event::Kind::Paste:
        predictable = false;
        QApplication::clipboard()->setText(e.text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
      default: {
        predictable = false;
        const char16_t key = e.text.at(0).unicode();
        if (isUndoOrRedo(e)) {
          if (key == u'Z' && history_.nextUndoIsTheSwitch()) {
            QObject::disconnect(spy);
            return {};
          }
          // The window's history: the whole sheet, whichever box has the keys.
          QTest::keyClick(box, key == u'Z' ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
          QObject::disconnect(spy);
          const auto shown = key == u'Z' ? history_.undo() : history_.redo();
          if (shown) ModelHistory::put(*shown, model_);
          return {};
        }
        if (key == u'W') {
          QTest::keyClick(box, Qt::Key_Backspace, Qt::ControlModifier);
        } else {
          QTest::keyClick(box,
                          key == u'Z'   ? Qt::Key_Z
                          : key == u'Y' ? Qt::Key_Y
                                        : Qt::Key_X,
                          Qt::ControlModifier);
        }
      }
    }
    QObject::disconnect(spy);

    if (changes.isEmpty()) {
      if (predictable && expected != before) return "the edit did not change the box";
    } else {
      if (predictable && changes.last() != expected) {
        return "the edit left \"" + changes.last().toStdString() + "\", expected \"" +
               expected.toStdString() + "\"";
      }
      model_.changed(e.row, changes.last());
      if (model_.hasRule(e.row) && box->cursorPosition() != box->text().size()) {
        return "the caret is not at the end";
      }
    }
    return {};
  }

  static bool isUndoOrRedo(const Event& e) {
    return e.kind == Event::Kind::Shortcut && (e.text == u"Z" || e.text == u"Y");
  }

  void pick(const QString& task) {
    // The list takes the focus, which ends the typing; picking sets the task's
    // text, then resets its row.
    history_.endTyping();
    ModelHistory::Shown before = ModelHistory::of(model_);
    model_.task = task;
    history_.record(ModelHistory::Kind::TaskEdit, -1, before, ModelHistory::of(model_));
    before = ModelHistory::of(model_);
    const int index = task_->findText(task);
    task_->showPopup();
    QAbstractItemView* list = task_->view();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(index, 0)).center());
    model_.pick(task);
    history_.record(ModelHistory::Kind::TaskPick, -1, before, ModelHistory::of(model_));
  }

  // Each key is an edit of the task's text: the history sees each one.
  void typeTask(const QString& text) {
    QLineEdit* field = task_->lineEdit();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    setModelTask(QString());
    for (qsizetype typed = 1; typed <= text.size(); ++typed) {
      typeText(field, text.mid(typed - 1, 1));
      setModelTask(text.left(typed));
    }
    QTest::keyClick(field, Qt::Key_Return);
  }
  void setModelTask(const QString& task) {
    const ModelHistory::Shown before = ModelHistory::of(model_);
    model_.task = task;
    history_.record(ModelHistory::Kind::TaskEdit, -1, before, ModelHistory::of(model_));
  }

  std::string compare() {
    std::ostringstream out;
    auto expect = [&](const char* what, const QString& shown, const QString& modelled) {
      if (shown != modelled) {
        out << what << " shows \"" << shown.toStdString() << "\", expected \""
            << modelled.toStdString() << "\"; ";
      }
    };
    for (int row = 0; row < paper_.rowCount(); ++row) {
      const std::string id = paper_.row(row).id;
      expect(id.c_str(), boxes_[row]->text(), model_.boxes[row]);
      expect(("label " + id).c_str(), shownText(*labels_[row]), model_.labels[row]);
    }
    for (int section = 0; section < 4; ++section) {
      expect(qPrintable(QStringLiteral("section %1").arg(section + 1)), sections_[section]->text(),
             model_.sections[section]);
    }
    expect("total", total_->text(), model_.total);
    if (task_) {
      expect("task box", task_->currentText(), model_.task);
      if (overlay_->isVisible() != model_.overlay) out << "overlay visibility; ";
    }

    // The total always agrees with the shown sections.
    std::vector<std::string> shown;
    for (QLabel* section : sections_) shown.push_back(section->text().toStdString());
    const auto total = reference::Total(shown);
    expect("total against shown sections", total_->text(),
           total ? QString::fromStdString(*total) : kNoScore);
    return out.str();
  }

  // The control of this name; a missing one is recorded as a problem.
  template <typename Widget>
  Widget* find(const QString& name) {
    auto* widget = window_.findChild<Widget*>(name);
    if (!widget) problems_ += "no control " + name.toStdString() + "; ";
    return widget;
  }

  const ModelPaper& paper_;
  ui::MainWindow window_;
  Model model_;
  ModelHistory history_;
  std::string problems_;  // controls missing or out of place
  QList<QLineEdit*> boxes_;
  QList<QWidget*> labels_;  // the wrong counts: labels, or boxes
  QList<ui::Spinner*> spinners_;
  QLabel* sections_[4] = {};
  QLabel* total_ = nullptr;
  QWidget* restore_ = nullptr;
  QComboBox* task_ = nullptr;  // only on a paper with a task box
  QWidget* overlay_ = nullptr;
};

// How a run's window is opened: on its paper, or on another one first and
// then switched to it.
struct Opening {
  const ModelPaper& paper;
  const Paper* openedFirst;
};

// Replays events on a fresh window; the index of the first failing one and
// its message, or -1.
std::pair<int, std::string> Replay(const Opening& opening, const std::vector<Event>& events) {
  Harness harness(opening.paper, opening.openedFirst);
  for (std::size_t i = 0; i < events.size(); ++i) {
    std::string failure = harness.apply(events[i]);
    if (!failure.empty()) return {static_cast<int>(i), failure};
  }
  return {-1, {}};
}

// A shorter sequence that still fails, and whether shrinking ran to its end
// (no single event can then be dropped) or stopped at its time limit.
struct Shrunk {
  std::vector<Event> events;
  bool finished = false;
};

// Drops runs of events while the sequence still fails, cutting it after its
// first failure each time: halves first, then quarters, and so on down to
// single events. Replaying a long sequence takes seconds, so it stops once
// `seconds` have passed and returns the shortest sequence found by then.
Shrunk Shrink(const Opening& opening, std::vector<Event> events, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  for (std::size_t run = std::max<std::size_t>(events.size() / 2, 1);; run = (run + 1) / 2) {
    for (std::size_t start = 0; start < events.size();) {
      if (std::chrono::steady_clock::now() > deadline) return {std::move(events), false};
      std::vector<Event> shorter = events;
      const auto first = shorter.begin() + static_cast<std::ptrdiff_t>(start);
      shorter.erase(first,
                    first + static_cast<std::ptrdiff_t>(std::min(run, events.size() - start)));
      const int failedAt = Replay(opening, shorter).first;
      if (failedAt >= 0) {
        shorter.resize(static_cast<std::size_t>(failedAt) + 1);
        events = std::move(shorter);
      } else {
        start += run;
      }
    }
    if (run == 1) return {std::move(events), true};
  }
}

int EnvironmentNumber(const char* name, int fallback) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok ? value : fallback;
}

class ModelBased : public ::testing::TestWithParam<ModelPaper> {};

TEST_P(ModelBased, RandomEventSequencesKeepTheWindowConsistent) {
  const ModelPaper& paper = GetParam();
  // The table as written: each section's rows fill its raw maximum, under either task.
  for (int section = 0; section < 4; ++section) {
    double raw = 0, clozeRaw = 0;
    for (const ModelRow& row : paper.rows) {
      if (row.section() != section) continue;
      raw += row.form.maximum * row.form.weight;
      const Form cloze = row.cloze.value_or(row.form);
      clozeRaw += cloze.maximum * cloze.weight;
    }
    ASSERT_EQ(raw, kRawMaxima[section]) << "section " << section + 1;
    ASSERT_EQ(clozeRaw, kRawMaxima[section]) << "section " << section + 1 << " under cloze";
  }

  const int eventsPerSeed = EnvironmentNumber("CET_MODEL_EVENTS", 750);
  const int shrinkSeconds = EnvironmentNumber("CET_MODEL_SHRINK_SECONDS", 20);
  std::vector<unsigned> seeds = {1, 2, 3, 4};
  if (const int seed = EnvironmentNumber("CET_MODEL_SEED", -1); seed >= 0) {
    seeds = {static_cast<unsigned>(seed)};
  }
  for (unsigned seed : seeds) {
    // Even seeds reach the paper by switching from another one.
    const Paper& other = &paper.open() == &cet6Paper2006() ? cet4Paper2016() : cet6Paper2006();
    const Opening opening{paper, seed % 2 == 0 ? &other : nullptr};
    const std::string how = opening.openedFirst ? " (switched to from another paper)" : "";
    EventSource source(paper, seed);
    Harness harness(paper, opening.openedFirst);
    if (const std::string failure = harness.check(); !failure.empty()) {
      FAIL() << "seed " << seed << how << ", as opened: " << failure;
    }
    std::vector<Event> events;
    for (int i = 0; i < eventsPerSeed; ++i) {
      events.push_back(source.next());
      const std::string failure = harness.apply(events.back());
      if (failure.empty()) continue;
      std::ostringstream report;
      report << "seed " << seed << how << ", event " << i << ": " << failure;
      const Shrunk shortest = Shrink(opening, events, shrinkSeconds);
      report << (shortest.finished ? "\nshortest failing sequence:"
                                   : "\nshortest failing sequence found before the time limit:");
      for (const Event& e : shortest.events) report << "\n  " << Describe(paper, e);
      report << "\n  -> " << Replay(opening, shortest.events).second;
      FAIL() << report.str();
    }
  }
}

// An empty prefix keeps the names under ModelBased.*: ModelBased.Random…/Band4Since2016.
INSTANTIATE_TEST_SUITE_P(, ModelBased, ::testing::ValuesIn(kModelPapers),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace cet::testing::model
