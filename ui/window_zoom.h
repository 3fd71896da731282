// The zoom of the window's table and the window's fit to its screen: the zoom
// shown and the one asked for, the table as large as asked but no larger than
// the screen holds with the window's frame, the total included, and the frame
// kept inside the screen's work area. A window manager may frame, move or
// resize the window after it is shown (one started alongside the program, as
// a desktop's autostart does), and panels may change the work area: the
// window fits again and keeps its title bar on the screen.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>

class QScreen;
class QWidget;

namespace cet::ui {

class SavedState;
class SheetView;

// Where a window frame goes that should stay where it is but has grown or
// been pushed out: moved back just enough that it lies inside the available
// area, its top-left corner (the title bar) first.
QPoint keptInside(const QRect& frame, const QRect& available);

class WindowZoom : public QObject {
  Q_OBJECT
 public:
  // Zooms the table that fills `window`. With saved state, starts from the
  // zoom kept there and keeps there the zoom the next start should open at.
  WindowZoom(QWidget* window, SavedState* saved);

  // Another table (another paper): shown at the zoom asked for, as it fits.
  void showTable(SheetView* table);
  // The table at a zoom (1 is 100 %), as large as asked within the range,
  // but no larger than the screen holds.
  void setZoom(qreal zoom);
  qreal zoom() const { return zoom_; }
  // `preferred` where the window fits its screen at it, else the largest
  // zoom step below it that fits.
  qreal fitting(qreal preferred) const;

 signals:
  // The zoom shown changed, or the room the screen leaves for it.
  void changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void startWatching();
  void watchScreen(QScreen* screen);
  void resized(QSize size);
  void moved();
  bool followFrame();
  void fit();
  void show(qreal zoom);
  void keepInside();
  void remember();
  qreal smallest() const;

  QWidget* window_;
  SavedState* saved_;
  SheetView* table_ = nullptr;
  QSize layout_;         // the table's size at 100 %
  qreal zoom_ = 1;       // shown
  qreal preferred_ = 1;  // asked for, where the screen holds it
  bool sizing_ = false;  // a resize of the window's own, not the user's
  bool framed_ = false;  // shown long enough for a window manager to frame it
  QTimer settling_;      // runs while shown so lately that a window manager may still place it
  bool watching_ = false;
  QSize frameSeen_{0, 0};  // what the frame added when last looked at
  QScreen* screen_ = nullptr;
};

}  // namespace cet::ui
