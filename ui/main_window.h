// The calculator window, frmMain: one paper's table with its controls, and a
// context menu that switches the paper in place, copies the result as text
// and saves the table as a picture.
#pragma once

#include <QWidget>

class QAction;
class QActionGroup;
class QMenu;

namespace cet {
struct Paper;
}

namespace cet::ui {

class SheetView;

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  explicit MainWindow(const Paper& paper, QWidget* parent = nullptr);
  MainWindow();  // the default paper
  ~MainWindow() override;

  const Paper& paper() const;

  // Shows another paper in place, at full marks.
  void setPaper(const Paper& paper);
  // The paper, every row's count and wrong count, the section scores and the
  // total, as plain text to paste into a chat.
  QString resultText() const;
  // The window's face at the screen's pixel ratio; false when it cannot be written.
  bool savePicture(const QString& path) const;

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void createActions();
  void copyResult();
  void askAndSavePicture();
  void followScreenScale();

  SheetView* view_ = nullptr;
  QActionGroup* paperActions_ = nullptr;
  QMenu* papersMenu_ = nullptr;
  QAction* copyAction_ = nullptr;
  QAction* saveAction_ = nullptr;
  bool screenWatched_ = false;
};

}  // namespace cet::ui
