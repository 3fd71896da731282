#include "ui/window_actions.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>
#include <functional>

#include "calc/answer_key.h"
#include "calc/papers.h"
#include "calc/sheet_history.h"
#include "ui/edit_keys.h"
#include "ui/qt_text.h"
#include "ui/window_zoom.h"
#include "ui/zoom.h"

namespace cet::ui {

WindowActions::WindowActions(QWidget* window, WindowZoom* zoom)
    : QObject(window), window_(window), zoom_(zoom) {
  // Window-wide actions, so that their shortcuts work wherever the focus is.
  paperActions_ = new QActionGroup(this);
  for (const Paper* paper : allPapers()) {
    QAction* action = paperActions_->addAction(toQString(paper->menuName));
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, paper] { emit paperPicked(*paper); });
  }
  papersMenu_ = new QMenu(tr("&Paper"), window_);
  papersMenu_->addActions(paperActions_->actions());
  checkAnswersAction_ = new QAction(tr("&Check answers…"), this);
  checkAnswersAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
  connect(checkAnswersAction_, &QAction::triggered, this, &WindowActions::checkAnswersRequested);
  copyAction_ = new QAction(tr("Copy the &result"), this);
  copyAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  connect(copyAction_, &QAction::triggered, this, &WindowActions::copyRequested);
  saveAction_ = new QAction(tr("&Save picture…"), this);
  saveAction_->setShortcut(QKeySequence::Save);
  connect(saveAction_, &QAction::triggered, this, &WindowActions::saveRequested);
  // Ctrl+Z and the redo keys step through everything the sheet showed,
  // wherever the focus is: the text fields leave those keys to the window.
  undoAction_ = new QAction(this);
  undoAction_->setShortcut(QKeySequence::Undo);
  connect(undoAction_, &QAction::triggered, this, &WindowActions::undoRequested);
  redoAction_ = new QAction(this);
  redoAction_->setShortcuts(redoKeys());
  connect(redoAction_, &QAction::triggered, this, &WindowActions::redoRequested);
  createZoomMenu();
  helpAction_ = new QAction(tr("&Help"), this);
  helpAction_->setShortcut(QKeySequence::HelpContents);
  connect(helpAction_, &QAction::triggered, this, &WindowActions::helpRequested);
  auto* aboutAction = new QAction(tr("&About"), this);
  connect(aboutAction, &QAction::triggered, this, &WindowActions::aboutRequested);
  auto separator = [this] {
    auto* line = new QAction(this);
    line->setSeparator(true);
    return line;
  };
  // A submenu's keys work wherever the focus is, as the window holds the menu.
  window_->addActions({papersMenu_->menuAction(), zoomMenu_->menuAction(), undoAction_, redoAction_,
                       separator(), copyAction_, saveAction_, separator(), helpAction_,
                       aboutAction});
  addMenuKey();
}

void WindowActions::createZoomMenu() {
  zoomMenu_ = new QMenu(window_);
  const auto addZoom = [this](const QString& text, const QList<QKeySequence>& keys,
                              const std::function<qreal(qreal)>& next) {
    QAction* action = zoomMenu_->addAction(text);
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this,
            [this, next] { zoom_->setZoom(next(zoom_->zoom())); });
    return action;
  };
  zoomInAction_ = addZoom(
      tr("Zoom &in"), {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(QKeySequence::ZoomIn)},
      zoom::stepIn);
  zoomOutAction_ = addZoom(tr("Zoom &out"), {QKeySequence(QKeySequence::ZoomOut)}, zoom::stepOut);
  actualSizeAction_ =
      addZoom(tr("&Actual size"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, [](qreal) { return 1.0; });
  connect(zoom_, &WindowZoom::changed, this, &WindowActions::updateZoomMenu);
}

void WindowActions::updateZoomMenu() {
  // The menu says the zoom, which the window's size alone does not, and
  // offers no step the screen or the range would refuse.
  const qreal shown = zoom_->zoom();
  zoomMenu_->setTitle(tr("&View at %1%").arg(qRound(shown * 100)));
  zoomInAction_->setEnabled(zoom_->fitting(zoom::stepIn(shown)) > shown);
  zoomOutAction_->setEnabled(shown > zoom::kSmallest);
}

void WindowActions::addMenuKey() {
  // The Menu key asks the focused control for its menu through the platform;
  // Shift+F10 does the same here. A control without a menu of its own passes
  // the request up to the window's.
  menuKey_ = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), window_);
  connect(menuKey_, &QShortcut::activated, this, [this] {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !window_->isAncestorOf(focus)) focus = window_;
    const QPoint centre = focus->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, centre, focus->mapToGlobal(centre));
    QApplication::sendEvent(focus, &request);
  });
}

void WindowActions::showPaper(const Paper& paper) {
  // Not the window's on a paper without a key, whose menu and keys stay as
  // they were.
  const bool offered = window_->actions().contains(checkAnswersAction_);
  if (keyedItemCount(paper) > 0 && !offered)
    window_->insertAction(copyAction_, checkAnswersAction_);
  if (keyedItemCount(paper) == 0 && offered) window_->removeAction(checkAnswersAction_);
  const auto papers = allPapers();
  for (std::size_t i = 0; i < papers.size(); ++i) {
    if (papers[i] == &paper) paperActions_->actions()[static_cast<qsizetype>(i)]->setChecked(true);
  }
}

void WindowActions::showSteps(const SheetHistory& history) {
  // The caption may hold an ampersand no more than a count does.
  undoAction_->setText(toQString(history.undoCaption()) + QStringLiteral("(&Z)"));
  undoAction_->setEnabled(history.canUndo());
  redoAction_->setText(toQString(history.redoCaption()) + QStringLiteral("(&Y)"));
  redoAction_->setEnabled(history.canRedo());
}

void WindowActions::popUp(QPoint globalPos) {
  // The paper and the result; the same entries are the window's actions(),
  // which the text fields' own menus offer too.
  auto* menu = new QMenu(window_);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addActions(window_->actions());
  menu->popup(globalPos);
}

HelpKeys WindowActions::helpKeys(const QKeySequence& restore) const {
  // The keys as the actions have them, the first of each but undo's and redo's.
  const auto first = [](const QAction* action) {
    return action->shortcut().toString(QKeySequence::NativeText);
  };
  const auto all = [](const QAction* action) {
    return QKeySequence::listToString(action->shortcuts(), QKeySequence::NativeText)
        .replace(QStringLiteral("; "), tr(" or "));
  };
  return {.undo = all(undoAction_),
          .redo = all(redoAction_),
          .restore = restore.toString(QKeySequence::NativeText),
          .checkAnswers = window_->actions().contains(checkAnswersAction_)
                              ? first(checkAnswersAction_)
                              : QString(),
          .copy = first(copyAction_),
          .save = first(saveAction_),
          .zoomIn = first(zoomInAction_),
          .zoomOut = first(zoomOutAction_),
          .actualSize = first(actualSizeAction_),
          .help = first(helpAction_),
          .menu = menuKey_->key().toString(QKeySequence::NativeText)};
}

}  // namespace cet::ui
