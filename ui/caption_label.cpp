#include "caption_label.h"

#include <QEvent>
#include <QFontMetrics>

namespace cet6::ui {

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

void CaptionLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) fitCaption();
}

void CaptionLabel::fitCaption() {
  const QFontMetrics metrics(font());
  resize(metrics.horizontalAdvance(text()), metrics.height());
}

}  // namespace cet6::ui
