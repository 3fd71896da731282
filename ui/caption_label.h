// An opaque label that keeps its left and top and takes exactly the size of
// its caption, so its background covers the caption and nothing more.
#pragma once

#include <QLabel>

namespace cet::ui {

class CaptionLabel : public QLabel {
  Q_OBJECT
 public:
  CaptionLabel(const QColor& text, const QColor& background, QWidget* parent = nullptr);
  void setCaption(const QString& caption);
  // The window's zoom, which the second stroke of bold text follows.
  void setZoom(qreal zoom);

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void fitCaption();

  qreal zoom_ = 1;
};

}  // namespace cet::ui
