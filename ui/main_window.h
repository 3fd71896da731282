// The calculator window, frmMain: the score table picture with every row's
// count box, spinner and wrong-count label laid over its cells.
#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "cell_adapters.h"
#include "picture_widgets.h"
#include "score_sheet.h"
#include "sheet_commands.h"

namespace cet6::ui {

class CountBoxEdit;
class Spinner;
class TaskBox;

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // Resets every row to full marks, keeping the task.
  void Recover();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void buildControls();
  void updateTextSmoothing();
  // Keeps an adapter that shows the widget to the score sheet as a cell.
  template <typename Cell, typename Widget>
  Cell* keepCell(Widget* widget);
  void applyStackingAndTabOrder();
  void connectEvents();
  void load();

  std::array<CountBoxEdit*, kRowCount> countBoxes_{};
  std::array<Spinner*, kRowCount> spinners_{};
  TaskBox* taskBox_ = nullptr;
  PictureView* tablePicture_ = nullptr;
  PictureView* clozeOverlay_ = nullptr;
  PictureButton* restoreButton_ = nullptr;

  std::vector<std::unique_ptr<TextCell>> cells_;
  std::unique_ptr<ScoreSheet> sheet_;
  std::unique_ptr<SheetCommands> commands_;
  bool screenWatched_ = false;
};

}  // namespace cet6::ui
