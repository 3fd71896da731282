// The window at the desktop scale this run is given (QT_SCALE_FACTOR): every
// figure grows with the scale and bold stays bold.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include "ui/main_window.h"

namespace cet6::testing {
namespace {

// The dark rows and pixels of a region of a grab, in device pixels.
struct Ink {
  int height = 0;
  int pixels = 0;
};

Ink inkIn(const QImage& image, const QRect& logical, qreal scale, int darkerThan) {
  const QRect region(logical.topLeft() * scale, logical.size() * scale);
  Ink ink;
  int top = -1, bottom = -1;
  for (int y = region.top(); y <= region.bottom(); ++y) {
    for (int x = region.left(); x <= region.right(); ++x) {
      if (qGray(image.pixel(x, y)) >= darkerThan) continue;
      ++ink.pixels;
      if (top < 0) top = y;
      bottom = y;
    }
  }
  ink.height = top < 0 ? 0 : bottom - top + 1;
  return ink;
}

class Scaled : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    scale_ = window_.devicePixelRatioF();
    shot_ = window_.grab().toImage();
  }
  QRect place(const char* name) {
    QWidget* widget = window_.findChild<QWidget*>(QString::fromLatin1(name));
    return QRect(widget->mapTo(&window_, QPoint(0, 0)), widget->size());
  }

  ui::MainWindow window_;
  qreal scale_ = 1;
  QImage shot_;
};

TEST_F(Scaled, FiguresGrowWithTheScale) {
  // At 100 % the figures' digits stand 10 pixels tall.
  const double expected = 10 * scale_;
  const QRect box = place("txt1_2").adjusted(3, 3, -3, -3);  // inside the sunken frame
  EXPECT_NEAR(inkIn(shot_, box, scale_, 128).height, expected, 1.5) << "count box";
  EXPECT_NEAR(inkIn(shot_, place("lbl1_2"), scale_, 150).height, expected, 1.5) << "wrong count";
  EXPECT_NEAR(inkIn(shot_, place("lbl1"), scale_, 150).height, expected, 1.5) << "section score";
}

TEST_F(Scaled, SectionScoresStayBold) {
  // The label's caption drawn again in its font without bold: the bold one
  // must carry clearly more ink.
  auto* label = window_.findChild<QLabel*>(QStringLiteral("lbl1"));
  QFont regular = label->font();
  regular.setBold(false);
  regular.setLetterSpacing(QFont::AbsoluteSpacing, 0);
  QImage plain(shot_.size(), QImage::Format_RGB32);
  plain.setDevicePixelRatio(scale_);
  plain.fill(Qt::white);
  QPainter painter(&plain);
  painter.setFont(regular);
  painter.setPen(Qt::red);
  painter.drawText(place("lbl1"), Qt::AlignLeft | Qt::AlignTop, label->text());
  painter.end();
  const int bold = inkIn(shot_, place("lbl1"), scale_, 200).pixels;
  const int thin = inkIn(plain, place("lbl1"), scale_, 200).pixels;
  EXPECT_GT(bold, thin * 3 / 2) << bold << " against " << thin;
}

}  // namespace
}  // namespace cet6::testing
