/*
 * Shows a caption in fixed text and background colours, resized to exactly the text's advance and
 * font height whenever the caption or the font changes. Bold text is drawn twice, the second copy
 * shifted right by boldStrike's amount for the device pixel ratio and zoom, scaled by the zoom.
 */
#include "ui/caption_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include "ui/table_style.h"

namespace cet::ui {

CaptionLabel::CaptionLabel(const QColor& text, const QColor& background, QWidget* parent)
    : QLabel(parent) {
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, text);
  colours.setColor(QPalette::Window, background);
  setPalette(colours);
  setAutoFillBackground(true);
  setMargin(0);
  setIndent(0);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void CaptionLabel::setCaption(const QString& caption) {
  setText(caption);
  fitCaption();
}

void CaptionLabel::setZoom(qreal zoom) {
  zoom_ = zoom;
  update();
}

void CaptionLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) fitCaption();
}

// Margin and indent are zero from the constructor, so the width and height are the text's own.
void CaptionLabel::fitCaption() {
  const QFontMetrics metrics(font());
  resize(metrics.horizontalAdvance(text()), metrics.height());
}

void CaptionLabel::paintEvent(QPaintEvent* event) {
  const qreal strike = font().bold() ? boldStrike(devicePixelRatioF() * zoom_) * zoom_ : 0;
  // A zero strike, whether for text that is not bold or from boldStrike, leaves the painting to
  // QLabel.
  if (strike == 0) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(QPalette::WindowText));
  const QRectF place = contentsRect();
  painter.drawText(place, static_cast<int>(alignment()), text());
  painter.drawText(place.translated(strike, 0), static_cast<int>(alignment()), text());
}

}  // namespace cet::ui
