#include "ui/context_menus.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <algorithm>

namespace cet::ui {

void appendEnclosingActions(QMenu* menu, const QWidget* field) {
  for (const QWidget* outer = field->parentWidget(); outer; outer = outer->parentWidget()) {
    if (outer->actions().isEmpty()) continue;
    // An entry whose keys the field's own menu already shows (its undo and
    // redo) would name a key that reaches the field, not the window.
    QList<QKeySequence> shown;
    for (const QAction* own : menu->actions()) {
      shown += own->shortcuts();
      // Qt's editing entries carry their key in the text, after a tab.
      const QString key = own->text().section(QLatin1Char('\t'), 1);
      if (!key.isEmpty()) shown += QKeySequence(key, QKeySequence::NativeText);
    }
    menu->addSeparator();
    for (QAction* action : outer->actions()) {
      const QList<QKeySequence> keys = action->shortcuts();
      const bool taken = std::any_of(keys.begin(), keys.end(), [&shown](const QKeySequence& key) {
        return shown.contains(key);
      });
      if (!taken) menu->addAction(action);
    }
    return;
  }
}

}  // namespace cet::ui
