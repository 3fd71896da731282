// What the program does around its window at start: Qt's own translations,
// the check for a Chinese face, and where the window goes on the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QLocale;
class QTranslator;

namespace cet::app {

// Loads and installs Qt's own translations (the texts Qt supplies itself, such
// as a line edit's context menu) for the locale. Returns the installed
// translator, owned by the application, or nullptr when the locale is C or Qt
// ships no translation for it.
QTranslator* installQtTranslations(const QLocale& locale);

// The notice printed at start-up when no installed face covers Chinese, given
// the font families that do; empty when there is one.
QString chineseFontNotice(const QStringList& familiesCoveringChinese);

// Where the top-left corner of a window frame of the given size goes: centred
// in the screen's available area, except that a frame too large for the area
// keeps its top (the title bar) and its left edge inside it.
QPoint framePosition(QSize frame, const QRect& available);

}  // namespace cet::app
