/*
 * Frames a fixed-size content widget in a frameless top-level window that draws its own title bar
 * and a thin border. The constructor reparents the content below the bar, and an event filter on
 * the content keeps the frame's size and title in step with it through fitContent and
 * setWindowTitle. paintEvent draws the border, the bar, the icon and the elided title. A left
 * press on the bar hands the move to the compositor, and activation changes repaint the bar so
 * that the title's colour follows.
 */
#include "ui/title_frame.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

#include "ui/table_style.h"

namespace cet::ui {
namespace {

constexpr int kBarHeight = 30;
constexpr int kBorder = 1;
constexpr int kButtonSize = 24;
constexpr int kIconSize = 20;
constexpr int kSpacing = 5;

// The buttons take no focus, so clicking minimise or close leaves the content's focused control as
// it was.
QToolButton* makeButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& name) {
  auto* button = new QToolButton(parent);
  button->setIcon(parent->style()->standardIcon(icon));
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setFixedSize(kButtonSize, kButtonSize);
  button->setToolTip(name);
  button->setAccessibleName(name);
  return button;
}

}  // namespace

bool TitleFrame::wanted(QStringView platformName,
                        const std::function<bool()>& compositorDecorates) {
  // wayland, wayland-egl and the like.
  return platformName.startsWith(QLatin1String("wayland")) && !compositorDecorates();
}

TitleFrame::TitleFrame(QWidget* content)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      minimise_(makeButton(this, QStyle::SP_TitleBarMinButton, tr("Minimise"))),
      close_(makeButton(this, QStyle::SP_TitleBarCloseButton, tr("Close"))),
      content_(content) {
  setWindowTitle(content->windowTitle());
  setWindowIcon(content->windowIcon());
  setAttribute(Qt::WA_OpaquePaintEvent);

  // Reparenting drops the content's focus; it is given back below.
  QWidget* focus = content->focusWidget();
  content->setParent(this);
  content->move(kBorder, kBorder + kBarHeight);
  content->show();
  if (focus != nullptr) focus->setFocus();
  fitContent();
  // The content changes its size and title when it shows another paper.
  content->installEventFilter(this);
  connect(close_, &QToolButton::clicked, this, &QWidget::close);
  connect(minimise_, &QToolButton::clicked, this, &QWidget::showMinimized);
}

void TitleFrame::fitContent() {
  // For content of 530 by 600 the frame is 532 by 632: one border pixel each side, and the
  // 30-pixel bar on top.
  setFixedSize(content_->width() + 2 * kBorder, content_->height() + kBarHeight + 2 * kBorder);
  const int buttonTop = kBorder + (kBarHeight - kButtonSize) / 2;
  // At a width of 532 the close button sits at x 502 and the minimise button at x 473, both at y
  // 4, which centres the 24-pixel buttons on the 30-pixel bar.
  close_->move(width() - kBorder - kSpacing - kButtonSize, buttonTop);
  minimise_->move(close_->x() - kSpacing - kButtonSize, buttonTop);
}

bool TitleFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == content_) {
    if (event->type() == QEvent::Resize) fitContent();
    if (event->type() == QEvent::WindowTitleChange) setWindowTitle(content_->windowTitle());
  }
  return QWidget::eventFilter(watched, event);
}

QRect TitleFrame::titleBar() const { return {kBorder, kBorder, width() - 2 * kBorder, kBarHeight}; }

void TitleFrame::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), colour::kTitleBarBorder);
  const QRect bar = titleBar();
  painter.fillRect(bar, colour::kTitleBar);

  const QRect iconPlace(bar.left() + kSpacing, bar.top() + (bar.height() - kIconSize) / 2,
                        kIconSize, kIconSize);
  windowIcon().paint(&painter, iconPlace);

  // The title is centred on the bar, between the icon and the buttons.
  const int sideRoom = bar.right() - minimise_->x() + kSpacing;
  const QRect textPlace = bar.adjusted(sideRoom, 0, -sideRoom, 0);
  painter.setPen(isActiveWindow() ? colour::kTitleBarText : colour::kTitleBarInactiveText);
  painter.drawText(textPlace, Qt::AlignCenter,
                   fontMetrics().elidedText(windowTitle(), Qt::ElideRight, textPlace.width()));
}

void TitleFrame::mousePressEvent(QMouseEvent* event) {
  // The press is taken only when the platform reports that a system move began; otherwise it goes
  // to the default handling.
  if (event->button() == Qt::LeftButton && titleBar().contains(event->position().toPoint()) &&
      windowHandle() != nullptr && windowHandle()->startSystemMove()) {
    event->accept();
    return;
  }
  QWidget::mousePressEvent(event);
}

void TitleFrame::changeEvent(QEvent* event) {
  // paintEvent picks the title's colour by isActiveWindow, so only the bar needs repainting.
  if (event->type() == QEvent::ActivationChange) update(titleBar());
  QWidget::changeEvent(event);
}

}  // namespace cet::ui
