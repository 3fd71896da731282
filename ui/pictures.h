// The window's pictures, drawn from a paper's description so that they stay
// sharp at any scale: the score table, the overlay that shows the task box's
// other form in the table's cells, and the restore face.
#pragma once

#include <QSize>

class QColor;
class QPainter;

namespace cet {
struct Paper;
struct RowForm;
}  // namespace cet

namespace cet::ui {

inline constexpr QSize kRestoreFaceSize{57, 25};

enum class FaceState { Normal, Hovered, Pressed };

void drawTablePicture(QPainter& painter, const Paper& paper);
// Cells C and D of the task's row as `form` prints them.
void drawTaskOverlay(QPainter& painter, const RowForm& form);
// The restore face, its word in `word`.
void drawRestoreFace(QPainter& painter, FaceState state, const QColor& word);

}  // namespace cet::ui
