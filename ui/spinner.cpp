#include "ui/spinner.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>
#include <QWheelEvent>

#include "ui/table_style.h"

namespace cet::ui {
namespace {

// An arrow button that shows its spinner's focus. At 100 % the style draws
// its arrow; zoomed, the style's arrow comes from whole pixels of the smaller
// or larger button and shrinks to a dot below 100 %, so the classic arrow (5
// pixels wide, 3 tall) is drawn at the zoom instead.
class ArrowButton : public QToolButton {
 public:
  ArrowButton(Qt::ArrowType arrow, Spinner* spinner)
      : QToolButton(spinner), spinner_(spinner), arrow_(arrow) {
    setArrowType(arrow);
    setAutoRepeat(true);
    setFocusPolicy(Qt::NoFocus);
  }

  void followZoom() {
    setArrowType(spinner_->zoom() == 1 ? arrow_ : Qt::NoArrow);
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QToolButton::paintEvent(event);
    if (spinner_->zoom() != 1) drawArrow();
    if (!spinner_->hasFocus()) return;
    QPainter painter(this);
    drawFocusRing(painter, rect());
  }

 private:
  void drawArrow() {
    const qreal zoom = spinner_->zoom();
    const qreal halfWidth = 2.5 * zoom;
    // From the middle to the tip (up) or the base (down), as the style sets it.
    const qreal reach = (arrow_ == Qt::UpArrow ? -1.5 : 1.5) * zoom;
    QPointF middle = QRectF(rect()).center();
    if (isDown()) middle += QPointF(zoom, zoom);  // pressed in, as the style does
    const QPolygonF arrow({QPointF(middle.x() - halfWidth, middle.y() - reach),
                           QPointF(middle.x() + halfWidth, middle.y() - reach),
                           QPointF(middle.x(), middle.y() + reach)});
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().buttonText());
    painter.drawPolygon(arrow);
  }

  Spinner* spinner_;
  Qt::ArrowType arrow_;
};

}  // namespace

Spinner::Spinner(QWidget* parent)
    : QWidget(parent),
      up_(new ArrowButton(Qt::UpArrow, this)),
      down_(new ArrowButton(Qt::DownArrow, this)) {
  setFocusPolicy(Qt::TabFocus);
  up_->setAccessibleName(tr("More"));
  down_->setAccessibleName(tr("Fewer"));
  connect(up_, &QToolButton::clicked, this, &Spinner::upClicked);
  connect(down_, &QToolButton::clicked, this, &Spinner::downClicked);
}

void Spinner::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      emit upClicked();
      break;
    case Qt::Key_Down:
      emit downClicked();
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

void Spinner::wheelEvent(QWheelEvent* event) {
  if (passZoomWheel(this, event)) return;
  const int steps = wheel_.take(event);
  for (int i = 0; i < steps; ++i) emit upClicked();
  for (int i = 0; i > steps; --i) emit downClicked();
}

void Spinner::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int upper = height() / 2;
  up_->setGeometry(0, 0, width(), upper);
  down_->setGeometry(0, upper, width(), height() - upper);
}

void Spinner::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  repaintArrows();
}

void Spinner::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  repaintArrows();
}

void Spinner::setZoom(qreal zoom) {
  zoom_ = zoom;
  static_cast<ArrowButton*>(up_)->followZoom();
  static_cast<ArrowButton*>(down_)->followZoom();
}

void Spinner::repaintArrows() {
  up_->update();
  down_->update();
}

}  // namespace cet::ui
