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

// Where Qt's own translations are read from: Qt's installed translations on
// Linux; on Windows, the program's resources, where the build puts Qt's
// Chinese ones, so that the .exe carries them wherever it is copied.
QString qtTranslationsDir();

// Before the application is made: the platform defaults the program wants
// where the user has not named a platform (on Windows, Qt's FreeType font
// engine; see startup.cpp). Nothing elsewhere.
void choosePlatformDefaults();

// Loads and installs Qt's own translations (the texts Qt supplies itself, such
// as a line edit's context menu) for the locale. Returns the installed
// translator, owned by the application, or nullptr when the locale is C or Qt
// ships no translation for it.
QTranslator* installQtTranslations(const QLocale& locale);

// The program's own texts in the user's language, where it has them (Chinese);
// the translator, owned by the application, or nothing.
QTranslator* installOwnTranslations(const QLocale& locale);

// The notice printed at start-up when no installed face covers Chinese, given
// the font families that do; empty when there is one.
QString chineseFontNotice(const QStringList& familiesCoveringChinese);

// Where the top-left corner of a window frame of the given size goes: centred
// in the screen's available area, except that a frame too large for the area
// keeps its top (the title bar) and its left edge inside it.
QPoint framePosition(QSize frame, const QRect& available);

}  // namespace cet::app
