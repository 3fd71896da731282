// Seeded random sequences of user events on the real window, each checked
// against a model of what the calculator must show, written apart from the
// program. A failure prints its seed and the shortest event sequence found
// that still fails.
//
// CET6_MODEL_EVENTS sets the events per seed (the long run sets hundreds of
// thousands); CET6_MODEL_SEED runs one seed only; CET6_MODEL_SHRINK_SECONDS
// bounds the search for a shorter failing sequence (20 s unless set).
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <algorithm>
#include <chrono>
#include <random>
#include <sstream>

#include "tests/reference_scoring.h"
#include "tests/wheel_event.h"
#include "tests/window_fixture.h"

namespace cet6::testing {
namespace {

// ---- The model ------------------------------------------------------------

const QString kErrorCorrection = QStringLiteral("短文改错");
const QString kCloze = QStringLiteral("完形填空");
const QString kNoScore = QStringLiteral("—");
const QString kSelfEstimated = QStringLiteral("(自估分)");

struct ModelRow {
  const char* id;
  int section;
  int maximum, clozeMaximum;  // the latter differs for row 3_1 only
  double weight, clozeWeight;
};
const ModelRow kModelRows[11] = {
    {"1_1", 0, 8, 8, 1, 1},     {"1_2", 0, 7, 7, 1, 1},       {"1_3", 0, 10, 10, 1, 1},
    {"1_4", 0, 8, 8, 0.5, 0.5}, {"1_5", 0, 3, 3, 2, 2},       {"2_1", 1, 10, 10, 1, 1},
    {"2_2", 1, 5, 5, 2, 2},     {"2_3", 1, 10, 10, 1.5, 1.5}, {"3_1", 2, 10, 20, 1, 0.5},
    {"3_2", 2, 5, 5, 1, 1},     {"4_1", 3, 15, 15, 1, 1},
};
constexpr int kTaskRow = 8, kWritingRow = 10;
const char* const kFullSectionTexts[4] = {"248.5", "248.5", "106.5", "106.5"};

// How a count box's text reads as a number: blanks around it ignored,
// full-width digits and signs as ASCII, the leading signed digits, saturating
// at the 16-bit bounds, 0 when there are none.
int LenientCount(const QString& text) {
  QString folded;
  for (QChar c : text) {
    const char16_t u = c.unicode();
    folded += (u >= u'０' && u <= u'９') || u == u'＋' || u == u'－' ? QChar(u - 0xFEE0) : c;
  }
  folded = folded.trimmed();
  while (folded.startsWith(QChar(0x3000))) folded.remove(0, 1);
  int sign = 1;
  if (folded.startsWith('-') || folded.startsWith('+')) {
    sign = folded.startsWith('-') ? -1 : 1;
    folded.remove(0, 1);
  }
  long long value = 0;
  for (QChar c : folded) {
    if (!c.isDigit() || c.unicode() > '9') break;
    value = std::min(value * 10 + c.digitValue(), 40000LL);
  }
  return static_cast<int>(std::clamp(sign * value, -32768LL, 32767LL));
}

struct Model {
  QString task = kErrorCorrection;
  QString boxes[11] = {"8", "7", "10", "8", "3", "10", "5", "10", "10", "5", "15"};
  QString labels[11] = {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", kSelfEstimated};
  QString sections[4] = {"248.5", "248.5", "106.5", "106.5"};
  QString total = "710";
  bool overlay = false;

  bool hasTask() const { return task == kErrorCorrection || task == kCloze; }
  bool hasRule(int row) const { return row != kTaskRow || hasTask(); }
  int maximum(int row) const {
    return task == kCloze ? kModelRows[row].clozeMaximum : kModelRows[row].maximum;
  }
  double weight(int row) const {
    return task == kCloze ? kModelRows[row].clozeWeight : kModelRows[row].weight;
  }

  void showCount(int row, int count) {
    const int clamped = std::clamp(count, 0, maximum(row));
    boxes[row] = QString::number(clamped);
    labels[row] = row == kWritingRow ? kSelfEstimated : QString::number(maximum(row) - clamped);
  }

  void rescore(int section) {
    double raw = 0;
    bool valid = true;
    if (section != 2 || hasTask()) {
      for (int row = 0; row < 11; ++row) {
        if (kModelRows[row].section != section) continue;
        bool isNumber = false;
        const int count = boxes[row].toInt(&isNumber);
        const bool plain = isNumber && QString::number(count) == boxes[row];
        if (!plain || count < 0 || count > maximum(row)) valid = false;
        raw += weight(row) * count;
      }
    }
    sections[section] = valid ? QString::fromStdString(reference::OneDecimal(
                                    reference::Score(reference::SectionConstants(section), raw)))
                              : kNoScore;
    retotal();
  }

  void retotal() {
    std::vector<std::string> texts;
    for (const QString& text : sections) texts.push_back(text.toStdString());
    const auto sum = reference::Total(texts);
    total = sum ? QString::fromStdString(*sum) : kNoScore;
  }

  // The box's text became `raw` through an edit.
  void changed(int row, const QString& raw) {
    if (hasRule(row)) {
      showCount(row, raw.isEmpty() ? 0 : LenientCount(raw));
    } else {
      boxes[row] = raw;
    }
    rescore(kModelRows[row].section);
  }

  void step(int row, int by) {
    if (hasRule(row)) {
      const int count = LenientCount(boxes[row]);
      showCount(row, by > 0 ? std::min(count + 1, maximum(row)) : std::max(count - 1, 0));
    }
    rescore(kModelRows[row].section);
  }

  void pick(const QString& picked) {
    task = picked;
    overlay = picked == kCloze;
    showCount(kTaskRow, maximum(kTaskRow));
    rescore(2);
  }

  void restore() {
    for (int section = 0; section < 4; ++section) {
      sections[section] = kFullSectionTexts[section];
      bool anyChanged = false;
      for (int row = 0; row < 11; ++row) {
        if (kModelRows[row].section != section) continue;
        labels[row] = row == kWritingRow ? kSelfEstimated : QStringLiteral("0");
        if (!hasRule(row)) continue;
        const QString full = QString::number(maximum(row));
        anyChanged = anyChanged || boxes[row] != full;
        boxes[row] = full;
      }
      if (anyChanged) rescore(section);
    }
    retotal();
  }
};

// ---- Events -----------------------------------------------------------------

struct Event {
  enum class Kind {
    Type,
    Backspace,
    Delete,
    SelectAllType,
    Paste,
    Shortcut,  // undo, redo, cut or delete-word: whatever text they leave
    Up,
    Down,
    Pick,
    TypeTask,
    Restore
  };
  // The ways to step a row, all through the spinner's handlers.
  enum class Route { ArrowClick, SpinnerKey, BoxKey, BoxWheel, SpinnerWheel };
  Kind kind = Kind::Type;
  int row = 0;
  int caret = 0;  // taken modulo the text's length + 1
  bool selectAll = false;
  Route route = Route::ArrowClick;
  QString text;

