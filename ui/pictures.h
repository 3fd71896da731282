// The window's pictures, drawn from a paper's description so that they stay
// sharp at any scale: the score table, the overlay that shows the task box's
// other form in the table's cells, and the restore face.
#pragma once

#include <QSize>
#include <QString>
#include <cstddef>

class QColor;
class QPainter;

namespace cet {
struct Paper;
struct RowForm;
}  // namespace cet

namespace cet::ui {

inline constexpr QSize kRestoreFaceSize{57, 25};

enum class FaceState { Normal, Hovered, Pressed };

// The table's own words (its heads, 合计, the footer's, 恢复) are written in
// English and shown from the window's catalogue, as every window text is.
QString tableText(const char* english);
QString restoreWord();
// A column's head as the table prints it.
QString columnHead(std::size_t column);

void drawTablePicture(QPainter& painter, const Paper& paper);
// The task row's points and items cells as `form` prints them.
void drawTaskOverlay(QPainter& painter, const RowForm& form);
// The restore face, its word in `word`.
void drawRestoreFace(QPainter& painter, FaceState state, const QColor& word);

}  // namespace cet::ui
