// Keys the text boxes and the window share for stepping back and forth.
#pragma once

#include <QKeyEvent>
#include <QKeySequence>
#include <QList>

namespace cet::ui {

// Redo answers Ctrl+Y beside the platform's own keys (Ctrl+Shift+Z alone on
// Linux desktops), as on Windows, where most candidates learnt their keys.
inline QList<QKeySequence> withRedoKeys(QList<QKeySequence> keys) {
  for (const QKeySequence& also :
       {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
    if (!keys.contains(also)) keys << also;
  }
  return keys;
}

inline QList<QKeySequence> redoKeys() {
  return withRedoKeys(QKeySequence::keyBindings(QKeySequence::Redo));
}

inline bool isRedoKey(const QKeyEvent& event) {
  const QKeySequence pressed(event.keyCombination());
  return redoKeys().contains(pressed);
}

// The keys of the window's one history, which no text field keeps for itself.
inline bool isHistoryKey(const QKeyEvent& event) {
  return event.matches(QKeySequence::Undo) || isRedoKey(event);
}

}  // namespace cet::ui
