// Widgets that show a picture drawn by code, cached at the screen's pixel
// ratio so that it stays sharp when the desktop is scaled.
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
  const QPixmap& pixmap(qreal devicePixelRatio);

 private:
  QSize size_;
  DrawPicture draw_;
  QPixmap cache_;
};

// A widget of the picture's size that shows nothing but the picture.
class PictureView : public QWidget {
 public:
  PictureView(QSize size, DrawPicture draw, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CachedPicture picture_;
};

// A picture that acts as a button: a face for each of its states, flat, never
// taking the focus, reaching a screen reader as a button that can be pressed.
class PictureButton : public QAbstractButton {
 public:
  using DrawFace = std::function<void(QPainter&, FaceState)>;
  PictureButton(QSize size, const DrawFace& draw, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::array<CachedPicture, 3> faces_;
};

}  // namespace cet::ui
