#include "ui/picture_widgets.h"

#include <QPainter>

namespace cet::ui {

const QPixmap& CachedPicture::pixmap(qreal devicePixelRatio) {
  if (cache_.isNull() || cache_.devicePixelRatio() != devicePixelRatio) {
    cache_ = QPixmap(size_ * devicePixelRatio);
    cache_.setDevicePixelRatio(devicePixelRatio);
    cache_.fill(Qt::transparent);
    QPainter painter(&cache_);
    draw_(painter);
  }
  return cache_;
}

PictureView::PictureView(QSize size, DrawPicture draw, QWidget* parent)
    : QWidget(parent), picture_(size, std::move(draw)) {
  setFixedSize(size);
}

void PictureView::paintEvent(QPaintEvent*) {
  QPainter(this).drawPixmap(0, 0, picture_.pixmap(devicePixelRatioF()));
}

PictureButton::PictureButton(QSize size, const DrawFace& draw, QWidget* parent)
    : QAbstractButton(parent),
      faces_{CachedPicture(size, [draw](QPainter& p) { draw(p, FaceState::Normal); }),
             CachedPicture(size, [draw](QPainter& p) { draw(p, FaceState::Hovered); }),
             CachedPicture(size, [draw](QPainter& p) { draw(p, FaceState::Pressed); })} {
  setFixedSize(size);
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::ArrowCursor);
  setAttribute(Qt::WA_Hover);  // repaint on entering and leaving
}

void PictureButton::paintEvent(QPaintEvent*) {
  const FaceState state = isDown()       ? FaceState::Pressed
                          : underMouse() ? FaceState::Hovered
                                         : FaceState::Normal;
  CachedPicture& face = faces_[static_cast<std::size_t>(state)];
  QPainter(this).drawPixmap(0, 0, face.pixmap(devicePixelRatioF()));
}

}  // namespace cet::ui
