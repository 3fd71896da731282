// The controls laid over one paper's table: the picture, the paper switch, on
// each row a count box, a spinner and a wrong-count label; the section
// scores, the total and the report, the task box where the paper has one,
// the restore button and the hint. Built from the paper's description with
// the sheet's starting contents, stacked and tab-ordered, then placed and
// lettered again at every zoom. They are the table widget's children; what
// they show later and where their events go is the table's business.
#pragma once

#include <QCoreApplication>
#include <QRect>
#include <QString>
#include <cstddef>
#include <vector>

#include "calc/paper.h"
#include "calc/sheet_state.h"

class QAbstractButton;
class QColor;
class QLabel;
class QTimer;
class QWidget;

namespace cet::ui {

class CaptionLabel;
class CountBoxEdit;
class PictureButton;
class PictureView;
class Spinner;
class TaskBox;

class SheetControls {
  Q_DECLARE_TR_FUNCTIONS(cet::ui::SheetControls)

 public:
  // A button of the paper switch and the paper it shows.
  struct PaperButton {
    QAbstractButton* button = nullptr;
    const Paper* paper = nullptr;
  };

  // Builds the controls on `table`, sized for the paper at 100 %.
  SheetControls(const Paper& paper, const SheetState& state, QWidget* table);
  SheetControls(const SheetControls&) = delete;
  SheetControls& operator=(const SheetControls&) = delete;

  const std::vector<CountBoxEdit*>& countBoxes() const { return countBoxes_; }
  const std::vector<Spinner*>& spinners() const { return spinners_; }
  // Each row's wrong count: a label, or where the row takes a typed wrong
  // count, a box; the other is null.
  const std::vector<CaptionLabel*>& wrongCountLabels() const { return wrongCountLabels_; }
  const std::vector<CountBoxEdit*>& wrongCountBoxes() const { return wrongCountBoxes_; }
  const std::vector<CaptionLabel*>& sectionScoreLabels() const { return sectionScoreLabels_; }
  CaptionLabel* totalLabel() const { return totalLabel_; }
  // The score report's combined figure, the range of its estimates and the
  // verdict; null where the paper has none.
  CaptionLabel* combinedLabel() const { return combinedLabel_; }
  CaptionLabel* rangeLabel() const { return rangeLabel_; }
  CaptionLabel* verdictLabel() const { return verdictLabel_; }
  // Null where the paper has no task row.
  TaskBox* taskBox() const { return taskBox_; }
  PictureView* taskOverlay() const { return taskOverlay_; }
  PictureButton* restoreButton() const { return restoreButton_; }
  // Empty where the table has no title band.
  const std::vector<PaperButton>& paperButtons() const { return paperButtons_; }

  // A brief cue on a row's printed cells beside its box: why an entry was
  // refused or changed ("最多 8 题").
  void showHint(std::size_t row, const QString& hint);

  // Every control, font and picture scaled from the layout at 100 %, the
  // fonts set for the screen's pixel ratio (see scaledDigitPixels).
  void setZoom(qreal zoom);
  qreal zoom() const { return zoom_; }
  void followScale(qreal devicePixelRatio);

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
  void buildTablePicture(const SheetState& state);
  void buildPaperSwitch();
  void buildScoreLabels(const SheetState& state);
  void buildReportLabels();
  void buildRestoreButton();
  void buildRows(const SheetState& state);
  CountBoxEdit* addCountBox(const QString& name, const QRect& layout, const QString& text,
                            const QString& accessibleName);
  void buildTaskBox(const SheetState& state);
  void buildHint();
  void applyTabOrder();

  const Paper& paper_;
  QWidget* table_;
  std::vector<CountBoxEdit*> countBoxes_;
  std::vector<Spinner*> spinners_;
  std::vector<CaptionLabel*> wrongCountLabels_;
  std::vector<CountBoxEdit*> wrongCountBoxes_;
  std::vector<CaptionLabel*> sectionScoreLabels_;
  CaptionLabel* totalLabel_ = nullptr;
  CaptionLabel* combinedLabel_ = nullptr;
  CaptionLabel* rangeLabel_ = nullptr;
  CaptionLabel* verdictLabel_ = nullptr;
  std::vector<PaperButton> paperButtons_;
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
};

}  // namespace cet::ui
