// Seeded random user events for the model-based test, and how each one is
// told in a failure's report.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/window_model.h"

namespace cet::testing::model {

// One random user event. Every field is filled even when its kind does not use it.
struct Event {
  // The order matters: onRow and isEdit compare kinds by position, so Type through Shortcut are
  // edits, Up and Down are row events that are not edits, and Pick, TypeTask and Restore are
  // neither.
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
  // For example, caret 5 on the text "12" lands at 5 % 3, that is 2.
  int caret = 0;  // taken modulo the text's length + 1
  bool selectAll = false;
  Route route = Route::ArrowClick;
  QString text;

  bool onRow() const { return kind <= Kind::Down; }
  bool isEdit() const { return kind <= Kind::Shortcut; }
};

// Every kind is named: the compiler warns of a kind left out of the switch.
inline const char* KindName(Event::Kind kind) {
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

inline const char* RouteName(Event::Route route) {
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

// Shortcut W is reported as Ctrl+Backspace. Text is cut to 40 characters, and a null text, as some
// pastes are, prints nothing.
inline std::string Describe(const ModelPaper& paper, const Event& e) {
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
  // Collects the rows of the task section, which next() favours.
  EventSource(const ModelPaper& paper, unsigned seed) : paper_(paper), random_(seed) {
    for (int row = 0; row < paper.rowCount(); ++row) {
      if (paper.row(row).section() == paper.taskSection()) taskSectionRows_.push_back(row);
    }
  }

  Event next() {
    Event e;
    // Task picks and typed task text (rolls 85 to 95) only where there is a task box.
    int roll = below(paper_.hasTaskBox() ? 100 : 89);
    // Without a task box the roll is 0..88, and 85..88 move to 96..99: roll 86 becomes 97, a
    // Restore. Pick and TypeTask are then never drawn.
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
      // Half the time the row is one of the task section's rows; otherwise it is any row, which
      // may also be one of them.
      e.row = below(2) == 0 ? taskSectionRows_[static_cast<std::size_t>(below(sectionRows))]
                            : below(rows);
    }
    e.caret = below(6);
    e.selectAll = below(2) == 0;
    // All five routes are equally likely; the cast relies on Route listing exactly five values.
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
        // Undo, redo, cut, or W for delete-word.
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
  // A uniform value from 0 to n - 1; n must be at least 1.
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  // Two times in three an ASCII digit. Otherwise one of the others: a letter, a sign, a space, a
  // full-width digit, a CJK numeral, CR, escape, a slash or a colon.
  QString typedCharacter() {
    static const QString kOthers = QStringLiteral("a-. +１五\r\x1b/:");
    if (below(3) != 0) return QString(QChar('0' + below(10)));
    return QString(kOthers.at(below(static_cast<int>(kOthers.size()))));
  }

  // Twelve kinds of clipboard text, equally likely: numbers in and far out of range, decimals,
  // padded, signed and full-width forms, a null text, letters and an exponent.
  QString pastedText() {
    switch (below(12)) {
      case 0:
        // A value from -40000 to 40000.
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

  // The two task names exactly, an empty text, and near misses: part of a name, a trailing space,
  // an extra letter and another word.
  QString taskText() {
    static const QStringList kTexts = {kErrorCorrection, kCloze,      QString(""), "完形",
                                       "短文改错 ",      "完形填空x", "综合"};
    return kTexts.at(below(static_cast<int>(kTexts.size())));
  }

  // A reference: the paper must outlive the source.
  const ModelPaper& paper_;
  std::vector<int> taskSectionRows_;
  // Seeded, so the same seed gives the same event sequence on replay.
  std::mt19937 random_;
};

}  // namespace cet::testing::model
