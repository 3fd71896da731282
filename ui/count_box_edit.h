// A row's count box: a line edit that lets only digits and backspace be typed.
// Editing keys (Delete, Left, Right, Home, End) and shortcuts such as paste
// keep their usual effect; what they leave is normalised by the change
// handling. The box takes no input method and has no length limit of its own.
//
// What may enter is the row's to say: a typed digit that the row refuses
// leaves the box as it was, and a paste puts in the number its text holds.
// Up and Down (and the mouse wheel, a step a notch) ask for the row's spinner
// steps. Undo and redo are the window's: the box keeps no history of its own.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <functional>
#include <string_view>

#include "calc/score_sheet.h"
#include "ui/spinner.h"

namespace cet::ui {

class CountBoxEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit CountBoxEdit(QWidget* parent = nullptr);

  // The box accepts no input method. Both ways a platform input context asks
  // (the query event and this invokable form) answer so.
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const;

  // Whether a click into the box selects its text, as Tab does, so that a
  // digit typed next replaces it.
  void setSelectsOnClick(bool selects) { selectsOnClick_ = selects; }

  // The row's say on a typed edit (the text the key would leave), and on a
  // paste: the pasted text, and the box's text with it put in where no rule
  // applies. The paste's rule enters what it decides itself, so that the box
  // then holds it already.
  struct EntryRules {
    std::function<Entry(std::u16string_view)> typed;
    std::function<Entry(std::u16string_view pasted, std::u16string_view asIs)> pasted;
  };
  void setEntryRules(EntryRules rules) { rules_ = std::move(rules); }

 signals:
  void stepUpRequested();
  void stepDownRequested();
  // Why an entry was refused or changed: "最多 8 题", "请粘贴一个数字".
  void hintRequested(const QString& hint);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Types `passed` (characters the filter let through) as the key or the
  // input method would, unless the row refuses what it would leave.
  void typeChecked(const QString& passed, const std::function<void()>& type);
  // Pastes as the row says: the number the text holds, in place of the count.
  void paste(const QString& pasted);
  void pasteFrom(QClipboard::Mode mode);
  // Asks for that many spinner steps, up if positive.
  void step(int steps);
  // The text with `typed` in place of the selection, or at the caret.
  QString textTyping(const QString& typed) const;

  EntryRules rules_;
  WheelSteps wheel_;
  bool selectsOnClick_ = false;
  bool focusedByClick_ = false;
};

}  // namespace cet::ui
