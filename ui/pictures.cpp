#include "ui/pictures.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QStaticText>
#include <QtMath>
#include <algorithm>
#include <utility>
#include <vector>

#include "calc/paper.h"
#include "ui/qt_text.h"
#include "ui/table_geometry.h"
#include "ui/table_style.h"

namespace cet::ui {
namespace {

constexpr const char* kLegend = QT_TRANSLATE_NOOP("cet::ui::Table", "An estimate only");
constexpr const char* kSubtotalName = QT_TRANSLATE_NOOP("cet::ui::Table", "Subtotal");
constexpr const char16_t* kFooterTotal = u"100";  // per cent of the scale
// A text narrower than its cell by less than this is set smaller, in the
// window's other sizes (16, 14, 12 pixels): the face has bitmaps for them,
// and fonts already open for the controls serve.
constexpr int kCellPadding = 4;
constexpr int kCellFontStep = 2;
constexpr int kSmallestCellFontPixels = kDefaultFontPixels;

// The restore face: hovered, its gloss a little lighter; the gloss's two
// halves meet in a hard edge just past its middle; its word spaced out.
constexpr int kHoveredLighterPercent = 112;
constexpr qreal kGlossMiddle = 0.5;
constexpr qreal kGlossEdge = 0.5001;
constexpr int kRestoreLetterSpacing = 5;

// Where a fill lands on the screen's pixels when zoomed out: a cell from the
// nearest whole pixel to the nearest, as the controls' edges do; a rule
// thinner than a pixel, which would otherwise fall between pixels and vanish,
// on the pixel holding its middle.
std::pair<int, int> pixelSpan(qreal from, qreal to) {
  if (to - from < 1) return {qFloor((from + to) / 2), 1};
  const int start = qRound(from);
  return {start, std::max(1, qRound(to) - start)};
}

// Fills and rules on a painter. Zoomed out, a fill lands on whole screen
// pixels; a table's rules thinner than a pixel are kept, when asked, and drawn
// over it at the end (drawKeptRules), as a cell drawn after a rule could round
// onto the rule's only pixel.
class Grid {
 public:
  explicit Grid(QPainter& painter, bool keepRules = false) : p(painter), keepRules_(keepRules) {}

  void fill(int left, int top, int right, int bottom, const QColor& colour) {
    const QRect cells(QPoint(left, top), QPoint(right, bottom));
    const QTransform zoomed = p.transform();
    if (zoomed.m11() >= 1 && zoomed.m22() >= 1) {
      p.fillRect(cells, colour);
      return;
    }
    const QRectF scaled = zoomed.mapRect(QRectF(cells));
    const auto [x, width] = pixelSpan(scaled.left(), scaled.right());
    const auto [y, height] = pixelSpan(scaled.top(), scaled.bottom());
    const QRect pixels(x, y, width, height);
    if (keepRules_ && (scaled.width() < 1 || scaled.height() < 1)) {
      kept_.push_back({pixels, colour});
      return;
    }
    p.save();
    p.resetTransform();
    p.fillRect(pixels, colour);
    p.restore();
  }
  void horizontalLine(int left, int right, int y, const QColor& colour) {
    fill(left, y, right, y, colour);
  }
  void verticalLine(int x, int top, int bottom, const QColor& colour) {
    fill(x, top, x, bottom, colour);
  }
  void drawKeptRules() {
    p.save();
    p.resetTransform();
    for (const Rule& rule : kept_) p.fillRect(rule.pixels, rule.colour);
    p.restore();
    kept_.clear();
  }

  QPainter& p;

