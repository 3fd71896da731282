// A model of what the calculator's window must show, written apart from the
// program: the papers as published, how a count box's text reads, the
// scores, and the window's one undo history.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/paper.h"
#include "calc/papers.h"
#include "tests/reference_scoring.h"

namespace cet::testing::model {

inline const QString kErrorCorrection = QStringLiteral("短文改错");
inline const QString kCloze = QStringLiteral("完形填空");
inline const QString kNoScore = QStringLiteral("—");
inline const QString kSelfEstimated = QStringLiteral("(自估分)");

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

inline ModelRow Counted(const char* id, int items, double weight) {
  return {id, {items, weight}, std::nullopt, false};
}
// Translation and the essay: the candidate's own estimate, 0 to 15.
inline ModelRow Estimated(const char* id) { return {id, {15, 1}, std::nullopt, true}; }
inline ModelRow TaskRow(const char* id, Form errorCorrection, Form cloze) {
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

inline void PrintTo(const ModelPaper& paper, std::ostream* os) { *os << paper.name; }

inline const ModelPaper kModelPapers[] = {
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

inline const char* const kFullSectionTexts[4] = {"248.5", "248.5", "106.5", "106.5"};
inline const double kRawMaxima[4] = {35, 35, 15, 15};

// How a count box's text reads as a number: blanks around it ignored,
// full-width digits and signs as ASCII, the leading signed digits, saturating
// at the 16-bit bounds, 0 when there are none.
inline int LenientCount(const QString& text) {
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
inline std::optional<int> WholeCount(const QString& text) {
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

}  // namespace cet::testing::model
