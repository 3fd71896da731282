#include "pictures.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QStaticText>
#include <array>

#include "window_layout.h"

namespace cet6::ui {
namespace {

namespace palette {
constexpr QColor kGrid{0xDB, 0xDB, 0xDB};
constexpr QColor kTitleBand = colour::kWindowBackground;
constexpr QColor kTitle{0xFB, 0x77, 0x02};
constexpr QColor kRule{0x68, 0xBA, 0xF2};
constexpr QColor kHeaderShade{0xF8, 0xF8, 0xF8};
constexpr QColor kHeaderStrip{0xF4, 0xF4, 0xF4};
constexpr QColor kPaperCells{0xED, 0xF7, 0xFF};
// Shared with the labels that lie on these cells.
constexpr QColor kCountCells = colour::kCountColumns;
constexpr QColor kRed{0xFA, 0x08, 0x08};
constexpr QColor kBarRed{0xFF, 0x12, 0x00};
constexpr QColor kBarBlue{0x82, 0xC3, 0xF6};
constexpr QColor kEmptyBand{0xC6, 0xE4, 0xFB};
constexpr QColor kFooter = colour::kFooter;
constexpr QColor kYellow{0xFE, 0xFB, 0x01};
constexpr QColor kLegend{0xFF, 0xA5, 0x1E};
constexpr QColor kRestoreText{0xFD, 0x39, 0x04};
}  // namespace palette

// Columns A to G: left and right pixel, head, background.
struct Column {
  int left = 0, right = 0;
  const char16_t* head = u"";
  QColor background;
};
constexpr std::array<Column, 7> kColumns{{
    {1, 52, u"", palette::kPaperCells},
    {54, 162, u"题型", palette::kPaperCells},
    {164, 261, u"单题得分", palette::kPaperCells},
    {263, 322, u"题数", palette::kPaperCells},
    {324, 376, u"总分", palette::kPaperCells},
    {378, 462, u"正确题数", palette::kCountCells},
    {464, 528, u"错题数", palette::kCountCells},
}};
constexpr std::size_t kColumnB = 1, kColumnC = 2, kColumnD = 3, kColumnE = 4, kColumnF = 5,
                      kColumnG = 6;

constexpr int kBodyTop = 83;
constexpr int kLinePitch = 30;  // 29 pixels of cell and one of grid
constexpr int kLineCount = 15;
constexpr int kBodyBottomGrid = kBodyTop + kLineCount * kLinePitch - 1;  // y 532

constexpr int LineTop(int line) { return kBodyTop + (line - 1) * kLinePitch; }

// What the picture prints in columns B to E of each table line. These are the
// paper's printed figures, which for rows 2_2 and 2_3 are not the scoring
// weights; a subtotal line prints in bold red.
struct PrintedLine {
  const char16_t* cells[4];
  bool subtotal;
};
constexpr std::array<PrintedLine, kLineCount> kPrintedLines{{
    {{u"短对话", u"1", u"8", u"8"}, false},
    {{u"长对话", u"1", u"7", u"7"}, false},
    {{u"短文理解", u"1", u"10", u"10"}, false},
    {{u"复合式听写", u"0.5/单词", u"8", u"4"}, false},
    {{u"", u"2/句子", u"3", u"6"}, false},
    {{u"", u"", u"合计", u"35"}, true},
    {{u"快速阅读", u"1", u"10", u"10"}, false},
    {{u"短句问答", u"1", u"5", u"5"}, false},
    {{u"篇章阅读", u"2", u"10", u"20"}, false},
    {{u"", u"", u"合计", u"35"}, true},
    {{u"短文改错", u"1", u"10", u"10"}, false},
    {{u"翻译", u"1", u"5", u"5"}, false},
    {{u"", u"", u"合计", u"15"}, true},
    {{u"", u"15", u"1", u"15"}, false},
    {{u"", u"", u"合计", u"15"}, true},
}};

// Column A: one cell per section, its name written top to bottom.
struct SectionCell {
  int firstLine, lastLine;
  const char16_t* name;
};
constexpr std::array<SectionCell, 4> kSectionCells{
    {{1, 6, u"听力理解"}, {7, 10, u"阅读理解"}, {11, 13, u"综合"}, {14, 15, u"写作"}}};

constexpr const char16_t* kTitle = u"Orlenta英语六级算分器（710分）";
constexpr const char16_t* kLegend = u"估分结果仅供参考";

constexpr int kCellFontPixels = 16;

void FillRows(QPainter& p, int left, int right, int top, int bottom, const QColor& colour) {
  p.fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), colour);
}

