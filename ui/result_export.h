// The result taken out of the window: as text for the clipboard, and as a
// picture of the table saved to a file the user names.
#pragma once

#include <QString>

class QWidget;

namespace cet::ui {

class SheetView;

// The report as plain text, to paste into a chat.
QString resultText(const SheetView& view);

// The table as `view` shows it now, drawn at twice its size at 100 % or at
// `pixelRatio`, whichever is larger, to share where 100 % is too small to
// read; written as PNG. Empty, or why it could not be written.
QString savePicture(const SheetView& view, qreal pixelRatio, const QString& path);

// Asks where with the file dialog, saves, and says where it went under
// `window` for a few seconds, or why it could not be written.
void askAndSavePicture(QWidget* window, const SheetView& view);

}  // namespace cet::ui