  bool onRow() const { return kind <= Kind::Down; }
  bool isEdit() const { return kind <= Kind::Shortcut; }
};

// Every kind is named: the compiler warns of a kind left out of the switch.
const char* KindName(Event::Kind kind) {
  switch (kind) {
    case Event::Kind::Type:
      return "type";
    case Event::Kind::Backspace:
      return "backspace";
    case Event::Kind::Delete:
      return "delete";
    case Event::Kind::SelectAllType:
      return "select-all+type";
    case Event::Kind::Paste:
      return "paste";
    case Event::Kind::Shortcut:
      return "shortcut";
    case Event::Kind::Up:
      return "up";
    case Event::Kind::Down:
      return "down";
    case Event::Kind::Pick:
      return "pick";
    case Event::Kind::TypeTask:
      return "type-task";
    case Event::Kind::Restore:
      return "restore";
  }
  return "?";
}

const char* RouteName(Event::Route route) {
  switch (route) {
    case Event::Route::ArrowClick:
      return "by arrow click";
    case Event::Route::SpinnerKey:
      return "by key on the spinner";
    case Event::Route::BoxKey:
      return "by key in the box";
    case Event::Route::BoxWheel:
      return "by wheel over the box";
    case Event::Route::SpinnerWheel:
      return "by wheel over the spinner";
  }
  return "?";
}

std::string Describe(const Event& e) {
  std::ostringstream out;
  out << KindName(e.kind);
  if (e.kind == Event::Kind::Shortcut) {
    out << " Ctrl+" << (e.text == "W" ? "Backspace" : e.text.toStdString());
  } else if (!e.text.isNull()) {
    out << " \"" << e.text.left(40).toStdString() << "\"";
  }
  if (e.onRow()) out << " row " << kModelRows[e.row].id;
  if (e.isEdit()) out << " caret " << e.caret << (e.selectAll ? " all" : "");
  if (e.kind == Event::Kind::Up || e.kind == Event::Kind::Down) out << " " << RouteName(e.route);
  return out.str();
}

class EventSource {
 public:
  explicit EventSource(unsigned seed) : random_(seed) {}

