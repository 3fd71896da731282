// One paper's table with its controls: the picture, and on each row a count
// box, a spinner and a wrong-count label; the section scores, the total, the
// task box where the paper has one, and the restore button. Everything is
// built from the paper's description. The controls show the score sheet's
// state and pass their events to it; the sheet says what to show anew.
#pragma once

#include <QKeySequence>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "calc/paper.h"
#include "calc/score_sheet.h"
#include "calc/sheet_history.h"
#include "ui/spinner.h"

class QAbstractButton;
class QLabel;
class QTimer;

namespace cet::ui {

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
  const ScoreSheet& sheet() const { return sheet_; }
  CountBoxEdit* countBox(std::size_t row) const { return countBoxes_[row]; }

  // Every row back to full marks, keeping the task.
  void restore();
  // The key that presses 恢复.
  QKeySequence restoreShortcut() const;
  // The sheet as it was shown before, or counts kept from an earlier run.
  void load(const SheetState& kept);
  void enterCounts(const std::vector<std::u16string>& counts);
  // Whether the paper switch has the focus, and giving it to the paper shown.
  bool paperSwitchHasFocus() const;
  void focusPaperSwitch();
  // The focus in the first count box; on today's papers with its count
  // selected, as Tab and a click select a count, so that the first digit
  // typed replaces it.
  void focusFirstCount();
  // The table at a zoom: every control, font and picture scaled from the
  // layout at 100 %.
  void setZoom(qreal zoom);
  qreal zoom() const { return zoom_; }
  // Sets the fonts for the screen's pixel ratio (see scaledDigitPixels).
  void followScale(qreal devicePixelRatio);

 signals:
  // After every change the user made to what the sheet shows (not after
  // load or enterCounts, which put back what was shown or kept).
  void changed(const cet::SheetChange& change);
  // 恢复 was pressed, or another paper picked in the title band.
  void restoreRequested();
  void paperRequested(const cet::Paper& paper);
  // Ctrl with the wheel over the table: steps in (positive) or out.
  void zoomRequested(int steps);

 protected:
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A control's place in the layout at 100 %; a label's size is its caption's.
  struct Placed {
    QWidget* widget = nullptr;
    QRect layout;
  };
  // A control's type size at 100 %, and what it shows: the figures are set
  // larger away from 100 %, and the count boxes take the window's font there.
  struct Lettering {
    enum class Kind { Text, Figure, Box };
    int pixels = 0;
    bool bold = false;
    Kind kind = Kind::Text;
  };
  struct Lettered {
    QWidget* widget = nullptr;
    Lettering lettering;
  };
  CaptionLabel* addLabel(const QString& name, QPoint place, const QString& caption,
                         const QColor& text, const QColor& background, Lettering lettering);
  void placeAt(QWidget* widget, const QRect& layout);
  void placeOne(const Placed& placed) const;
  void letter(QWidget* widget, Lettering lettering);
  void letterOne(const Lettered& lettered) const;
  void applyScale();

  // The controls, created from the bottom of the stack up.
  void buildTablePicture();
  void buildPaperSwitch();
  void buildScoreLabels();
  void buildReportLabels();
  void showReport();
  void buildRestoreButton();
  void buildRows();
  void buildTaskBox();
  void buildHint();
  void applyTabOrder();
  void connectEvents();
  // A brief cue on a row's printed cells beside its box: why an entry was
  // refused or changed ("最多 8 题").
  void showHint(std::size_t row, const QString& hint);
  // Writes what the sheet changed into the controls, and says what the user
  // changed, if anything.
  void showChanges(const SheetChanges& changes, std::optional<SheetChange> change);

  const Paper& paper_;
  std::vector<CountBoxEdit*> countBoxes_;
  std::vector<Spinner*> spinners_;
  std::vector<CaptionLabel*> wrongCountLabels_;
  std::vector<CaptionLabel*> sectionScoreLabels_;
  CaptionLabel* totalLabel_ = nullptr;
  CaptionLabel* combinedLabel_ = nullptr;  // the score report's combined figure
  CaptionLabel* verdictLabel_ = nullptr;   // where the total stands against the line
  std::vector<QAbstractButton*> paperButtons_;
  std::vector<Placed> placed_;
  std::vector<Lettered> lettered_;
  std::vector<CaptionLabel*> captions_;
  qreal zoom_ = 1;
  qreal devicePixelRatio_ = 1;
  TaskBox* taskBox_ = nullptr;
  PictureView* tablePicture_ = nullptr;
  PictureView* taskOverlay_ = nullptr;
  PictureButton* restoreButton_ = nullptr;
  QLabel* hint_ = nullptr;
  QTimer* hintTimer_ = nullptr;

  ScoreSheet sheet_;
  bool showing_ = false;  // a box's change while the sheet's own text is written
  WheelSteps zoomWheel_;  // Ctrl with the wheel over the table
};

}  // namespace cet::ui
