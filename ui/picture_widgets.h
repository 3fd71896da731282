// Widgets that show a picture drawn by code, cached at the scale they are
// shown at (the screen's pixel ratio times the window's zoom) so that it
// stays sharp whatever the desktop's scale and the zoom.
#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <functional>

#include "ui/pictures.h"

namespace cet::ui {

using DrawPicture = std::function<void(QPainter&)>;

class CachedPicture {
 public:
  CachedPicture(QSize size, DrawPicture draw) : size_(size), draw_(std::move(draw)) {}
  // The picture drawn in the layout's pixels onto `pixels` device pixels, the
  // painter's device reporting `scale` as its pixel ratio.
  const QPixmap& pixmap(QSize pixels, qreal scale);

 private:
  QSize size_;
  DrawPicture draw_;
  QPixmap cache_;
};

// Paints a cached picture over the whole of `widget`.
void paintPicture(QWidget& widget, CachedPicture& picture, qreal zoom);

// A widget of the picture's size at its zoom that shows nothing but the picture.
class PictureView : public QWidget {
 public:
  PictureView(QSize size, DrawPicture draw, QWidget* parent = nullptr);
  void setZoom(qreal zoom);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSize size_;
  qreal zoom_ = 1;
  CachedPicture picture_;
};

// A picture that acts as a button: a face for each of its states, flat, never
// taking the focus, reaching a screen reader as a button that can be pressed.
class PictureButton : public QAbstractButton {
 public:
  using DrawFace = std::function<void(QPainter&, FaceState)>;
  PictureButton(QSize size, const DrawFace& draw, QWidget* parent = nullptr);
  void setZoom(qreal zoom);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSize size_;
  qreal zoom_ = 1;
  std::array<CachedPicture, 3> faces_;
};

}  // namespace cet::ui
