// The result taken out of the window: as text for the clipboard, and as a
// picture of the table saved to a file the user names.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace cet {
class Session;
}

namespace cet::ui {

class SheetView;

// The session's report as plain text, to paste into a chat; rows the key
// check filled name their wrong items.
QString resultText(const Session& session);

// The rows of the report that name wrong items, a line each: "长对话 对 6，
// 错 2：3、7".
QStringList wrongItemLines(const Session& session);

// The table as `view` shows it now, drawn at twice its size at 100 % or at
// `pixelRatio`, whichever is larger, to share where 100 % is too small to
// read, with `notes` (wrongItemLines) written under it; written as PNG.
// Empty, or why it could not be written.
QString savePicture(const SheetView& view, const QStringList& notes, qreal pixelRatio,
                    const QString& path);

// Asks where with the file dialog, saves, and says where it went under
// `window` for a few seconds, or why it could not be written.
void askAndSavePicture(QWidget* window, const SheetView& view, const QStringList& notes);

}  // namespace cet::ui
