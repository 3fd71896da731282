#include "ui/table_style.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>

#include "calc/papers.h"

namespace cet::ui {

// Narrowed to those installed: asking for a missing family makes every font
// lookup search for a substitute.
const QStringList& songFamilies() {
  static const QStringList families = [] {
    const QStringList preferred = {QStringLiteral("SimSun"),  QStringLiteral("宋体"),
                                   QStringLiteral("NSimSun"), QStringLiteral("Songti SC"),
                                   QStringLiteral("STSong"),  QStringLiteral("AR PL UMing CN")};
    const QStringList installed = QFontDatabase::families();
    QStringList found;
    for (const QString& family : preferred) {
      if (installed.contains(family, Qt::CaseInsensitive)) found << family;
    }
    return found.isEmpty() ? preferred : found;
  }();
  return families;
}

namespace {

// Whether bold digits come out as wide as regular ones, as they do where the
// face has no bold and the engine emboldens in place. Asked once, at the
// layout's largest size, of the unsmoothed faces that 100 % draws with, so
// that the fonts opened for the question serve the window too.
bool syntheticBoldIsNarrow() {
  static const bool narrow = [] {
    QFont regular;
    regular.setFamilies(songFamilies());
    regular.setPixelSize(kLargeFontPixels);
    regular.setStyleStrategy(textStrategy(1));
    QFont bold = regular;
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(u'0') ==
           QFontMetrics(regular).horizontalAdvance(u'0');
  }();
  return narrow;
}

// The height in device pixels of the ink of `text` drawn at a scale.
int inkHeight(const QFont& font, const QString& text, qreal scale) {
  const QSize logical(font.pixelSize() * 4, font.pixelSize() * 2);
  QImage canvas(logical * scale, QImage::Format_Grayscale8);
  canvas.setDevicePixelRatio(scale);
  canvas.fill(Qt::white);
  QPainter painter(&canvas);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRect(QPoint(0, 0), logical), Qt::AlignCenter, text);
  painter.end();
  int top = -1, bottom = -1;
  for (int y = 0; y < canvas.height(); ++y) {
    const uchar* line = canvas.constScanLine(y);
    for (int x = 0; x < canvas.width(); ++x) {
      if (line[x] < 128) {
        if (top < 0) top = y;
        bottom = y;
        break;
      }
    }
  }
  return top < 0 ? 0 : bottom - top + 1;
}

}  // namespace

qreal boldStrike(qreal devicePixelRatio) {
  if (devicePixelRatio <= 1) return 0;
  return std::max(1.0, std::round(devicePixelRatio)) / devicePixelRatio;
}

QFont::StyleStrategy textStrategy(qreal devicePixelRatio) {
  const QFont::StyleStrategy smoothing =
      devicePixelRatio == 1 ? QFont::NoAntialias : QFont::PreferDefault;
  return static_cast<QFont::StyleStrategy>(smoothing | QFont::PreferNoShaping);
}

QFont windowFont(qreal devicePixelRatio) {
  QFont font = songFont(kDefaultFontPixels);
  font.setStyleStrategy(textStrategy(devicePixelRatio));
  return font;
}

int scaledDigitPixels(int pixelSize) {
  // Song faces carry hand-tuned bitmaps for the small sizes, and there the
  // digits stand taller than in the outlines; at 100 % the bitmaps are drawn,
  // elsewhere the outlines. Measured once per size, away from 100 % only.
  static std::map<int, int> sizes;
  if (const auto found = sizes.find(pixelSize); found != sizes.end()) return found->second;
  QFont bitmap = songFont(pixelSize);
  bitmap.setStyleStrategy(QFont::NoAntialias);
  QFont outline = songFont(pixelSize);
  outline.setStyleStrategy(QFont::PreferAntialias);
  constexpr qreal kFine = 4;  // the outline measured finely
  const int bitmapHeight = inkHeight(bitmap, QStringLiteral("0"), 1);
  const qreal outlineHeight = inkHeight(outline, QStringLiteral("0"), kFine) / kFine;
  qreal ratio = outlineHeight > 0 ? bitmapHeight / outlineHeight : 1;
  ratio = std::clamp(ratio, 1.0, 1.5);
  return sizes[pixelSize] = static_cast<int>(std::lround(pixelSize * ratio));
}

QFont songFont(int pixelSize, bool bold) {
  QFont font;
  font.setFamilies(songFamilies());
  font.setPixelSize(pixelSize);
  if (bold) {
    font.setBold(true);
    if (syntheticBoldIsNarrow()) font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
  }
  return font;
}

void drawFocusRing(QPainter& painter, const QRect& rect) {
  constexpr int kRingWidth = 2;
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour::kFocus);
  const QRegion ring = QRegion(rect).subtracted(
      QRegion(rect.adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth)));
  for (const QRect& part : ring) painter.drawRect(part);
  painter.restore();
}

const TableLook& lookOf(const Paper& paper) {
  static const TableLook original{
      .title = colour::kTitle,
      .redHead = colour::kSubtotal,
      .subtotal = colour::kSubtotal,
      .score = colour::kScoreText,
      .legend = colour::kLegend,
      .rawTotal = colour::kFooterText,
      .total = colour::kScoreText,
      .totalGround = colour::kFooter,
      .restore = colour::kRestoreText,
      .rawTotalName = QT_TRANSLATE_NOOP("cet::ui::Table", "Grand total"),
      .rawTotalPixels = kCellFontPixels,
      .countBoxPixels = kDefaultFontPixels,
      .clickSelectsCount = false,
  };
  // The restore word is measured against the darkest of its gloss.
  static const TableLook today{
      .title = colour::kTodayTitle,
      .redHead = colour::kTodayHead,
      .subtotal = colour::kTodayHead,
      .score = colour::kReportText,
      .legend = colour::kTodayFooterText,
      .rawTotal = colour::kTodayFooterText,
      .total = colour::kReportText,
      .totalGround = Qt::white,
      .restore = colour::kTodayRestore,
      .rawTotalName = QT_TRANSLATE_NOOP("cet::ui::Table", "Raw full marks"),
      .rawTotalPixels = kLabelFontPixels,
      .countBoxPixels = kLabelFontPixels,
      .clickSelectsCount = true,
  };
  return paper.look == Look::Original ? original : today;
}

}  // namespace cet::ui
