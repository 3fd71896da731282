// The window's zoom. The table is laid out in pixels at 100 %; at another
// zoom every place and size is that layout scaled, rounded to whole pixels
// edge by edge so that neighbouring cells stay neighbours.
#pragma once

#include <QRect>
#include <QSize>

namespace cet::ui::zoom {

// Below three quarters the 9-point figures stand under 7 pixels on a screen
// at 100 %, the count boxes' digits lose their lowest row and the bands'
// bold glyphs break (see the contrast test's legibility).
inline constexpr qreal kSmallest = 0.75;
inline constexpr qreal kLargest = 3;

QPoint scaled(QPoint layout, qreal zoom);
QSize scaled(QSize layout, qreal zoom);
QRect scaled(const QRect& layout, qreal zoom);

// The next zoom in or out from `zoom` among the steps the keys and the wheel
// take, from 75 % to 300 %; a zoom between steps goes to its neighbour.
qreal stepIn(qreal zoom);
qreal stepOut(qreal zoom);

// The largest zoom, at most `preferred`, at which `layout` plus `extra` (a
// window frame) fits in `room`; never below the smallest zoom.
qreal fitting(QSize layout, QSize extra, QSize room, qreal preferred);

}  // namespace cet::ui::zoom
