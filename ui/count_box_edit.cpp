#include "ui/count_box_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWheelEvent>
#include <algorithm>
#include <limits>

#include "calc/count_rules.h"
#include "ui/context_menus.h"
#include "ui/edit_keys.h"

namespace cet::ui {
namespace {

// How many shown counts undo can go back through, and how much text they may
// hold together (only row 3_1 under no task keeps long texts as shown).
constexpr std::size_t kHistoryLength = 100;
constexpr qsizetype kHistoryCharacters = qsizetype{1} << 22;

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

// Events by which the user edits the box; the text it shows before one of
// them starts is a settled count.
bool isUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:  // X11's middle-button paste
    case QEvent::Wheel:
    case QEvent::Drop:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

// The name of a standard editing action: Qt names them from 6.5 on; before,
// it is known by its text, which opens with QLineEdit's own translated caption.
QString standardActionName(const QAction& action) {
  if (!action.objectName().isEmpty()) return action.objectName();
  const struct {
    const char* caption;
    const char* name;
  } kCaptions[] = {{"&Undo", "edit-undo"}, {"&Redo", "edit-redo"}, {"&Paste", "edit-paste"}};
  for (const auto& known : kCaptions) {
    if (action.text().startsWith(QCoreApplication::translate("QLineEdit", known.caption))) {
      return QString::fromLatin1(known.name);
    }
  }
  return {};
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
  connect(this, &QLineEdit::textChanged, this, &CountBoxEdit::settleLater);
}

QVariant CountBoxEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
  return inputMethodQuery(query, QVariant());
}

QVariant CountBoxEdit::inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const {
  if (query == Qt::ImEnabled) return false;
  return QLineEdit::inputMethodQuery(query, std::move(argument));
}

bool CountBoxEdit::event(QEvent* event) {
  // The box's own history answers every redo key before the window's steps do.
  if (event->type() == QEvent::ShortcutOverride && isRedoKey(*static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  if (!isUserInput(event->type())) return QLineEdit::event(event);
  settle();
  const bool handled = QLineEdit::event(event);
  settle();  // the edit and the change handling it ran are over
  return handled;
}

void CountBoxEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Undo)) {
    undoCount();
    event->accept();
    return;
  }
  if (isRedoKey(*event)) {
    redoCount();
    event->accept();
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
  const QString before = text();
  const QString wouldBe = textTyping(passed);
  if (passed.isEmpty()) {
    event->accept();  // refused: the box does not change
  } else if (passed == event->text()) {
    QLineEdit::keyPressEvent(event);
  } else {
    QKeyEvent filtered(event->type(), event->key(), event->modifiers(), passed,
                       event->isAutoRepeat(), static_cast<ushort>(passed.size()));
    QLineEdit::keyPressEvent(&filtered);
    event->setAccepted(filtered.isAccepted());
  }
  // The change handling puts back a count the digits would take past its row.
  const bool digits = !passed.isEmpty() && std::all_of(passed.begin(), passed.end(),
                                                       [](QChar c) { return c.isDigit(); });
  if (digits && text() == before && wouldBe != before) emit digitsRefused(wouldBe);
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
  QInputMethodEvent typed;
  const QString passed = passedCharacters(event->commitString());
  if (!passed.isEmpty()) typed.setCommitString(passed);
  QLineEdit::inputMethodEvent(&typed);
  event->accept();
}

void CountBoxEdit::wheelEvent(QWheelEvent* event) {
  if (passZoomWheel(this, event)) return;
  const int delta = event->angleDelta().y();
  if (delta == 0) {
    event->ignore();
    return;
  }
  step(wheel_.add(delta));
  event->accept();
}

void CountBoxEdit::pasteFrom(QClipboard::Mode mode) {
  // One write of the whole edited text instead of QLineEdit's paste, which
  // keeps an undo record per pasted character: a megabyte pasted that way
  // takes nearly twice as long.
  const QString pasted = QGuiApplication::clipboard()->text(mode);
  if (pasted.isEmpty() && !hasSelectedText()) return;
  QString edited = text();
  if (hasSelectedText()) {
    edited.replace(selectionStart(), selectionLength(), pasted);
  } else {
    edited.insert(cursorPosition(), pasted);
  }
  setText(edited);
}

void CountBoxEdit::step(int steps) {
  // Each step is a count of its own to undo back to.
  for (int i = 0; i < steps; ++i) {
    emit stepUpRequested();
    settle();
  }
  for (int i = 0; i > steps; --i) {
    emit stepDownRequested();
    settle();
  }
}

void CountBoxEdit::contextMenuEvent(QContextMenuEvent* event) {
  // The standard menu, with Undo and Redo stepping through the shown counts
  // and Paste pasting as the keys do.
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (QAction* action : menu->actions()) {
    const QString name = standardActionName(*action);
    if (name == QLatin1String("edit-undo")) {
      action->setEnabled(canUndoCount());
    } else if (name == QLatin1String("edit-redo")) {
      action->setEnabled(canRedoCount());
    } else if (name != QLatin1String("edit-paste")) {
      continue;
    }
    action->setObjectName(name);
    disconnect(action, &QAction::triggered, nullptr, nullptr);
    connect(action, &QAction::triggered, this, [this, name] {
      if (name == QLatin1String("edit-undo")) {
        undoCount();
      } else if (name == QLatin1String("edit-redo")) {
        redoCount();
      } else {
        pasteFrom(QClipboard::Clipboard);
      }
    });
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

bool CountBoxEdit::canUndoCount() {
  settle();
  return current_ > 0;
}

bool CountBoxEdit::canRedoCount() {
  settle();
  return current_ + 1 < shown_.size();
}

void CountBoxEdit::undoCount() {
  if (canUndoCount()) showCount(current_ - 1);
}

void CountBoxEdit::redoCount() {
  if (canRedoCount()) showCount(current_ + 1);
}

void CountBoxEdit::showCount(std::size_t index) {
  current_ = index;
  // A change like any other: the row's change handling runs inside the write
  // and normalises the count under the rule now in force.
  setText(shown_[index]);
  settle();
}

void CountBoxEdit::settleLater() {
  // A write from outside the box (a spinner step, a task pick, a restore) is
  // settled once its change handling has run, when the event loop next turns.
  if (settlePending_) return;
  settlePending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        settlePending_ = false;
        settle();
      },
      Qt::QueuedConnection);
}

void CountBoxEdit::settle() {
  const QString shown = text();
  if (!shown_.empty() && shown_[current_] == shown) return;
  if (!shown_.empty()) shown_.resize(current_ + 1);
  shown_.push_back(shown);
  qsizetype characters = 0;
  for (const QString& text : shown_) characters += text.size();
  while (shown_.size() > 1 && (shown_.size() > kHistoryLength || characters > kHistoryCharacters)) {
    characters -= shown_.front().size();
    shown_.erase(shown_.begin());
  }
  current_ = shown_.size() - 1;
}

}  // namespace cet::ui