void HorizontalLine(QPainter& p, int left, int right, int y, const QColor& colour) {
  p.fillRect(QRect(QPoint(left, y), QPoint(right, y)), colour);
}

void VerticalLine(QPainter& p, int x, int top, int bottom, const QColor& colour) {
  p.fillRect(QRect(QPoint(x, top), QPoint(x, bottom)), colour);
}

// Text smoothing as the window's controls have it (see MainWindow).
void UseFont(QPainter& p, QFont font) {
  if (p.device()->devicePixelRatioF() == 1) font.setStyleStrategy(QFont::NoAntialias);
  p.setFont(font);
}

void CentredText(QPainter& p, const QRect& box, const QString& text, const QFont& font,
                 const QColor& colour) {
  UseFont(p, font);
  p.setPen(colour);
  p.drawText(box, Qt::AlignCenter, text);
}

// Text with a white halo: the text in white at every offset within the
// halo's reach, then in its colour on top, laid out once for all of them.
void HaloText(QPainter& p, const QRect& box, const QString& text, const QFont& font,
              const QColor& colour, int reach) {
  UseFont(p, font);
  QStaticText laidOut(text);
  laidOut.setTextFormat(Qt::PlainText);
  laidOut.prepare(p.transform(), p.font());
  const QSizeF size = laidOut.size();
  const QPointF origin(box.x() + (box.width() - size.width()) / 2,
                       box.y() + (box.height() - size.height()) / 2);
  p.setPen(Qt::white);
  for (int dx = -reach; dx <= reach; ++dx) {
    for (int dy = -reach; dy <= reach; ++dy) {
      if (dx != 0 || dy != 0) p.drawStaticText(origin + QPointF(dx, dy), laidOut);
    }
  }
  p.setPen(colour);
  p.drawStaticText(origin, laidOut);
}

void DrawTitle(QPainter& p) {
  FillRows(p, 1, 528, 1, 44, palette::kTitleBand);
  QFont font = SongFont(20, true);
  HaloText(p, QRect(1, 1, 528, 44), QString::fromUtf16(kTitle), font, palette::kTitle, 1);
  FillRows(p, 1, 528, 45, 46, palette::kRule);
}

void DrawHeader(QPainter& p) {
  FillRows(p, 1, 528, 47, 76, Qt::white);
  FillRows(p, 1, 528, 77, 79, palette::kHeaderShade);
  HorizontalLine(p, 1, 528, 80, palette::kRule);
  FillRows(p, 1, 528, 81, 82, palette::kHeaderStrip);
  const QFont font = SongFont(kCellFontPixels);
  for (std::size_t i = 0; i < kColumns.size(); ++i) {
    const Column& column = kColumns[i];
    const QRect box(QPoint(column.left, 47), QPoint(column.right, 79));
    CentredText(p, box, QString::fromUtf16(column.head), font,
                i == kColumnG ? palette::kRed : Qt::black);
    if (i == 0) continue;
    // A dotted bar between this head and the one before it.
    const int x = column.left - 1;
    for (int y = 53; y <= 73; ++y) {
      HorizontalLine(p, x - 1, x + 1, y, (y - 53) % 2 == 0 ? palette::kBarRed : palette::kBarBlue);
    }
  }
}

