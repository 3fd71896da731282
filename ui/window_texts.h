// The window's texts are written in English in the code, through Qt's
// translation functions, and kept in Chinese in translations/cet-window_zh.ts.
// The window speaks Chinese whatever the user's locale: it is the picture of
// a Chinese paper's score table, and its controls read with the table.
#pragma once

class QTranslator;

namespace cet::ui {

// Installs the window's Chinese texts in the application; null if they could
// not be loaded. Owned by the application.
QTranslator* installWindowTexts();

}  // namespace cet::ui
