// The window's actions and their menu: the papers, the zoom, undo and redo,
// 对答案 (on the papers that have a key), copying the result, saving the picture, the help and the
// about box. They are the window's own actions, so that their shortcuts work wherever the focus is
// and the text fields' menus offer them too; Shift+F10 asks the focused control for its menu. What
// they do is the window's business: each says so by a signal, but the zoom, which they set
// themselves.
#pragma once

#include <QObject>

#include "ui/help_texts.h"

class QAction;
class QActionGroup;
class QKeySequence;
class QMenu;
class QShortcut;
class QPoint;
class QWidget;

namespace cet {
class SheetHistory;
struct Paper;
}  // namespace cet

namespace cet::ui {

class WindowZoom;

class WindowActions : public QObject {
  Q_OBJECT
 public:
  // Adds the actions to `window`, whose table `zoom` zooms.
  WindowActions(QWidget* window, WindowZoom* zoom);

  // The paper shown, checked in the paper menu; 对答案 where it has a key.
  void showPaper(const Paper& paper);
  // Undo and redo as the history offers them, named by the step they take.
  void showSteps(const SheetHistory& history);
  // The window's menu, where the user asked for it.
  void popUp(QPoint globalPos);
  // The keys as the actions have them, for the help page.
  HelpKeys helpKeys(const QKeySequence& restore) const;

 signals:
  void paperPicked(const cet::Paper& paper);
  void undoRequested();
  void redoRequested();
  void checkAnswersRequested();
  void copyRequested();
  void saveRequested();
  void helpRequested();
  void aboutRequested();

 private:
  void createZoomMenu();
  void updateZoomMenu();
  void addMenuKey();

  QWidget* window_;
  WindowZoom* zoom_;
  QActionGroup* paperActions_ = nullptr;
  QMenu* papersMenu_ = nullptr;
  QMenu* zoomMenu_ = nullptr;
  QAction* zoomInAction_ = nullptr;
  QAction* zoomOutAction_ = nullptr;
  QAction* actualSizeAction_ = nullptr;
  QAction* helpAction_ = nullptr;
  QShortcut* menuKey_ = nullptr;  // Shift+F10, as the Menu key
  QAction* checkAnswersAction_ = nullptr;
  QAction* copyAction_ = nullptr;
  QAction* saveAction_ = nullptr;
  QAction* undoAction_ = nullptr;
  QAction* redoAction_ = nullptr;
};

}  // namespace cet::ui
