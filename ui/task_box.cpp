#include "ui/task_box.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include "ui/context_menus.h"
#include "ui/edit_keys.h"
#include "ui/table_style.h"

namespace cet::ui {
namespace {

// The list's items keep their text clear of the highlight's edges.
class RoomyItemDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QStyledItemDelegate::sizeHint(option, index) + QSize(8, 6);
  }
};

}  // namespace

TaskBox::TaskBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  // Qt's defaults would act on typed text: inline completion ("完形" becoming
  // "完形填空"), inserting it as an item on Enter, and picking the matching item
  // when editing finishes. Typed text must stay inert until it is read.
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
  connect(this, &QComboBox::activated, this, &TaskBox::taskPicked);

  // A right click reaches the field, the menu key the box: both show the
  // field's editing menu followed by the window's own entries.
  lineEdit()->setContextMenuPolicy(Qt::CustomContextMenu);
  lineEdit()->installEventFilter(this);
  connect(lineEdit(), &QWidget::customContextMenuRequested, this,
          [this](QPoint at) { showFieldMenu(lineEdit()->mapToGlobal(at)); });
}

void TaskBox::contextMenuEvent(QContextMenuEvent* event) {
  showFieldMenu(event->globalPos());
  event->accept();
}

void TaskBox::showFieldMenu(QPoint at) {
  QMenu* menu = lineEdit()->createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  removeFieldHistory(menu);
  appendEnclosingActions(menu, this);
  menu->popup(at);
}

bool TaskBox::eventFilter(QObject* watched, QEvent* event) {
  // Undo and redo in the field are the window's, as in the count boxes.
  if (watched == lineEdit() && event->type() == QEvent::ShortcutOverride &&
      isHistoryKey(*static_cast<QKeyEvent*>(event))) {
    event->ignore();
    return true;
  }
  return QComboBox::eventFilter(watched, event);
}

void TaskBox::showPopup() {
  // The list is made the first time it opens, not at start-up.
  if (!listStyled_) {
    view()->setItemDelegate(new RoomyItemDelegate(view()));
    // A highlight that stands out from the list under every palette.
    QPalette list = view()->palette();
    list.setColor(QPalette::Highlight, colour::kFocus);
    list.setColor(QPalette::HighlightedText, Qt::white);
    view()->setPalette(list);
    listStyled_ = true;
  }
  QComboBox::showPopup();
}

void TaskBox::wheelEvent(QWheelEvent* event) {
  // Scrolling past the box must not switch the task and reset row 3_1.
  event->ignore();
}

}  // namespace cet::ui
