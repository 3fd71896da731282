// Widgets that show a picture drawn by code, cached at the screen's pixel
// ratio so that it stays sharp when the desktop is scaled.
#pragma once

#include <QAbstractButton>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <functional>

namespace cet6::ui {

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
template <typename Base>
class PictureWidget : public Base {
 public:
  PictureWidget(QSize size, DrawPicture draw, QWidget* parent = nullptr)
      : Base(parent), picture_(size, std::move(draw)) {
    this->setFixedSize(size);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).drawPixmap(0, 0, picture_.pixmap(this->devicePixelRatioF()));
  }

 private:
  CachedPicture picture_;
};

using PictureView = PictureWidget<QWidget>;

// A picture that acts as a button: flat, never taking the focus, reaching a
// screen reader as a button that can be pressed.
class PictureButton : public PictureWidget<QAbstractButton> {
 public:
  PictureButton(QSize size, DrawPicture draw, QWidget* parent = nullptr)
      : PictureWidget(size, std::move(draw), parent) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
  }
};

}  // namespace cet6::ui