  Event next() {
    Event e;
    const int roll = below(100);
    using Kind = Event::Kind;
    e.kind = roll < 28   ? Kind::Type
             : roll < 38 ? Kind::Backspace
             : roll < 44 ? Kind::Delete
             : roll < 53 ? Kind::SelectAllType
             : roll < 60 ? Kind::Paste
             : roll < 64 ? Kind::Shortcut
             : roll < 74 ? Kind::Up
             : roll < 85 ? Kind::Down
             : roll < 91 ? Kind::Pick
             : roll < 96 ? Kind::TypeTask
                         : Kind::Restore;
    // Half the row events land on the integrated section, where the task matters.
    e.row = below(2) == 0 ? 8 + below(2) : below(11);
    e.caret = below(6);
    e.selectAll = below(2) == 0;
    e.route = static_cast<Event::Route>(below(5));
    switch (e.kind) {
      case Kind::Type:
      case Kind::SelectAllType:
        e.text = typedCharacter();
        break;
      case Kind::Paste:
        e.text = pastedText();
        break;
      case Kind::Shortcut:
        e.text = QString(QChar(u"ZYXW"[below(4)]));
        break;
      case Kind::Pick:
        e.text = below(2) == 0 ? kErrorCorrection : kCloze;
        break;
      case Kind::TypeTask:
        e.text = taskText();
        break;
      default:
        break;
    }
    return e;
  }

 private:
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  QString typedCharacter() {
    static const QString kOthers = QStringLiteral("a-. +１五\r\x1b/:");
    if (below(3) != 0) return QString(QChar('0' + below(10)));
    return QString(kOthers.at(below(static_cast<int>(kOthers.size()))));
  }

  QString pastedText() {
    switch (below(12)) {
      case 0:
        return QString::number(below(80001) - 40000);
      case 1:
        return QString::number(below(25));
      case 2:
        return QStringLiteral("99999999999999999999");
      case 3:
        return QStringLiteral("-99999999999");
      case 4:
        return QStringLiteral("%1.%2").arg(below(30)).arg(below(10));
      case 5:
        return QStringLiteral("１%1").arg(QChar(u'０' + below(10)));
      case 6:
        return QString();
      case 7:
        return QStringLiteral("  %1 ").arg(below(30));
      case 8:
        return QStringLiteral("abc");
      case 9:
        return QStringLiteral("－３");
      case 10:
        return QStringLiteral("+%1").arg(below(30));
      default:
        return QStringLiteral("1e3");
    }
  }

  QString taskText() {
    static const QStringList kTexts = {kErrorCorrection, kCloze,      QString(""), "完形",
                                       "短文改错 ",      "完形填空x", "综合"};
    return kTexts.at(below(static_cast<int>(kTexts.size())));
  }

  std::mt19937 random_;
};

// ---- Running events on the window and the model ------------------------------

// Delete as X11 sends it, with the text "\x7f".
void SendDelete(QWidget* widget) {
  QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier);
}

class Harness {
 public:
  Harness() {
    window_.show();
    for (int row = 0; row < 11; ++row) {
      boxes_[row] = window_.findChild<QLineEdit*>(QStringLiteral("txt") + kModelRows[row].id);
      labels_[row] = window_.findChild<QLabel*>(QStringLiteral("lbl") + kModelRows[row].id);
      spinners_[row] = window_.findChild<ui::Spinner*>(QStringLiteral("ud") + kModelRows[row].id);
    }
    for (int section = 0; section < 4; ++section) {
      sections_[section] = window_.findChild<QLabel*>(QStringLiteral("lbl%1").arg(section + 1));
    }
    total_ = window_.findChild<QLabel*>(QStringLiteral("lblScore"));
    task_ = window_.findChild<QComboBox*>(QStringLiteral("cmb"));
    overlay_ = window_.findChild<QWidget*>(QStringLiteral("imgBD"));
  }

