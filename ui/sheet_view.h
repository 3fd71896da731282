// One paper's table: the controls over its picture (see SheetControls),
// showing a paper's sheet of the calculator's session. The controls pass
// their events to the session, and the sheet says what to show anew.
#pragma once

#include <QKeySequence>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "calc/paper.h"
#include "calc/score_sheet.h"
#include "calc/session.h"
#include "calc/sheet_history.h"
#include "ui/sheet_controls.h"
#include "ui/spinner.h"

namespace cet::ui {

class CountBoxEdit;

class SheetView : public QWidget {
  Q_OBJECT
 public:
  // Shows `sheet` as it is; the events of its controls go to `session`,
  // whose shown sheet it is. Without a session it is a picture only.
  SheetView(const ScoreSheet& sheet, Session* session, QWidget* parent = nullptr);
  ~SheetView() override;

  const Paper& paper() const { return paper_; }
  const ScoreSheet& sheet() const { return sheet_; }
  CountBoxEdit* countBox(std::size_t row) const { return controls_.countBoxes()[row]; }

  // Every row back to full marks, keeping the task.
  void restore();
  // The key that presses 恢复.
  QKeySequence restoreShortcut() const;
  // Shows what the sheet changed without the controls (an undone step).
  void refresh(const ChangedTexts& changes) { showChanges(changes, false); }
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
  qreal zoom() const { return controls_.zoom(); }
  // Sets the fonts for the screen's pixel ratio (see scaledDigitPixels).
  void followScale(qreal devicePixelRatio);

 signals:
  // After every change the user made to what the sheet shows (not after a
  // refresh).
  void changed();
  // 恢复 was pressed, or another paper picked in the title band.
  void restoreRequested();
  void paperRequested(const cet::Paper& paper);
  // Ctrl with the wheel over the table: steps in (positive) or out.
  void zoomRequested(int steps);

 protected:
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void connectEvents();
  // A row's count box, or the box of its wrong count.
  void connectEntryBox(CountBoxEdit* edit, std::size_t row, Box box);
  // Up or down on a row's box, as its arrows, keys and the wheel make it.
  void step(std::size_t row, Box box, bool up);
  // Writes what the sheet changed into the controls, and says so where the
  // user changed it.
  void showChanges(const ChangedTexts& changes, bool byUser);
  void showReport();

  const Paper& paper_;
  const ScoreSheet& sheet_;
  Session* session_;
  SheetControls controls_;  // built from the sheet's starting contents
  bool showing_ = false;    // a box's change while the sheet's own text is written
  WheelSteps zoomWheel_;    // Ctrl with the wheel over the table
};

}  // namespace cet::ui
