#include "ui/context_menus.h"

#include <QMenu>
#include <QWidget>

namespace cet::ui {

void appendEnclosingActions(QMenu* menu, const QWidget* field) {
  for (const QWidget* outer = field->parentWidget(); outer; outer = outer->parentWidget()) {
    if (outer->actions().isEmpty()) continue;
    menu->addSeparator();
    menu->addActions(outer->actions());
    return;
  }
}

}  // namespace cet::ui
