// The window's zoom. The table is laid out in pixels at 100 %; at another
// zoom every place and size is that layout scaled, rounded to whole pixels
// edge by edge so that neighbouring cells stay neighbours.
#pragma once

#include <QRect>
#include <QSize>

namespace cet::ui::zoom {

// Below three quarters the 9-point figures stand under 7 pixels on a screen
// at 100 %, the count boxes' digits lose their lowest row and the bands'
// bold glyphs break (see the contrast test's legibility): the keys, the
// wheel and a kept zoom go no lower.
inline constexpr qreal kSmallest = 0.75;
inline constexpr qreal kLargest = 3;

// The smallest zoom a window fitted to a screen of that pixel ratio, or
// resized by its edge there, takes: 75 %, or lower where a step gives the
// figures as many of the screen's pixels (50 % at 200 %), so that a scaled
// screen too small for 75 % still shows the whole table.
qreal smallest(qreal devicePixelRatio);

QPoint scaled(QPoint layout, qreal zoom);
QSize scaled(QSize layout, qreal zoom);
QRect scaled(const QRect& layout, qreal zoom);

// The next zoom step in or out from `zoom`, from 50 % to 300 %; a zoom
// between steps goes to its neighbour.
qreal stepIn(qreal zoom);
qreal stepOut(qreal zoom);

// The largest zoom at which `layout` plus `extra` (a window frame) fits in
// `room`, step or not: what the window's edge asks for.
qreal holding(QSize layout, QSize extra, QSize room);

// `preferred` (at most the largest zoom) where `layout` plus `extra` fits in
// `room` at it, else the largest step below it that fits; never below
// `smallest`.
qreal fitting(QSize layout, QSize extra, QSize room, qreal preferred, qreal smallest);

}  // namespace cet::ui::zoom