  // Runs the event; returns what went wrong, or an empty string.
  std::string apply(const Event& e) {
    switch (e.kind) {
      case Event::Kind::Type:
      case Event::Kind::Backspace:
      case Event::Kind::Delete:
      case Event::Kind::SelectAllType:
      case Event::Kind::Paste:
      case Event::Kind::Shortcut:
        return edit(e);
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
        QTest::mouseClick(window_.findChild<QWidget*>(QStringLiteral("Image1")), Qt::LeftButton);
        model_.restore();
        break;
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

  void pick(const QString& task) {
    const int index = task_->findText(task);
    task_->showPopup();
    QAbstractItemView* list = task_->view();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(index, 0)).center());
    model_.pick(task);
  }

  void typeTask(const QString& text) {
    QLineEdit* field = task_->lineEdit();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    typeText(field, text);
    QTest::keyClick(field, Qt::Key_Return);
    model_.task = text;
  }

  std::string compare() {
    std::ostringstream out;
    auto expect = [&](const char* what, const QString& shown, const QString& modelled) {
      if (shown != modelled) {
        out << what << " shows \"" << shown.toStdString() << "\", expected \""
            << modelled.toStdString() << "\"; ";
      }
    };
    for (int row = 0; row < 11; ++row) {
      expect(kModelRows[row].id, boxes_[row]->text(), model_.boxes[row]);
      expect(qPrintable(QStringLiteral("label ") + kModelRows[row].id), labels_[row]->text(),
             model_.labels[row]);
    }
    for (int section = 0; section < 4; ++section) {
      expect(qPrintable(QStringLiteral("section %1").arg(section + 1)), sections_[section]->text(),
             model_.sections[section]);
    }
    expect("total", total_->text(), model_.total);
    expect("task box", task_->currentText(), model_.task);
    if (overlay_->isVisible() != model_.overlay) out << "overlay visibility; ";

    // The total always agrees with the shown sections.
    std::vector<std::string> shown;
    for (QLabel* section : sections_) shown.push_back(section->text().toStdString());
    const auto total = reference::Total(shown);
    expect("total against shown sections", total_->text(),
           total ? QString::fromStdString(*total) : kNoScore);
    return out.str();
  }

  ui::MainWindow window_;
  Model model_;
  QLineEdit* boxes_[11];
  QLabel* labels_[11];
  ui::Spinner* spinners_[11];
  QLabel* sections_[4];
  QLabel* total_;
  QComboBox* task_;
  QWidget* overlay_;
};

// Replays events on a fresh window; the index of the first failing one and
// its message, or -1.
std::pair<int, std::string> Replay(const std::vector<Event>& events) {
  Harness harness;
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
Shrunk Shrink(std::vector<Event> events, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  for (std::size_t run = std::max<std::size_t>(events.size() / 2, 1);; run = (run + 1) / 2) {
    for (std::size_t start = 0; start < events.size();) {
      if (std::chrono::steady_clock::now() > deadline) return {std::move(events), false};
      std::vector<Event> shorter = events;
      const auto first = shorter.begin() + static_cast<std::ptrdiff_t>(start);
      shorter.erase(first,
                    first + static_cast<std::ptrdiff_t>(std::min(run, events.size() - start)));
      const int failedAt = Replay(shorter).first;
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

TEST(ModelBased, RandomEventSequencesKeepTheWindowConsistent) {
  const int eventsPerSeed = EnvironmentNumber("CET6_MODEL_EVENTS", 1500);
  const int shrinkSeconds = EnvironmentNumber("CET6_MODEL_SHRINK_SECONDS", 20);
  std::vector<unsigned> seeds = {1, 2, 3, 4};
  if (const int seed = EnvironmentNumber("CET6_MODEL_SEED", -1); seed >= 0) {
    seeds = {static_cast<unsigned>(seed)};
  }
  for (unsigned seed : seeds) {
    EventSource source(seed);
    Harness harness;
    std::vector<Event> events;
    for (int i = 0; i < eventsPerSeed; ++i) {
      events.push_back(source.next());
      const std::string failure = harness.apply(events.back());
      if (failure.empty()) continue;
      std::ostringstream report;
      report << "seed " << seed << ", event " << i << ": " << failure;
      const Shrunk shortest = Shrink(events, shrinkSeconds);
      report << (shortest.finished ? "\nshortest failing sequence:"
                                   : "\nshortest failing sequence found before the time limit:");
      for (const Event& e : shortest.events) report << "\n  " << Describe(e);
      report << "\n  -> " << Replay(shortest.events).second;
      FAIL() << report.str();
    }
  }
}

}  // namespace
}  // namespace cet6::testing
