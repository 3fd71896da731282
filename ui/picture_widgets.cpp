#include "picture_widgets.h"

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

}  // namespace cet6::ui