void DrawBody(QPainter& p) {
  for (const Column& column : kColumns) {
    FillRows(p, column.left, column.right, kBodyTop, kBodyBottomGrid - 1, column.background);
  }

  // Grid: under every line across B to G, across A only where a section ends.
  for (int line = 1; line <= kLineCount; ++line) {
    const int y = LineTop(line) + kLinePitch - 1;
    HorizontalLine(p, kColumns[kColumnB].left - 1, 528, y, palette::kGrid);
  }
  for (const SectionCell& section : kSectionCells) {
    HorizontalLine(p, 1, 52, LineTop(section.lastLine) + kLinePitch - 1, palette::kGrid);
  }
  for (std::size_t column : {kColumnB, kColumnC, kColumnG}) {
    VerticalLine(p, kColumns[column].left - 1, 81, kBodyBottomGrid, palette::kGrid);
  }

  const QFont regular = SongFont(kCellFontPixels);
  const QFont bold = SongFont(kCellFontPixels, true);
  for (int line = 1; line <= kLineCount; ++line) {
    const PrintedLine& printed = kPrintedLines[static_cast<std::size_t>(line - 1)];
    for (std::size_t cell = 0; cell < 4; ++cell) {
      const Column& column = kColumns[kColumnB + cell];
      const QRect box(QPoint(column.left, LineTop(line)),
                      QPoint(column.right, LineTop(line) + kLinePitch - 2));
      CentredText(p, box, QString::fromUtf16(printed.cells[cell]),
                  printed.subtotal ? bold : regular, printed.subtotal ? palette::kRed : Qt::black);
    }
  }

  for (const SectionCell& section : kSectionCells) {
    const QString name = QString::fromUtf16(section.name);
    const int top = LineTop(section.firstLine);
    const int bottom = LineTop(section.lastLine) + kLinePitch - 2;
    const int glyphHeight = kCellFontPixels + 2;
    const int first = (top + bottom + 1) / 2 - static_cast<int>(name.size()) * glyphHeight / 2;
    for (qsizetype i = 0; i < name.size(); ++i) {
      CentredText(p, QRect(1, first + static_cast<int>(i) * glyphHeight, 52, glyphHeight),
                  name.mid(i, 1), bold, Qt::black);
    }
  }
}

void DrawFooter(QPainter& p) {
  const int bandTop = kBodyBottomGrid + 1;  // y 533
  FillRows(p, 1, kColumns[kColumnE].right, bandTop, 561, palette::kEmptyBand);
  FillRows(p, kColumns[kColumnF].left, 528, bandTop, 561, palette::kCountCells);
  FillRows(p, 1, 528, 562, 598, palette::kFooter);
  for (std::size_t column : {kColumnD, kColumnE, kColumnF}) {
    VerticalLine(p, kColumns[column].left - 1, 81, 598, palette::kGrid);
  }
  const QRect footer(QPoint(1, 562), QPoint(528, 598));
  const QFont font = SongFont(kCellFontPixels);
  for (auto [column, text] : {std::pair{kColumnD, u"总合计"}, std::pair{kColumnE, u"100"}}) {
    const Column& c = kColumns[column];
    CentredText(p, QRect(QPoint(c.left, footer.top()), QPoint(c.right, footer.bottom())),
                QString::fromUtf16(text), font, palette::kYellow);
  }
  CentredText(p, QRect(QPoint(51, 572), QPoint(208, 587)), QString::fromUtf16(kLegend), font,
              palette::kLegend);
}

}  // namespace

void DrawTablePicture(QPainter& p) {
  p.fillRect(QRect(QPoint(0, 0), kTablePictureSize), palette::kGrid);  // the frame
  DrawTitle(p);
  DrawHeader(p);
  DrawBody(p);
  DrawFooter(p);
}

void DrawClozeOverlay(QPainter& p) {
  p.fillRect(QRect(QPoint(0, 0), kClozeOverlaySize), palette::kPaperCells);
  VerticalLine(p, 98, 0, kClozeOverlaySize.height() - 1, palette::kGrid);
  const QFont font = SongFont(kCellFontPixels);
  CentredText(p, QRect(0, 0, 98, 29), QStringLiteral("0.5"), font, Qt::black);
  CentredText(p, QRect(99, 0, 60, 29), QStringLiteral("20"), font, Qt::black);
}

void DrawRestoreFace(QPainter& p) {
  const QRect all(QPoint(0, 0), kRestoreFaceSize);
  p.fillRect(all, Qt::white);
  p.fillRect(all.adjusted(1, 1, -1, -1), palette::kFooter);
  const QRect inside = all.adjusted(2, 2, -2, -2);
  QLinearGradient gloss(inside.topLeft(), inside.bottomLeft());
  gloss.setColorAt(0, QColor(0xB2, 0xDC, 0xFD));
  gloss.setColorAt(0.5, QColor(0x8A, 0xCA, 0xFC));
  gloss.setColorAt(0.5001, QColor(0x56, 0xB3, 0xFB));
  gloss.setColorAt(1, QColor(0x30, 0xA1, 0xF9));
  p.fillRect(inside, gloss);
  QFont font = SongFont(14, true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 5);
  // Letter spacing also follows the last character; shift it back to centre.
  HaloText(p, all.adjusted(5, 0, 0, 0), QStringLiteral("恢复"), font, palette::kRestoreText, 1);
}

}  // namespace cet6::ui
