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
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <random>
#include <sstream>

#include "calc/papers.h"
#include "tests/reference_scoring.h"
#include "tests/wheel_event.h"
#include "tests/window_fixture.h"
#include "ui/control_names.h"

namespace cet::testing {
namespace {

// ---- The model ------------------------------------------------------------

const QString kErrorCorrection = QStringLiteral("短文改错");
const QString kCloze = QStringLiteral("完形填空");
const QString kNoScore = QStringLiteral("—");
const QString kSelfEstimated = QStringLiteral("(自估分)");

// A row's count limit and the raw points of each item.
struct Form {
  int maximum;
  double weight;
};

struct ModelRow {
  const char* id;  // its section's place and its own place there, both from 1
  Form form;
  std::optional<Form> cloze;  // the task row's form while the task box names 完形填空
  bool selfEstimated;

  int section() const { return id[0] - '1'; }
};

ModelRow Counted(const char* id, int items, double weight) {
  return {id, {items, weight}, std::nullopt, false};
}
// Translation and the essay: the candidate's own estimate, 0 to 15.
ModelRow Estimated(const char* id) { return {id, {15, 1}, std::nullopt, true}; }
ModelRow TaskRow(const char* id, Form errorCorrection, Form cloze) {
  return {id, errorCorrection, cloze, false};
}

// A paper as it is published, written here apart from the program's own
// description of it; `open` only hands the window its paper.
struct ModelPaper {
  const char* name;
  const Paper& (*open)();
  std::vector<ModelRow> rows;
  // Today's papers refuse a typed digit that would take a count past its
  // row's maximum; the 2006 window clamps the count.
  bool refusesPastMaximum = true;

  // The row the task box governs, or -1 on a paper without one.
  int taskRow() const {
    for (std::size_t row = 0; row < rows.size(); ++row) {
      if (rows[row].cloze) return static_cast<int>(row);
    }
    return -1;
  }
  int taskSection() const { return taskRow() < 0 ? -1 : row(taskRow()).section(); }
  bool hasTaskBox() const { return taskRow() >= 0; }
  int rowCount() const { return static_cast<int>(rows.size()); }
  const ModelRow& row(int index) const { return rows[static_cast<std::size_t>(index)]; }
};

void PrintTo(const ModelPaper& paper, std::ostream* os) { *os << paper.name; }

const ModelPaper kModelPapers[] = {
    {"Band6Of2006",
     cet6Paper2006,
     {Counted("1_1", 8, 1), Counted("1_2", 7, 1), Counted("1_3", 10, 1), Counted("1_4", 8, 0.5),
      Counted("1_5", 3, 2), Counted("2_1", 10, 1), Counted("2_2", 5, 2), Counted("2_3", 10, 1.5),
      TaskRow("3_1", {10, 1}, {20, 0.5}), Counted("3_2", 5, 1), Estimated("4_1")},
     false},
    {"Band6Since2016",
     cet6Paper2016,
     {Counted("1_1", 8, 1), Counted("1_2", 7, 1), Counted("1_3", 10, 2), Counted("2_1", 10, 0.5),
      Counted("2_2", 10, 1), Counted("2_3", 10, 2), Estimated("3_1"), Estimated("4_1")}},
    {"Band4Since2016",
     cet4Paper2016,
     {Counted("1_1", 7, 1), Counted("1_2", 8, 1), Counted("1_3", 10, 2), Counted("2_1", 10, 0.5),
      Counted("2_2", 10, 1), Counted("2_3", 10, 2), Estimated("3_1"), Estimated("4_1")}},
};

const char* const kFullSectionTexts[4] = {"248.5", "248.5", "106.5", "106.5"};
const double kRawMaxima[4] = {35, 35, 15, 15};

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

// How a count no rule has normalised (left in the task row while no task is
// named) reads when its section is scored: blanks and tabs around an optional
// sign and ASCII digits, within 16 bits ("07", "+7" and " 7" are 7); nothing
// for any other text.
std::optional<int> WholeCount(const QString& text) {
  static const QRegularExpression kWhole(QStringLiteral("^[ \\t]*([+-]?[0-9]+)[ \\t]*$"));
  const QRegularExpressionMatch match = kWhole.match(text);
  if (!match.hasMatch()) return std::nullopt;
  bool ok = false;
  const qlonglong value = match.captured(1).toLongLong(&ok);
  if (!ok || value < -32768 || value > 32767) return std::nullopt;
  return static_cast<int>(value);
}

struct Model {
  explicit Model(const ModelPaper& p) : paper(p), taskRow(p.taskRow()) {
    if (paper.hasTaskBox()) task = kErrorCorrection;
    for (int row = 0; row < paper.rowCount(); ++row) {
      boxes << QString::number(maximum(row));
      labels << wrongCount(row, maximum(row));
    }
  }

