#include "picture_widgets.h"

#include <QPainter>

namespace cet6::ui {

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

PictureButton::PictureButton(QSize size, DrawPicture draw, QWidget* parent)
    : QAbstractButton(parent), picture_(size, std::move(draw)) {
  setFixedSize(size);
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::ArrowCursor);
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter(this).drawPixmap(0, 0, picture_.pixmap(devicePixelRatioF()));
}

}  // namespace cet6::ui
