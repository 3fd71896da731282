// The colours and the Song face that the table picture and the controls on
// it share.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QStringList>

namespace cet {
struct Paper;
}

class QPainter;

namespace cet::ui {

namespace colour {
// The window's light blue: its ground, the title band and the count cells.
inline constexpr QColor kLightBlue{0xB4, 0xDD, 0xFD};
inline constexpr QColor kGrid{0xDB, 0xDB, 0xDB};  // grid lines and the frame
inline constexpr QColor kTitleBand = kLightBlue;
inline constexpr QColor kTitle{0xFB, 0x77, 0x02};
inline constexpr QColor kRule{0x68, 0xBA, 0xF2};
inline constexpr QColor kHeaderShade{0xF8, 0xF8, 0xF8};
inline constexpr QColor kHeaderStrip{0xF4, 0xF4, 0xF4};
inline constexpr QColor kPaperCells{0xED, 0xF7, 0xFF};  // the paper's own columns
inline constexpr QColor kCountCells = kLightBlue;       // the right and wrong counts
inline constexpr QColor kSubtotal{0xFA, 0x08, 0x08};
inline constexpr QColor kBarRed{0xFF, 0x12, 0x00};
inline constexpr QColor kBarBlue{0x82, 0xC3, 0xF6};
inline constexpr QColor kEmptyBand{0xC6, 0xE4, 0xFB};
inline constexpr QColor kFooter{0x2B, 0x9F, 0xF9};
inline constexpr QColor kFooterText{0xFE, 0xFB, 0x01};
inline constexpr QColor kLegend{0xFF, 0xA5, 0x1E};
inline constexpr QColor kWindowBackground = kLightBlue;
inline constexpr QColor kScoreText{0xFF, 0x00, 0x00};
// Today's look: the original's hues darkened until each reaches 4.5:1 on
// its ground. The figures' red serves the score report in the empty band too.
inline constexpr QColor kTodayTitle{0x9A, 0x3A, 0x00};
inline constexpr QColor kTodayHead{0xC0, 0x00, 0x00};  // 错题数, 合计
inline constexpr QColor kReportText{0xA0, 0x00, 0x00};
inline constexpr QColor kTodayFooterText{0x00, 0x26, 0x4D};
inline constexpr QColor kTodayRestore{0x60, 0x0E, 0x00};
// The verdict once the line is reached, and while the estimates lie on both
// sides of it; the paper switch's text.
inline constexpr QColor kReached{0x0B, 0x5D, 0x1E};
inline constexpr QColor kUncertain{0x7A, 0x4A, 0x00};
inline constexpr QColor kSwitchText{0x0B, 0x3D, 0x91};
// The keyboard's focus on a control (a ring), and the chosen item of a list.
inline constexpr QColor kFocus{0x0A, 0x64, 0xC8};
// The hint by a box whose entry was refused or changed.
inline constexpr QColor kHintGround{0xFF, 0xF4, 0xC2};
inline constexpr QColor kHintText{0x4A, 0x2A, 0x00};
// The restore face: border, the two halves of its gloss, and its word.
inline constexpr QColor kRestoreGlossTop{0xB2, 0xDC, 0xFD};
inline constexpr QColor kRestoreGlossMiddle{0x8A, 0xCA, 0xFC};
inline constexpr QColor kRestoreGlossLower{0x56, 0xB3, 0xFB};
inline constexpr QColor kRestoreGlossBottom{0x30, 0xA1, 0xF9};
inline constexpr QColor kRestoreText{0xFD, 0x39, 0x04};
// The window's own title bar, where the compositor leaves it to the program.
inline constexpr QColor kTitleBar{0xE6, 0xE6, 0xE6};
inline constexpr QColor kTitleBarBorder{0x9A, 0x9A, 0x9A};
inline constexpr QColor kTitleBarText{0x20, 0x20, 0x20};
inline constexpr QColor kTitleBarInactiveText{0x80, 0x80, 0x80};
}  // namespace colour

// What differs between the original window's table and today's papers': the
// texts' colours, which on today's papers reach WCAG 2.1 AA contrast (4.5:1)
// against what they are drawn on, keeping the blue bands and red figures; the
// total on a white cell of its own, apart from the raw points' sum, which is
// named as raw points and set smaller; and typed digits as large as the
// table's other figures; and a click into a count box selects its text.
struct TableLook {
  QColor title;     // on the title band, with a white halo
  QColor redHead;   // 错题数, on the header's white
  QColor subtotal;  // 合计 and its raw points, on the paper's cells
  QColor score;     // wrong counts, section scores and (自估分), on the count cells
  QColor legend;    // 估分结果仅供参考, on the footer
  QColor rawTotal;  // the raw points' sum and its name, on the footer
  QColor total;
  QColor totalGround;                  // under 你的总分 and the total
  QColor restore;                      // 恢复, on its gloss
  const char* rawTotalName = nullptr;  // in English, shown through tableText()
  int rawTotalPixels = 0;
  int countBoxPixels = 0;
  bool clickSelectsCount = false;
};
const TableLook& lookOf(const Paper& paper);

inline constexpr int kDefaultFontPixels = 12;  // 9 pt
inline constexpr int kLabelFontPixels = 14;    // 10.5 pt
inline constexpr int kLargeFontPixels = 16;    // 12 pt
inline constexpr int kCellFontPixels = 16;     // the table's printed cells
inline constexpr int kTitleFontPixels = 16;
inline constexpr int kTitleLetterSpacing = 2;

// The Song faces the window asks for, in order of preference (宋体 first):
// those installed, or all of them where none is.
const QStringList& songFamilies();

// The window's Song face (宋体 where installed) at a pixel size. Where the
// face has no bold of its own and the engine does not widen synthetic bold,
// each character gets the extra pixel that the layout's bold captions assume.
QFont songFont(int pixelSize, bool bold = false);

// How text is drawn at a scale: at 100 % from the Song face's own bitmaps,
// unsmoothed, elsewhere smoothed. Neither Chinese nor the figures need
// shaping, which would cost start-up a text layout for every face and size.
QFont::StyleStrategy textStrategy(qreal devicePixelRatio);

// The ring that shows which control has the keyboard's focus, drawn inside
// `rect` over the control's own edge, the same on every control.
void drawFocusRing(QPainter& painter, const QRect& rect);

// The default font of the window and, set as the application's, of every
// control and menu: the Song face at 9 points, drawn from its own bitmaps at
// 100 % and smoothed at other scales.
QFont windowFont(qreal devicePixelRatio);

// Scaled up, the engine's synthetic bold is faint beside the bold bitmaps of
// 100 %, so bold text is struck a second time this far (in the layout's
// pixels) to its right, as bold Song text is drawn classically; 0 at 100 %,
// and below, where a second stroke a pixel over fills the small glyphs.
qreal boldStrike(qreal devicePixelRatio);

// The pixel size at which the Song face's outlines, drawn away from 100 %,
// give digits as tall as its bitmaps give them at 100 % at `pixelSize`, so
// that the window's figures grow with the desktop's scale like everything else.
int scaledDigitPixels(int pixelSize);

}  // namespace cet::ui
