/*
 * Code-drawn pictures are cached in a pixmap that CachedPicture redraws only when the asked pixel
 * size or scale changes. paintPicture sizes that request from the widget's device pixels and the
 * zoom, then draws the pixmap over the widget. PictureView and PictureButton keep their unzoomed
 * size, take the zoomed size on setZoom and repaint. The button keeps one cache per face.
 */
#include "ui/picture_widgets.h"

#include <QPainter>

#include "ui/zoom.h"

namespace cet::ui {

const QPixmap& CachedPicture::pixmap(QSize pixels, qreal scale) {
  // A zoom or screen change alters the scale or the size and forces a redraw; hover or repaint
  // alone reuses the cache.
  if (cache_.isNull() || cache_.devicePixelRatio() != scale || cache_.size() != pixels) {
    cache_ = QPixmap(pixels);
    cache_.setDevicePixelRatio(scale);
    cache_.fill(Qt::transparent);
    QPainter painter(&cache_);
    // Qt scales a painter by its device's pixel ratio only above 1; a picture
    // zoomed smaller is scaled here.
    if (scale < 1) painter.scale(scale, scale);
    draw_(painter);
  }
  return cache_;
}

void paintPicture(QWidget& widget, CachedPicture& picture, qreal zoom) {
  const qreal ratio = widget.devicePixelRatioF();
  QPainter painter(&widget);
  if (zoom == 1) {
    painter.drawPixmap(0, 0, picture.pixmap(widget.size() * ratio, ratio));
    return;
  }
  // Drawn at the zoom, one pixel of the picture to one of the screen.
  const QSize pixels = widget.size() * ratio;
  // Example: a 100×20 picture at zoom 1.5 on a ratio-1 screen gives a 150×30 widget, so 150×30
  // pixels at scale 1.5. The drawing code still works in its 100×20 layout units and fills the
  // whole pixmap.
  const QPixmap& drawn = picture.pixmap(pixels, ratio * zoom);
  painter.drawPixmap(QRectF(widget.rect()), drawn, QRectF(QPointF(0, 0), QSizeF(pixels)));
}

PictureView::PictureView(QSize size, DrawPicture draw, QWidget* parent)
    : QWidget(parent), size_(size), picture_(size, std::move(draw)) {
  setFixedSize(size);
}

void PictureView::setZoom(qreal zoom) {
  zoom_ = zoom;
  setFixedSize(zoom::scaled(size_, zoom));
  update();
}

void PictureView::paintEvent(QPaintEvent*) { paintPicture(*this, picture_, zoom_); }

PictureButton::PictureButton(QSize size, const DrawFace& draw, QWidget* parent)
    : QAbstractButton(parent),
      size_(size),
      faces_{CachedPicture(size, [draw](QPainter& p) { draw(p, FaceState::Normal); }),
             CachedPicture(size, [draw](QPainter& p) { draw(p, FaceState::Hovered); }),
             CachedPicture(size, [draw](QPainter& p) { draw(p, FaceState::Pressed); })} {
  setFixedSize(size);
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::ArrowCursor);
  setAttribute(Qt::WA_Hover);  // repaint on entering and leaving
}

void PictureButton::setZoom(qreal zoom) {
  zoom_ = zoom;
  setFixedSize(zoom::scaled(size_, zoom));
  update();
}

void PictureButton::paintEvent(QPaintEvent*) {
  // Pressed takes precedence over hovered, since the mouse is still over a button while it is held
  // down.
  const FaceState state = isDown()       ? FaceState::Pressed
                          : underMouse() ? FaceState::Hovered
                                         : FaceState::Normal;
  // The index depends on FaceState's order matching faces_, which is built Normal, Hovered,
  // Pressed.
  paintPicture(*this, faces_[static_cast<std::size_t>(state)], zoom_);
}

}  // namespace cet::ui