 private:
  struct Rule {
    QRect pixels;
    QColor colour;
  };
  bool keepRules_;
  std::vector<Rule> kept_;
};

void useFont(QPainter& p, QFont font) {
  font.setStyleStrategy(textStrategy(p.device()->devicePixelRatioF()));
  p.setFont(font);
}

void centredText(QPainter& p, const QRect& box, const QString& text, const QFont& font,
                 const QColor& colour) {
  useFont(p, font);
  p.setPen(colour);
  p.drawText(box, Qt::AlignCenter, text);
  const qreal strike = font.bold() ? boldStrike(p.device()->devicePixelRatioF()) : 0;
  if (strike > 0) p.drawText(QRectF(box).translated(strike, 0), Qt::AlignCenter, text);
}

// A cell's text, set smaller where it would not fit the cell.
void cellText(QPainter& p, const QRect& box, const QString& text, QFont font,
              const QColor& colour) {
  useFont(p, font);
  while (font.pixelSize() > kSmallestCellFontPixels &&
         p.fontMetrics().horizontalAdvance(text) > box.width() - kCellPadding) {
    font.setPixelSize(font.pixelSize() - kCellFontStep);
    useFont(p, font);
  }
  centredText(p, box, text, font, colour);
}

// Text with a white halo: the text in white at every offset within the
// halo's reach, then in its colour on top, laid out once for all of them.
void haloText(QPainter& p, const QRect& box, const QString& text, const QFont& font,
              const QColor& colour, int reach) {
  useFont(p, font);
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
  const qreal strike = font.bold() ? boldStrike(p.device()->devicePixelRatioF()) : 0;
  if (strike > 0) p.drawStaticText(origin + QPointF(strike, 0), laidOut);
}

void drawTitle(Grid& grid, const Paper& paper) {
  QPainter& p = grid.p;
  using namespace table;
  grid.fill(1, 1, kInnerRight, kTitleBottom, colour::kTitleBand);
  // The face's own bitmaps stop at 16 pixels; larger, every glyph is hinted
  // from its outline, which costs start-up several milliseconds. The title is
  // set at 16 pixels and spaced out instead.
  QFont font = songFont(kTitleFontPixels, true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() + kTitleLetterSpacing);
  // Letter spacing also follows the last character; shift it back to centre.
  const QRect box(QPoint(1 + kTitleLetterSpacing, 1),
                  QPoint(TableGeometry(paper).titleRight(), kTitleTextBottom));
  haloText(p, box, toQString(paper.title), font, lookOf(paper).title, 1);
  grid.fill(1, kTitleBottom + 1, kInnerRight, kTitleRuleBottom, colour::kRule);
}

void drawHeader(Grid& grid, const TableLook& look) {
  QPainter& p = grid.p;
  using namespace table;
  grid.fill(1, kHeaderTop, kInnerRight, kHeaderShadeTop - 1, Qt::white);
  grid.fill(1, kHeaderShadeTop, kInnerRight, kHeaderBottom, colour::kHeaderShade);
  grid.horizontalLine(1, kInnerRight, kHeaderRule, colour::kRule);
  grid.fill(1, kHeaderRule + 1, kInnerRight, kHeaderStripBottom, colour::kHeaderStrip);
  const QFont font = songFont(kCellFontPixels);
  for (std::size_t i = kQuestionTypeColumn; i < kColumns.size(); ++i) {
    const Column& column = kColumns[i];
    centredText(p, column.cell(kHeaderTop, kHeaderBottom), tableText(column.head), font,
                i == kWrongColumn ? look.redHead : Qt::black);
    if (i == kQuestionTypeColumn) continue;  // the sections' column has no head, so no bar after it
    // A dotted bar, three pixels wide, on the grid line between two heads.
    const int x = column.gridLeft();
    for (int y = kHeadBarTop; y <= kHeadBarBottom; ++y) {
      grid.horizontalLine(x - 1, x + 1, y,
                          (y - kHeadBarTop) % 2 == 0 ? colour::kBarRed : colour::kBarBlue);
    }
  }
}

// What the table prints in the paper's own columns of one line.
struct PrintedLine {
  std::array<QString, 4> cells;
  bool subtotal = false;
};

std::vector<PrintedLine> printedLines(const Paper& paper) {
  std::vector<PrintedLine> lines(static_cast<std::size_t>(paper.lineCount()));
  for (std::size_t row = 0; row < paper.rows.size(); ++row) {
    const RowForm& form = paper.rows[row].form;
    lines[static_cast<std::size_t>(paper.rowLine(row) - 1)] = {
        {toQString(form.questionType), toQString(form.printedPoints), toQString(form.printedItems),
         toQString(form.printedTotal)}};
  }
  for (std::size_t section = 0; section < paper.sections.size(); ++section) {
    lines[static_cast<std::size_t>(paper.subtotalLine(section) - 1)] = {
        {QString(), QString(), tableText(kSubtotalName),
         toQString(paper.sections[section].printedRaw)},
        true};
  }
  return lines;
}

void drawBody(Grid& grid, const Paper& paper, const TableGeometry& geometry) {
  QPainter& p = grid.p;
  using namespace table;
  const int bottomGrid = geometry.bodyBottomGrid();
  for (const Column& column : kColumns) {
    grid.fill(column.left, kBodyTop, column.right, bottomGrid - 1, column.background);
  }

  // Grid: under every line from the question types on, under the section
  // names only where a section ends.
  for (int line = 1; line <= paper.lineCount(); ++line) {
    grid.horizontalLine(kColumns[kQuestionTypeColumn].gridLeft(), kInnerRight,
                        geometry.gridBelow(line), colour::kGrid);
  }
  for (std::size_t section = 0; section < paper.sections.size(); ++section) {
    grid.horizontalLine(1, kColumns[kSectionColumn].right,
                        geometry.gridBelow(paper.subtotalLine(section)), colour::kGrid);
  }
  for (std::size_t column : {kQuestionTypeColumn, kPointsColumn, kWrongColumn}) {
    grid.verticalLine(kColumns[column].gridLeft(), kHeaderRule + 1, bottomGrid, colour::kGrid);
  }

  const QFont regular = songFont(kCellFontPixels);
  const QFont bold = songFont(kCellFontPixels, true);
  const std::vector<PrintedLine> lines = printedLines(paper);
  for (int line = 1; line <= paper.lineCount(); ++line) {
    const PrintedLine& printed = lines[static_cast<std::size_t>(line - 1)];
    for (std::size_t cell = 0; cell < printed.cells.size(); ++cell) {
      cellText(p,
               kColumns[kQuestionTypeColumn + cell].cell(geometry.lineTop(line),
                                                         geometry.lineBottom(line)),
               printed.cells[cell], printed.subtotal ? bold : regular,
               printed.subtotal ? lookOf(paper).subtotal : Qt::black);
    }
  }

  // Column A: one cell per section, its name written top to bottom.
  const int glyphHeight = kCellFontPixels + 2;
  const Column& a = kColumns[kSectionColumn];
  for (std::size_t section = 0; section < paper.sections.size(); ++section) {
    const QString name = toQString(paper.sections[section].name);
    const int firstLine = section == 0 ? 1 : paper.subtotalLine(section - 1) + 1;
    const int top = geometry.lineTop(firstLine);
    const int bottom = geometry.lineBottom(paper.subtotalLine(section));
    const int first = (top + bottom + 1) / 2 - static_cast<int>(name.size()) * glyphHeight / 2;
    for (qsizetype i = 0; i < name.size(); ++i) {
      const int y = first + static_cast<int>(i) * glyphHeight;
      centredText(p, QRect(a.left, y, a.right - a.left + 1, glyphHeight), name.mid(i, 1), bold,
                  Qt::black);
    }
  }
}

void drawFooter(Grid& grid, const Paper& paper, const TableGeometry& geometry) {
  QPainter& p = grid.p;
  using namespace table;
  const TableLook& look = lookOf(paper);
  const int bandTop = geometry.bandTop();
  const int footerTop = geometry.footerTop();
  const int footerBottom = geometry.footerBottom();
  grid.fill(1, bandTop, kColumns[kRowTotalColumn].right, footerTop - 1, colour::kEmptyBand);
  grid.fill(kColumns[kRightColumn].left, bandTop, kInnerRight, footerTop - 1, colour::kCountCells);
  grid.fill(1, footerTop, kInnerRight, footerBottom, colour::kFooter);
  grid.fill(kColumns[kRightColumn].left, footerTop, kInnerRight, footerBottom, look.totalGround);
  // These three grid lines run on through the band and the footer; where the
  // band holds the score report, it is one cell across the paper's own columns.
  for (std::size_t column : {kItemsColumn, kRowTotalColumn, kRightColumn}) {
    const bool throughBand = column == kRightColumn || !geometry.bandHoldsReport();
    grid.verticalLine(kColumns[column].gridLeft(), kHeaderRule + 1,
                      throughBand ? footerBottom : geometry.bodyBottomGrid(), colour::kGrid);
    if (column != kRowTotalColumn || !paper.perItemEstimate) {
      grid.verticalLine(kColumns[column].gridLeft(), footerTop, footerBottom, colour::kGrid);
    }
  }
  const QFont font = songFont(kCellFontPixels);
  const QFont raw = songFont(look.rawTotalPixels);
  // Beside the total: the raw full marks, or where the paper has a second
  // estimate, one cell for the range of the estimates (a label's).
  if (!paper.perItemEstimate) {
    centredText(p, kColumns[kItemsColumn].cell(footerTop, footerBottom),
                tableText(look.rawTotalName), raw, look.rawTotal);
    centredText(p, kColumns[kRowTotalColumn].cell(footerTop, footerBottom),
                QString::fromUtf16(kFooterTotal), raw, look.rawTotal);
  }
  centredText(p, geometry.legend(), tableText(kLegend), font, look.legend);
}

}  // namespace

QString tableText(const char* english) {
  return QCoreApplication::translate("cet::ui::Table", english);
}

QString columnHead(std::size_t column) { return tableText(kColumns[column].head); }

QString restoreWord() { return tableText(QT_TRANSLATE_NOOP("cet::ui::Table", "Restore")); }

void drawTablePicture(QPainter& p, const Paper& paper) {
  const TableGeometry geometry(paper);
  Grid grid(p, /*keepRules=*/true);
  const int right = geometry.size().width() - 1;
  const int bottom = geometry.size().height() - 1;
  grid.fill(0, 0, right, bottom, colour::kGrid);  // the frame
  grid.horizontalLine(0, right, 0, colour::kGrid);
  grid.horizontalLine(0, right, bottom, colour::kGrid);
  grid.verticalLine(0, 0, bottom, colour::kGrid);
  grid.verticalLine(right, 0, bottom, colour::kGrid);
  drawTitle(grid, paper);
  drawHeader(grid, lookOf(paper));
  drawBody(grid, paper, geometry);
  drawFooter(grid, paper, geometry);
  grid.drawKeptRules();
}

void drawTaskOverlay(QPainter& p, const RowForm& form) {
  Grid grid(p);
  const QSize size = table::kTaskOverlaySize;
  p.fillRect(QRect(QPoint(0, 0), size), colour::kPaperCells);
  // The overlay's own points and items, from its left edge.
  const int offset = kColumns[kPointsColumn].left;
  const Column& c = kColumns[kPointsColumn];
  const Column& d = kColumns[kItemsColumn];
  grid.verticalLine(d.gridLeft() - offset, 0, size.height() - 1, colour::kGrid);
  const QFont font = songFont(kCellFontPixels);
  const int bottom = size.height() - 1;
  centredText(p, QRect(QPoint(c.left - offset, 0), QPoint(c.right - offset, bottom)),
              toQString(form.printedPoints), font, Qt::black);
  centredText(p, QRect(QPoint(d.left - offset, 0), QPoint(d.right - offset, bottom)),
              toQString(form.printedItems), font, Qt::black);
}

void drawRestoreFace(QPainter& p, FaceState state, const QColor& word) {
  const QRect all(QPoint(0, 0), kRestoreFaceSize);
  p.fillRect(all, Qt::white);
  p.fillRect(all.adjusted(1, 1, -1, -1), colour::kFooter);
  const QRect inside = all.adjusted(2, 2, -2, -2);
  // Hovered, the gloss brightens; pressed, it turns over and the word sinks
  // by a pixel, as a pushed button does.
  const bool pressed = state == FaceState::Pressed;
  QLinearGradient gloss(pressed ? inside.bottomLeft() : inside.topLeft(),
                        pressed ? inside.topLeft() : inside.bottomLeft());
  const auto shade = [&](const QColor& c) {
    return state == FaceState::Hovered ? c.lighter(kHoveredLighterPercent) : c;
  };
  gloss.setColorAt(0, shade(colour::kRestoreGlossTop));
  gloss.setColorAt(kGlossMiddle, shade(colour::kRestoreGlossMiddle));
  gloss.setColorAt(kGlossEdge, shade(colour::kRestoreGlossLower));
  gloss.setColorAt(1, shade(colour::kRestoreGlossBottom));
  p.fillRect(inside, gloss);
  QFont font = songFont(kLabelFontPixels, true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, kRestoreLetterSpacing);
  // Letter spacing also follows the last character; shift it back to centre.
  const QRect wordBox =
      all.adjusted(kRestoreLetterSpacing, 0, 0, 0).translated(pressed ? 1 : 0, pressed ? 1 : 0);
  haloText(p, wordBox, restoreWord(), font, word, 1);
}

}  // namespace cet::ui
