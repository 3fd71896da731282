// A mouse wheel event as the window system delivers it.
#pragma once

#include <QCoreApplication>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QWidget>

namespace cet::testing {

// Turns the wheel by `angle` (120 a notch, positive away from the user) over
// the middle of the widget. The event is spontaneous, as from the window
// system, so that a widget that ignores it passes it on to its parent (Qt
// delivers a wheel event sent by code to its receiver only).
inline void SendWheel(QWidget* widget, int angle) {
  const QPointF inside = QRectF(widget->rect()).center();
  QWheelEvent event(inside, widget->mapToGlobal(inside), QPoint(), QPoint(0, angle), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&event);
  QCoreApplication::instance()->notify(widget, &event);  // sendEvent would clear the flag
}

}  // namespace cet::testing
