// The calculator's own explanations: the help page, the about box and how
// to estimate a self-marked row.
#pragma once

#include <QString>

namespace cet::ui {

// The program's name as the window names it.
QString programTitle();
// The marking bands of translation and writing, for the rows a candidate
// marks for themselves.
QString markingBandsText();
// The keys the help page lists, as the window's own actions have them;
// checkAnswers empty on a paper without a key.
struct HelpKeys {
  QString undo, redo, restore, checkAnswers, copy, save, zoomIn, zoomOut, actualSize, help, menu;
};

// A short page: how the estimate is made, what 425 means, the keys.
QString helpPageHtml(const HelpKeys& keys);
QString aboutHtml();

}  // namespace cet::ui
