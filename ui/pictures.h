// The window's three pictures, drawn from data so that they stay sharp at any
// scale: the score table, the cloze overlay and the restore face.
#pragma once

#include <QPainter>
#include <QSize>

namespace cet6::ui {

inline constexpr QSize kTablePictureSize{530, 600};
inline constexpr QSize kClozeOverlaySize{159, 29};
inline constexpr QSize kRestoreFaceSize{57, 25};

void DrawTablePicture(QPainter& painter);
void DrawClozeOverlay(QPainter& painter);
void DrawRestoreFace(QPainter& painter);

}  // namespace cet6::ui