  const ModelPaper& paper;
  const int taskRow;
  QString task;  // the task box's text; none without a task box
  QStringList boxes, labels;
  QString sections[4] = {"248.5", "248.5", "106.5", "106.5"};
  QString total = "710";
  bool overlay = false;

  bool hasTask() const { return task == kErrorCorrection || task == kCloze; }
  bool hasRule(int row) const { return row != taskRow || hasTask(); }
  Form form(int row) const {
    const ModelRow& r = paper.row(row);
    return task == kCloze && r.cloze ? *r.cloze : r.form;
  }
  int maximum(int row) const { return form(row).maximum; }
  int section(int row) const { return paper.row(row).section(); }
  int rowCount() const { return paper.rowCount(); }
  QString wrongCount(int row, int count) const {
    return paper.row(row).selfEstimated ? kSelfEstimated : QString::number(maximum(row) - count);
  }

  void showCount(int row, int count) {
    const int clamped = std::clamp(count, 0, maximum(row));
    boxes[row] = QString::number(clamped);
    labels[row] = wrongCount(row, clamped);
  }

  void rescore(int s) {
    double raw = 0;
    bool valid = true;
    // Without a task named, the task row's section scores as if empty.
    if (s != paper.taskSection() || hasTask()) {
      for (int row = 0; row < rowCount(); ++row) {
        if (section(row) != s) continue;
        const std::optional<int> count = WholeCount(boxes[row]);
        if (!count || *count < 0 || *count > maximum(row)) {
          valid = false;
        } else {
          raw += form(row).weight * *count;
        }
      }
    }
    sections[s] = valid ? QString::fromStdString(reference::OneDecimal(
                              reference::Score(reference::SectionConstants(s), raw)))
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
    rescore(section(row));
  }

  void step(int row, int by) {
    if (hasRule(row)) {
      const int count = LenientCount(boxes[row]);
      showCount(row, by > 0 ? std::min(count + 1, maximum(row)) : std::max(count - 1, 0));
    }
    rescore(section(row));
  }

  void pick(const QString& picked) {
    task = picked;
    overlay = picked == kCloze;
    showCount(taskRow, maximum(taskRow));
    rescore(paper.taskSection());
  }

