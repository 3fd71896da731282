// The calculator window, frmMain: one paper's table with its controls, and a
// context menu that switches the paper in place, undoes a switch or a
// restore, checks the candidate's letters against an answer key (对答案),
// copies the result as text, saves the table as a picture and shows the
// help. Each paper keeps its entries while another is shown.
#pragma once

#include <QWidget>

#include "calc/session.h"

namespace cet {
struct Paper;
}

namespace cet::ui {

class SavedState;
class SheetView;
class WindowActions;
class WindowZoom;

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  // With saved state, the window reopens each paper's counts from it and
  // keeps the paper and the counts there as they change.
  explicit MainWindow(const Paper& paper, SavedState* saved = nullptr, QWidget* parent = nullptr);
  // Opens the paper used last, as saved (today's band 6 where none was).
  explicit MainWindow(SavedState& saved, QWidget* parent = nullptr);
  MainWindow();  // the default paper, nothing saved
  ~MainWindow() override;

  const Paper& paper() const;

  // Shows another paper in place, with the entries it had when last shown
  // (in this run, or as saved), else at full marks. One step to undo.
  void setPaper(const Paper& paper);
  // Every row back to full marks, keeping the task. One step to undo.
  void restoreFullMarks();
  // Back to before the last change of what the window shows (an edit, a
  // step, a task, a restore, a switch), and forth again.
  void undoStep();
  void redoStep();
  // The paper, every row's count and wrong count, the section scores and the
  // total, as plain text to paste into a chat.
  QString resultText() const;
  // The table as it shows now, drawn at twice its size at 100 % or at the
  // screen's pixel ratio, whichever is larger, to share where 100 % is too
  // small to read; written as PNG. Empty, or why it could not be written.
  QString savePicture(const QString& path) const;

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
  MainWindow(const Paper* paper, SavedState* saved, QWidget* parent);
  void tellEntriesSetAside(const QString& setting);
  // Shows what an undone or redone step changed, perhaps another paper.
  void apply(const Session::Applied& applied);
  void showPaper(const Paper& paper);
  // After every change of what is shown: kept, and the steps' names anew.
  void changed();
  void keepEntries();
  void showHelp();
  void showAbout();
  void createActions();
  void copyResult();
  // 对答案 on today's papers, and its 填入: one step of the history.
  void checkAnswers();
  void fillCounts();
  void askAndSavePicture();
  void followScreenScale();
  void zoomBySteps(int steps);

  Session session_;
  SheetView* view_ = nullptr;
  WindowActions* actions_ = nullptr;
  SavedState* saved_ = nullptr;
  bool screenWatched_ = false;
  WindowZoom* zoom_ = nullptr;
};

}  // namespace cet::ui
