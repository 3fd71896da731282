// Widgets that show a picture drawn by code, cached at the screen's pixel
// ratio so that it stays sharp when the desktop is scaled.
#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QWidget>
#include <functional>

namespace cet6::ui {

using DrawPicture = std::function<void(QPainter&)>;

class CachedPicture {
 public:
  CachedPicture(QSize size, DrawPicture draw) : size_(size), draw_(std::move(draw)) {}
  QSize size() const { return size_; }
  const QPixmap& pixmap(qreal devicePixelRatio);

 private:
  QSize size_;
  DrawPicture draw_;
  QPixmap cache_;
};

class PictureView : public QWidget {
  Q_OBJECT
 public:
  PictureView(QSize size, DrawPicture draw, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CachedPicture picture_;
};

// A picture that acts as a button: flat, never taking the focus, reaching a
// screen reader as a button that can be pressed.
class PictureButton : public QAbstractButton {
  Q_OBJECT
 public:
  PictureButton(QSize size, DrawPicture draw, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CachedPicture picture_;
};

}  // namespace cet6::ui
