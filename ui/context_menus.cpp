#include "ui/context_menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>
#include <algorithm>

namespace cet::ui {
namespace {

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

QAction* standardAction(const QMenu* menu, const QString& name) {
  for (QAction* action : menu->actions()) {
    if (standardActionName(*action) == name) return action;
  }
  return nullptr;
}

void removeFieldHistory(QMenu* menu) {
  for (const char* name : {"edit-undo", "edit-redo"}) {
    if (QAction* own = standardAction(menu, QString::fromLatin1(name))) {
      menu->removeAction(own);
      own->deleteLater();
    }
  }
}

void appendEnclosingActions(QMenu* menu, const QWidget* field) {
  for (const QWidget* outer = field->parentWidget(); outer; outer = outer->parentWidget()) {
    if (outer->actions().isEmpty()) continue;
    // An entry whose keys the field's own menu already shows would name a key
    // that reaches the field, not the window.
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
