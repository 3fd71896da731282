#include "count_box_edit.h"

#include <QKeyEvent>

#include "count_rules.h"

namespace cet6::ui {
namespace {

// A key types its text unless it is Delete (X11 gives it the text "\x7f") or
// a shortcut. Ctrl+Alt is AltGr on Windows, which does type characters.
bool TypesCharacters(const QKeyEvent& event) {
  if (event.text().isEmpty() || event.key() == Qt::Key_Delete) return false;
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  const bool shortcut =
      (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) && !(modifiers & Qt::AltModifier);
  return !shortcut;
}

}  // namespace

CountBoxEdit::CountBoxEdit(QWidget* parent) : QLineEdit(parent) {
  // An input method would commit text past the key filter.
  setAttribute(Qt::WA_InputMethodEnabled, false);
}

void CountBoxEdit::keyPressEvent(QKeyEvent* event) {
  if (!TypesCharacters(*event)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  QString passed;
  for (QChar character : event->text()) {
    if (const char16_t code = FilterCountKey(character.unicode())) passed += QChar(code);
  }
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
}

}  // namespace cet6::ui