  void restore() {
    for (int s = 0; s < 4; ++s) {
      sections[s] = kFullSectionTexts[s];
      bool anyChanged = false;
      for (int row = 0; row < rowCount(); ++row) {
        if (section(row) != s) continue;
        labels[row] = wrongCount(row, maximum(row));
        if (!hasRule(row)) continue;
        const QString full = QString::number(maximum(row));
        anyChanged = anyChanged || boxes[row] != full;
        boxes[row] = full;
      }
      if (anyChanged) rescore(s);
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

std::string Describe(const ModelPaper& paper, const Event& e) {
  std::ostringstream out;
  out << KindName(e.kind);
  if (e.kind == Event::Kind::Shortcut) {
    out << " Ctrl+" << (e.text == "W" ? "Backspace" : e.text.toStdString());
  } else if (!e.text.isNull()) {
    out << " \"" << e.text.left(40).toStdString() << "\"";
  }
  if (e.onRow()) out << " row " << paper.row(e.row).id;
  if (e.isEdit()) out << " caret " << e.caret << (e.selectAll ? " all" : "");
  if (e.kind == Event::Kind::Up || e.kind == Event::Kind::Down) out << " " << RouteName(e.route);
  return out.str();
}

class EventSource {
 public:
  EventSource(const ModelPaper& paper, unsigned seed) : paper_(paper), random_(seed) {
    for (int row = 0; row < paper.rowCount(); ++row) {
      if (paper.row(row).section() == paper.taskSection()) taskSectionRows_.push_back(row);
    }
  }

  Event next() {
    Event e;
    // Task picks and typed task text (rolls 85 to 95) only where there is a task box.
    int roll = below(paper_.hasTaskBox() ? 100 : 89);
    if (!paper_.hasTaskBox() && roll >= 85) roll += 11;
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
    // With a task box, half the row events land on its section, where the task matters.
    const int rows = paper_.rowCount();
    if (taskSectionRows_.empty()) {
      e.row = below(rows);
    } else {
      const int sectionRows = static_cast<int>(taskSectionRows_.size());
      e.row = below(2) == 0 ? taskSectionRows_[static_cast<std::size_t>(below(sectionRows))]
                            : below(rows);
    }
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

  const ModelPaper& paper_;
  std::vector<int> taskSectionRows_;
  std::mt19937 random_;
};

// ---- Running events on the window and the model ------------------------------

// Delete as X11 sends it, with the text "\x7f".
void SendDelete(QWidget* widget) {
  QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier);
}

// The window's one undo history, as the user meets it: every change of what
// the sheet shows is a step; edits of one box, and of the task's text, merge
// into one step until another change comes (the harness never moves the
// focus); a pick from the task list takes in the task text it set; a change
// that changes nothing is no step, and a merged step that ends where it began
// goes. Undo and redo bring back the whole sheet.
class ModelHistory {
 public:
  static constexpr std::size_t kMostSteps = 500;  // the oldest steps go
  enum class Kind { Edit, Step, TaskEdit, TaskPick, Restore, Switch };
  struct Shown {
    QString task;
    QStringList boxes, labels;
    std::array<QString, 4> sections;
    QString total;
    bool overlay = false;
    bool operator==(const Shown&) const = default;
  };
  static Shown of(const Model& m) {
    return {m.task,   m.boxes,
            m.labels, {m.sections[0], m.sections[1], m.sections[2], m.sections[3]},
            m.total,  m.overlay};
  }
  static void put(const Shown& shown, Model& m) {
    m.task = shown.task;
    m.boxes = shown.boxes;
    m.labels = shown.labels;
    for (int s = 0; s < 4; ++s) m.sections[s] = shown.sections[static_cast<std::size_t>(s)];
    m.total = shown.total;
    m.overlay = shown.overlay;
  }

  void record(Kind kind, int row, const Shown& before, const Shown& after) {
    if (before == after) return;
    undone_.clear();
    const bool typing = kind == Kind::Edit || kind == Kind::TaskEdit;
    if (typing_ && !done_.empty()) {
      Step& last = done_.back();
      if (typing && last.kind == kind && last.row == row) {
        last.after = after;
        if (last.after == last.before) done_.pop_back();
        return;
      }
      if (kind == Kind::TaskPick && last.kind == Kind::TaskEdit) {
        last = {kind, row, last.before, after};
        typing_ = false;
        return;
      }
    }
    done_.push_back({kind, row, before, after});
    if (done_.size() > kMostSteps) done_.erase(done_.begin());
    typing_ = typing;
  }
  void endTyping() { typing_ = false; }
  // The switch to the paper under test, where the window opened on another:
  // undoing it would show that paper, which the harness does not model.
  void switched() { done_.push_back({Kind::Switch, -1, {}, {}}); }
  bool nextUndoIsTheSwitch() const { return !done_.empty() && done_.back().kind == Kind::Switch; }
  // What undo or redo shows; nothing when there is nothing to take back.
  // With nothing to take back the keys do nothing at all (the menu entries
  // are greyed).
  std::optional<Shown> undo() {
    if (done_.empty()) return std::nullopt;
    typing_ = false;
    undone_.push_back(done_.back());
    done_.pop_back();
    return undone_.back().before;
  }
  std::optional<Shown> redo() {
    if (undone_.empty()) return std::nullopt;
    typing_ = false;
    done_.push_back(undone_.back());
    undone_.pop_back();
    return done_.back().after;
  }

 private:
  struct Step {
    Kind kind;
    int row;
    Shown before, after;
  };
  std::vector<Step> done_, undone_;
  bool typing_ = false;
};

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
      labels_ << find<QLabel>(ui::name::wrongCount(id));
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
      history_.record(Kind::Edit, e.row, before, ModelHistory::of(model_));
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
      expect(("label " + id).c_str(), labels_[row]->text(), model_.labels[row]);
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
  QList<QLabel*> labels_;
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
}  // namespace cet::testing
