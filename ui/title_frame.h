// The window's own title bar, for Wayland compositors that leave decorations
// to the program.
#pragma once

#include <QStringView>
#include <QWidget>
#include <functional>

class QToolButton;

namespace cet::ui {

// Under Wayland, compositors such as weston and GNOME's leave the decorations
// to the program, and Qt's own draw a maximise button whatever a window asks
// for. The calculator has a fixed size and offers no maximise, so there it is
// framed by this widget instead (where the compositor decorates windows
// itself, as KDE's does, Qt asks it to and the window has the desktop's
// title bar like every other): a title bar with the icon, the title, a
// minimise and a close button, which moves the window when dragged, and a
// thin border.
class TitleFrame : public QWidget {
  Q_OBJECT
 public:
  // Takes the content window (a fixed-size top-level widget) as its child and
  // makes itself a frameless top-level window of the content's size plus the
  // bar and the border, with the content's title and icon.
  explicit TitleFrame(QWidget* content);

  // Whether the window needs this frame on the Qt platform of that name:
  // under Wayland, unless compositorDecorates(), which is asked only there,
  // says the compositor draws the decorations.
  static bool wanted(QStringView platformName, const std::function<bool()>& compositorDecorates);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QRect titleBar() const;
  // Takes the content's size, keeping the bar and the border around it.
  void fitContent();

  QToolButton* minimise_;
  QToolButton* close_;
  QWidget* content_;
};

}  // namespace cet::ui
