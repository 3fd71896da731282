// The calculator window, frmMain: one paper's table with its controls, and a
// context menu that switches the paper in place, undoes a switch or a
// restore, copies the result as text, saves the table as a picture and shows
// the help. Each paper keeps its entries while another is shown.
#pragma once

#include <QWidget>
#include <map>
#include <vector>

#include "calc/sheet_state.h"

class QAction;
class QActionGroup;
class QMenu;

namespace cet {
struct Paper;
}

namespace cet::ui {

class SavedState;
class SheetView;
class WindowZoom;

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  // With saved state, the window reopens each paper's counts from it and
  // keeps the paper and the counts there as they change.
  explicit MainWindow(const Paper& paper, SavedState* saved = nullptr, QWidget* parent = nullptr);
  MainWindow();  // the default paper, nothing saved
  ~MainWindow() override;

  const Paper& paper() const;

  // Shows another paper in place, with the entries it had when last shown
  // (in this run, or as saved), else at full marks. One step to undo.
  void setPaper(const Paper& paper);
  // Every row back to full marks, keeping the task. One step to undo.
  void restoreFullMarks();
  // Back to before the last switch or restore, and forth again.
  void undoStep();
  void redoStep();
  // The paper, every row's count and wrong count, the section scores and the
  // total, as plain text to paste into a chat.
  QString resultText() const;
  // The window's face at the screen's pixel ratio; false when it cannot be written.
  bool savePicture(const QString& path) const;

  // The table at a zoom (1 is 100 %), as large as asked but no larger than
  // its screen holds with the window's frame, the total included. The window
  // opens at 100 % or the zoom last used, made smaller where it must; Ctrl+=,
  // Ctrl+- and Ctrl+0, Ctrl with the wheel, and the window's edge change it.
  void setZoom(qreal zoom);
  qreal zoom() const;

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The whole window as one undo step sees it.
  struct Snapshot {
    enum class Step { Switch, Restore } step = Step::Switch;
    const Paper* paper = nullptr;
    SheetState state;
  };
  Snapshot snapshot(Snapshot::Step step) const;
  // Shows the last snapshot of `from`, keeping what it replaces in `to`.
  void stepBetween(std::vector<Snapshot>& from, std::vector<Snapshot>& to);
  void apply(const Snapshot& shown);
  void showPaper(const Paper& paper);
  void sheetChanged();
  void updateStepActions();
  void showHelp();
  void showAbout();
  void createActions();
  void copyResult();
  void askAndSavePicture();
  void followScreenScale();
  void updateZoomMenu();
  void zoomBySteps(int steps);

  SheetView* view_ = nullptr;
  QActionGroup* paperActions_ = nullptr;
  QMenu* papersMenu_ = nullptr;
  QMenu* zoomMenu_ = nullptr;
  QAction* zoomInAction_ = nullptr;
  QAction* zoomOutAction_ = nullptr;
  QAction* copyAction_ = nullptr;
  QAction* saveAction_ = nullptr;
  QAction* undoAction_ = nullptr;
  QAction* redoAction_ = nullptr;
  SavedState* saved_ = nullptr;
  std::map<const Paper*, SheetState> kept_;  // the entries of the papers not shown
  std::vector<Snapshot> undo_, redo_;
  bool screenWatched_ = false;
  WindowZoom* zoom_ = nullptr;
};

}  // namespace cet::ui
