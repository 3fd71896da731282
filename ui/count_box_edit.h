// A row's count box: a line edit that lets only digits and backspace be typed.
// Editing keys (Delete, Left, Right, Home, End) and shortcuts such as paste
// keep their usual effect; what they leave is normalised by the change
// handling. The box takes no input method and has no length limit of its own.
//
// Up and Down (and the mouse wheel, a step a notch) ask for the row's spinner
// steps. Undo and redo step through the counts the box has shown: each writes
// an earlier (or later) text into the box, which the change handling then
// treats like any edit.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <vector>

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

  bool canUndoCount();
  bool canRedoCount();
  void undoCount();
  void redoCount();

 signals:
  void stepUpRequested();
  void stepDownRequested();
  // Digits were typed and the count refused them: the text would have been
  // `wouldBe`.
  void digitsRefused(const QString& wouldBe);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  // Adds the box's text to the shown counts unless it is the one last shown.
  void settle();
  void settleLater();
  // Pastes over the selection (or at the caret); the caret ends at the end.
  void pasteFrom(QClipboard::Mode mode);
  // Asks for that many spinner steps, up if positive.
  void step(int steps);
  void showCount(std::size_t index);
  // The text with `typed` in place of the selection, or at the caret.
  QString textTyping(const QString& typed) const;

  std::vector<QString> shown_;
  std::size_t current_ = 0;
  bool settlePending_ = false;
  WheelSteps wheel_;
  bool selectsOnClick_ = false;
  bool focusedByClick_ = false;
};

}  // namespace cet::ui
