#include "ui/spinner.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QToolButton>
#include <QWheelEvent>

namespace cet::ui {
namespace {

// An arrow button that shows its spinner's focus.
class ArrowButton : public QToolButton {
 public:
  ArrowButton(Qt::ArrowType arrow, QWidget* spinner) : QToolButton(spinner) {
    setArrowType(arrow);
    setAutoRepeat(true);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QToolButton::paintEvent(event);
    if (!parentWidget()->hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(2, 2, -2, -2);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
  }
};

}  // namespace

int WheelSteps::add(int angleDelta) {
  constexpr int kNotch = QWheelEvent::DefaultDeltasPerStep;
  if ((angleDelta > 0 && gathered_ < 0) || (angleDelta < 0 && gathered_ > 0)) gathered_ = 0;
  gathered_ += angleDelta;
  const int steps = gathered_ / kNotch;
  gathered_ -= steps * kNotch;
  return steps;
}

Spinner::Spinner(QWidget* parent)
    : QWidget(parent),
      up_(new ArrowButton(Qt::UpArrow, this)),
      down_(new ArrowButton(Qt::DownArrow, this)) {
  setFocusPolicy(Qt::TabFocus);
  up_->setAccessibleName(QStringLiteral("增加"));
  down_->setAccessibleName(QStringLiteral("减少"));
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

bool passZoomWheel(QWidget* control, QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier) || !control->parentWidget()) return false;
  QCoreApplication::sendEvent(control->parentWidget(), event);
  return true;
}

void Spinner::wheelEvent(QWheelEvent* event) {
  if (passZoomWheel(this, event)) return;
  const int delta = event->angleDelta().y();
  if (delta == 0) {
    event->ignore();
    return;
  }
  const int steps = wheel_.add(delta);
  for (int i = 0; i < steps; ++i) emit upClicked();
  for (int i = 0; i > steps; --i) emit downClicked();
  event->accept();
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

void Spinner::repaintArrows() {
  up_->update();
  down_->update();
}

}  // namespace cet::ui
