#include "ui/count_box_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <limits>

#include "calc/count_rules.h"
#include "ui/context_menus.h"
#include "ui/edit_keys.h"
#include "ui/qt_text.h"
#include "ui/table_style.h"

namespace cet::ui {
namespace {

// A key types its text unless it is Delete (X11 gives it the text "\x7f") or
// a shortcut. Ctrl+Alt is AltGr on Windows, which does type characters.
bool typesCharacters(const QKeyEvent& event) {
  if (event.text().isEmpty() || event.key() == Qt::Key_Delete) return false;
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  const bool shortcut =
      (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) && !(modifiers & Qt::AltModifier);
  return !shortcut;
}

// The characters of a typed text that the count box lets through.
QString passedCharacters(const QString& text) {
  QString passed;
  for (QChar character : text) {
    if (const char16_t code = filterCountKey(character.unicode())) passed += QChar(code);
  }
  return passed;
}

bool isDigits(const QString& text) {
  return !text.isEmpty() &&
         std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

CountBoxEdit::CountBoxEdit(QWidget* parent) : QLineEdit(parent) {
  // No input method: a composition would show in the box and its commit would
  // pass the key filter. (QLineEdit answers the input method's ImEnabled query
  // without looking at this attribute; inputMethodQuery below does the work.)
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setInputMethodHints(Qt::ImhDigitsOnly);
  // Whatever is pasted is normalised whole, however long.
  setMaxLength(std::numeric_limits<int>::max());
}

QVariant CountBoxEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
  return inputMethodQuery(query, QVariant());
}

QVariant CountBoxEdit::inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const {
  if (query == Qt::ImEnabled) return false;
  return QLineEdit::inputMethodQuery(query, std::move(argument));
}

bool CountBoxEdit::event(QEvent* event) {
  // Undo and redo are the window's, which steps back through everything the
  // sheet showed; the box's own text history is not used.
  if (event->type() == QEvent::ShortcutOverride && isHistoryKey(*static_cast<QKeyEvent*>(event))) {
    event->ignore();
    return true;
  }
  return QLineEdit::event(event);
}

void CountBoxEdit::keyPressEvent(QKeyEvent* event) {
  if (isHistoryKey(*event)) {
    event->ignore();  // for the window, where no shortcut took it
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    pasteFrom(QClipboard::Clipboard);
    event->accept();
    return;
  }
  if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
      (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
    step(event->key() == Qt::Key_Up ? 1 : -1);
    event->accept();
    return;
  }
  if (!typesCharacters(*event)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  const QString passed = passedCharacters(event->text());
  event->accept();
  if (passed.isEmpty()) return;  // refused: the box does not change
  typeChecked(passed, [&] {
    if (passed == event->text()) {
      QLineEdit::keyPressEvent(event);
      return;
    }
    QKeyEvent filtered(event->type(), event->key(), event->modifiers(), passed,
                       event->isAutoRepeat(), static_cast<ushort>(passed.size()));
    QLineEdit::keyPressEvent(&filtered);
  });
}

void CountBoxEdit::typeChecked(const QString& passed, const std::function<void()>& type) {
  if (!isDigits(passed) || !rules_.typed) {
    type();
    return;
  }
  const Entry entry = rules_.typed(textTyping(passed).toStdU16String());
  if (entry.outcome != Entry::Outcome::Refused) type();
  if (!entry.hint.empty()) emit hintRequested(toQString(entry.hint));
}

QString CountBoxEdit::textTyping(const QString& typed) const {
  QString typing = text();
  qsizetype at = cursorPosition();
  if (hasSelectedText()) {
    at = selectionStart();
    typing.remove(at, selectedText().size());
  }
  return typing.insert(at, typed);
}

void CountBoxEdit::inputMethodEvent(QInputMethodEvent* event) {
  // Only an input method that ignores the answer to ImEnabled gets here. It is
  // treated as typing: no composition is shown, and of what it commits only
  // the characters that could have been typed are inserted.
  const QString passed = passedCharacters(event->commitString());
  event->accept();
  typeChecked(passed, [&] {
    QInputMethodEvent typed;
    if (!passed.isEmpty()) typed.setCommitString(passed);
    QLineEdit::inputMethodEvent(&typed);
  });
}

void CountBoxEdit::wheelEvent(QWheelEvent* event) {
  if (passZoomWheel(this, event)) return;
  step(wheel_.take(event));
}

void CountBoxEdit::pasteFrom(QClipboard::Mode mode) {
  paste(QGuiApplication::clipboard()->text(mode));
}

void CountBoxEdit::paste(const QString& pasted) {
  QString asIs = text();
  if (hasSelectedText()) {
    asIs.replace(selectionStart(), selectionLength(), pasted);
  } else {
    asIs.insert(cursorPosition(), pasted);
  }
  const Entry entry = rules_.pasted ? rules_.pasted(pasted.toStdU16String(), asIs.toStdU16String())
                                    : Entry{Entry::Outcome::Free, pasted.toStdU16String(), {}};
  switch (entry.outcome) {
    case Entry::Outcome::Free:
      // One write of the whole edited text instead of QLineEdit's paste,
      // which keeps an undo record per pasted character.
      setText(asIs);
      break;
    case Entry::Outcome::Taken:
    case Entry::Outcome::Clamped:
      setText(toQString(entry.text));
      break;
    case Entry::Outcome::Refused:
    case Entry::Outcome::NotANumber:
      break;
  }
  if (!entry.hint.empty()) emit hintRequested(toQString(entry.hint));
}

void CountBoxEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  // The classic style shows the focus by the caret alone.
  if (!hasFocus()) return;
  QPainter painter(this);
  drawFocusRing(painter, rect());
}

void CountBoxEdit::dropEvent(QDropEvent* event) {
  if (!event->mimeData()->hasText()) {
    event->ignore();
    return;
  }
  paste(event->mimeData()->text());
  event->acceptProposedAction();
}

void CountBoxEdit::step(int steps) {
  for (int i = 0; i < steps; ++i) emit stepUpRequested();
  for (int i = 0; i > steps; --i) emit stepDownRequested();
}

void CountBoxEdit::contextMenuEvent(QContextMenuEvent* event) {
  // The standard menu, with Paste pasting as the keys do, and the window's
  // undo and redo in place of the box's own.
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  removeFieldHistory(menu);
  if (QAction* pasteAction = standardAction(menu, QStringLiteral("edit-paste"))) {
    disconnect(pasteAction, &QAction::triggered, nullptr, nullptr);
    connect(pasteAction, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
  }
  appendEnclosingActions(menu, this);
  menu->popup(event->globalPos());
  event->accept();
}

void CountBoxEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    pasteFrom(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
  // The click that gave the box the focus selects its text, unless it dragged
  // a selection of its own.
  if (focusedByClick_ && event->button() == Qt::LeftButton && !hasSelectedText()) selectAll();
  focusedByClick_ = false;
}

void CountBoxEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  focusedByClick_ = selectsOnClick_ && event->reason() == Qt::MouseFocusReason;
}

}  // namespace cet::ui
