// The window's own entries (the paper, the result) in the editing menus of
// its text fields, so that the menu key reaches them from any field.
#pragma once

class QMenu;
class QWidget;

namespace cet::ui {

// Appends, after a separator, the actions of the nearest widget enclosing
// `field` that offers any.
void appendEnclosingActions(QMenu* menu, const QWidget* field);

}  // namespace cet::ui
