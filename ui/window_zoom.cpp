#include "ui/window_zoom.h"

#include <QEvent>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "ui/saved_state.h"
#include "ui/sheet_view.h"
#include "ui/table_geometry.h"
#include "ui/zoom.h"

namespace cet::ui {
namespace {

// Room for a window manager's frame around the window before it has been
// framed: borders and a title bar somewhat larger than most.
constexpr QSize kFrameAllowance{16, 48};
constexpr int kFramedAfterMs = 250;
// How long after the window is shown a window manager's moves are taken as
// placing it, not as the user's: one started with the program frames the
// window a second or so after it maps.
constexpr int kSettlingMs = 5000;
// How often the frame is looked at meanwhile: a window manager that frames
// the window in place neither moves nor resizes it, and Qt learns of the
// frame without an event of its own.
constexpr int kSettlingCheckMs = 100;

// The window's frame as the platform knows it now; a widget keeps what it
// learnt at its last move or resize.
QRect frameOf(const QWidget* shown) {
  const QWindow* handle = shown->windowHandle();
  return handle && shown->isVisible() ? handle->frameGeometry() : shown->frameGeometry();
}

// At a fractional scale Qt rounds the window and its frame to whole pixels
// each on its own: the frame may be a pixel larger than it says.
QSize roundingSlack(const QWidget* shown) {
  const qreal ratio = shown->devicePixelRatioF();
  return ratio == std::floor(ratio) ? QSize(0, 0) : QSize(1, 1);
}

}  // namespace

QPoint keptInside(const QRect& frame, const QRect& available) {
  QPoint place = frame.topLeft();
  place.setX(
      std::max(std::min(place.x(), available.right() + 1 - frame.width()), available.left()));
  place.setY(
      std::max(std::min(place.y(), available.bottom() + 1 - frame.height()), available.top()));
  return place;
}

WindowZoom::WindowZoom(QWidget* window, SavedState* saved)
    : QObject(window), window_(window), saved_(saved) {
  if (saved_) preferred_ = saved_->zoom().value_or(1);
  window_->installEventFilter(this);
}

void WindowZoom::showTable(SheetView* table) {
  const bool first = table_ == nullptr;
  table_ = table;
  layout_ = TableGeometry(table->paper()).size();
  // A zoom kept smaller than the screen needs (as an older version kept a
  // zoom-out) opens as large as the screen holds, up to 100 %.
  if (first) preferred_ = std::max(preferred_, fitting(1));
  show(fitting(preferred_));
}

void WindowZoom::setZoom(qreal zoom) {
  preferred_ = fitting(std::clamp(zoom, zoom::kSmallest, zoom::kLargest));
  show(preferred_);
  remember();
}

qreal WindowZoom::fitting(qreal preferred) const {
  const QWidget* shown = window_->window();
  const QScreen* screen = shown->screen();
  if (!screen) return preferred;
  // What the window's frame (and a frame of our own around the window) adds.
  const QRect frame = frameOf(shown);
  QSize extra = frame.size() - window_->size();
  if (!framed_ && frame.size() == shown->size()) extra += kFrameAllowance;
  return zoom::fitting(layout_, extra, screen->availableGeometry().size(), preferred, smallest());
}

void WindowZoom::show(qreal zoom) {
  zoom_ = zoom;
  table_->setZoom(zoom);
  sizing_ = true;
  window_->setMinimumSize(zoom::scaled(layout_, smallest()));
  window_->resize(table_->size());
  sizing_ = false;
  table_->move(0, 0);
  // A larger table must not push the footer off the screen.
  keepInside();
  emit changed();
}

void WindowZoom::keepInside() {
  QWidget* shown = window_->window();
  if (!shown->isVisible() || !shown->screen()) return;
  const QRect frame = frameOf(shown);
  const QRect available = shown->screen()->availableGeometry();
  if (keptInside(frame, available) == frame.topLeft()) return;
  // Once moved, moved as if a pixel larger where the frame may be.
  const QPoint place =
      keptInside(QRect(frame.topLeft(), frame.size() + roundingSlack(shown)), available);
  if (place == frame.topLeft()) return;
  // The window itself placed, not its frame: moving a frame goes by the
  // widget's copy of it, which misses one given in place.
  const QWindow* handle = shown->windowHandle();
  const QRect window = handle ? handle->geometry() : shown->geometry();
  shown->setGeometry(QRect(window.topLeft() + (place - frame.topLeft()), window.size()));
}

void WindowZoom::remember() {
  // The next start opens at least as large as the screen holds up to 100 %:
  // a zoom-out is this run's, a zoom-in is kept. A step below 75 % is the
  // screen's, not the user's: the next start fits down to it again.
  if (saved_) saved_->rememberZoom(std::max({preferred_, fitting(1), zoom::kSmallest}));
}

qreal WindowZoom::smallest() const { return zoom::smallest(window_->devicePixelRatioF()); }

bool WindowZoom::eventFilter(QObject* watched, QEvent* event) {
  QWidget* topLevel = window_->window();
  if (watched == window_ && event->type() == QEvent::Show && !watching_) startWatching();
  if (watched == topLevel && event->type() == QEvent::Move) moved();
  if (watched == window_ && event->type() == QEvent::Resize) {
    resized(static_cast<QResizeEvent*>(event)->size());
  }
  return QObject::eventFilter(watched, event);
}

void WindowZoom::startWatching() {
  QWidget* topLevel = window_->window();
  if (!topLevel->windowHandle()) return;
  watching_ = true;
  if (topLevel != window_) topLevel->installEventFilter(this);
  connect(topLevel->windowHandle(), &QWindow::screenChanged, this, &WindowZoom::watchScreen);
  watchScreen(topLevel->screen());
  frameSeen_ = frameOf(topLevel).size() - window_->size();
  // Where the platform knows the window's frame now, it decides at once
  // whether the whole table fits; a window manager frames it a little later.
  fit();
  QTimer::singleShot(kFramedAfterMs, this, [this] {
    // By now a frame the window has is usually known, and the room kept for
    // one is given to the table; a frame that comes later fits it again.
    // Under Wayland a program learns neither the title bar a compositor
    // draws nor the panels it keeps (the work area is the whole screen),
    // so the room stays kept there.
    framed_ = !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    fit();
  });
  connect(&settling_, &QTimer::timeout, this, [this] {
    if (!followFrame()) keepInside();
  });
  settling_.start(kSettlingCheckMs);
  QTimer::singleShot(kSettlingMs, &settling_, &QTimer::stop);
}

void WindowZoom::watchScreen(QScreen* screen) {
  if (screen_) disconnect(screen_, &QScreen::availableGeometryChanged, this, nullptr);
  screen_ = screen;
  if (screen_) connect(screen_, &QScreen::availableGeometryChanged, this, &WindowZoom::fit);
}

// Whether what the frame adds has changed since last seen (the window manager
// has framed the window, or taken its frame): the window fits again.
bool WindowZoom::followFrame() {
  const QSize frame = frameOf(window_->window()).size() - window_->size();
  if (frame == frameSeen_) return false;
  frameSeen_ = frame;
  fit();
  return true;
}

// Moved: by the window manager, where it comes so soon after the window is
// shown.
void WindowZoom::moved() {
  if (sizing_ || !watching_) return;
  if (!followFrame() && settling_.isActive()) keepInside();
}

void WindowZoom::resized(QSize size) {
  if (sizing_ || !table_ || size == table_->size()) return;
  // Framed by a window manager, or a resize of the window's own since.
  if (followFrame() || size != window_->size()) return;
  // Resized by its edge: the table as large as the window holds, centred.
  preferred_ = std::clamp(zoom::holding(layout_, QSize(0, 0), size), smallest(), zoom::kLargest);
  zoom_ = preferred_;
  table_->setZoom(zoom_);
  table_->move((window_->width() - table_->width()) / 2,
               (window_->height() - table_->height()) / 2);
  remember();
  emit changed();
}

void WindowZoom::fit() { show(fitting(preferred_)); }

}  // namespace cet::ui
