/*
 * Scales the table's 100 % layout to a zoom and picks zooms from a fixed list of steps: the next
 * step in or out, the smallest legible step for a pixel ratio, and the largest zoom that fits a
 * room. A zoom within kSameStep of a step counts as that step, so a zoom such as 2/3 that is not
 * held exactly neither repeats nor skips a step.
 */
#include "ui/zoom.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace cet::ui::zoom {
namespace {

constexpr std::array kSteps{0.5, 2.0 / 3, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
// stepIn(0.6667) compares each step with 0.6717, so it goes to 0.75 rather than back to 2/3.
constexpr qreal kSameStep = 0.005;

int scaled(int layout, qreal zoom) { return static_cast<int>(std::lround(layout * zoom)); }

}  // namespace

QPoint scaled(QPoint layout, qreal zoom) {
  return {scaled(layout.x(), zoom), scaled(layout.y(), zoom)};
}

QSize scaled(QSize layout, qreal zoom) {
  return {scaled(layout.width(), zoom), scaled(layout.height(), zoom)};
}

QRect scaled(const QRect& layout, qreal zoom) {
  // The edges scaled, not the size: two cells that touch keep touching.
  const QPoint topLeft = scaled(layout.topLeft(), zoom);
  // bottomRight is inclusive, so the edge one past it is scaled and one pixel taken back. Cells
  // spanning 0..9 at 1.5 end at lround(15) - 1 = 14, and the next cell starts at 15.
  const QPoint end = scaled(layout.bottomRight() + QPoint(1, 1), zoom);
  return {topLeft, end - QPoint(1, 1)};
}

qreal stepIn(qreal zoom) {
  const auto next = std::find_if(kSteps.begin(), kSteps.end(),
                                 [zoom](qreal step) { return step > zoom + kSameStep; });
  // Past the last step the zoom stays at kLargest.
  return next == kSteps.end() ? kLargest : *next;
}

qreal stepOut(qreal zoom) {
  const auto next = std::find_if(kSteps.rbegin(), kSteps.rend(),
                                 [zoom](qreal step) { return step < zoom - kSameStep; });
  // Below the first step the zoom stays at 50 %.
  return next == kSteps.rend() ? kSteps.front() : *next;
}

qreal smallest(qreal devicePixelRatio) {
  const auto legible = std::find_if(kSteps.begin(), kSteps.end(), [devicePixelRatio](qreal step) {
    return step * devicePixelRatio >= kSmallest - kSameStep;
  });
  // At ratio 1, 0.75 is the first step with 0.75 ≥ 0.745, so the result is kSmallest. At ratio
  // 1.25, 2/3 gives 0.833 and is taken. At ratio 2, 0.5 gives 1.0, so the result is 50 %.
  return legible != kSteps.end() && *legible < kSmallest ? *legible : kSmallest;
}

qreal holding(QSize layout, QSize extra, QSize room) {
  // Scaled sizes are rounded to the nearest pixel: at this zoom the table
  // fills the room to its last pixel and no further.
  const qreal across = qreal(room.width() - extra.width()) / layout.width();
  const qreal down = qreal(room.height() - extra.height()) / layout.height();
  return std::min(across, down);
}

qreal fitting(QSize layout, QSize extra, QSize room, qreal preferred, qreal smallest) {
  preferred = std::min(preferred, kLargest);
  if (layout.isEmpty()) return preferred;
  const auto fits = [&](qreal zoom) {
    const QSize window = scaled(layout, zoom) + extra;
    return window.width() <= room.width() && window.height() <= room.height();
  };
  // A fitting preferred zoom is kept even between steps, but it is raised to smallest.
  if (fits(preferred)) return std::max(preferred, smallest);
  const auto largest = std::find_if(kSteps.rbegin(), kSteps.rend(), [&](qreal step) {
    return step < preferred && step >= smallest - kSameStep && fits(step);
  });
  // When no step down to smallest fits, smallest is returned even though the table then exceeds
  // the room.
  return largest == kSteps.rend() ? smallest : *largest;
}

}  // namespace cet::ui::zoom
