// The window's own entries (the paper, the result) in the editing menus of
// its text fields, so that the menu key reaches them from any field.
#pragma once

class QAction;
class QMenu;
class QString;
class QWidget;

namespace cet::ui {

// Appends, after a separator, the actions of the nearest widget enclosing
// `field` that offers any.
void appendEnclosingActions(QMenu* menu, const QWidget* field);

// A standard editing entry of a field's menu by its name ("edit-paste").
QAction* standardAction(const QMenu* menu, const QString& name);
// Takes the field's own undo and redo out of its menu: the window's steps
// back through everything the sheet showed, and appendEnclosingActions then
// offers those.
void removeFieldHistory(QMenu* menu);

}  // namespace cet::ui
