// One paper's table with its controls: the picture, and on each row a count
// box, a spinner and a wrong-count label; the section scores, the total, the
// task box where the paper has one, and the restore button. Everything is
// built from the paper's description and wired to its score sheet.
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "paper.h"
#include "score_sheet.h"
#include "sheet_commands.h"

namespace cet6::ui {

class CaptionLabel;
class CountBoxEdit;
class PictureButton;
class PictureView;
class Spinner;
class TaskBox;

class SheetView : public QWidget {
  Q_OBJECT
 public:
  SheetView(const Paper& paper, char16_t decimalSeparator, QWidget* parent = nullptr);
  ~SheetView() override;

  const Paper& paper() const { return paper_; }
  const ScoreSheet& sheet() const { return *sheet_; }
  CountBoxEdit* countBox(std::size_t row) const { return countBoxes_[row]; }

  // Every row back to full marks, keeping the task.
  void restore();
  // Sets the figures' fonts for the screen's scale (see scaledDigitPixels).
  void fitFiguresToScale(qreal devicePixelRatio);

 private:
  void buildControls();
  void applyTabOrder();
  void connectEvents();
  void load();
  template <typename Cell, typename Widget>
  Cell* keepCell(Widget* widget);

  const Paper& paper_;
  char16_t decimalSeparator_;
  std::vector<CountBoxEdit*> countBoxes_;
  std::vector<Spinner*> spinners_;
  std::vector<CaptionLabel*> wrongCountLabels_;
  std::vector<CaptionLabel*> sectionScoreLabels_;
  CaptionLabel* totalLabel_ = nullptr;
  qreal figuresScale_ = 1;
  TaskBox* taskBox_ = nullptr;
  PictureView* tablePicture_ = nullptr;
  PictureView* taskOverlay_ = nullptr;
  PictureButton* restoreButton_ = nullptr;

  std::vector<std::unique_ptr<TextCell>> cells_;
  std::unique_ptr<ScoreSheet> sheet_;
  std::unique_ptr<SheetCommands> commands_;
};

}  // namespace cet6::ui
