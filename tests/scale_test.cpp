// The window at the desktop scale this run is given (QT_SCALE_FACTOR): every
// figure grows with the scale, also in another paper, bold stays bold and is
// struck twice, and a saved picture has the screen's pixel ratio.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "calc/papers.h"
#include "tests/modal_dialogs.h"
#include "tests/this_run.h"
#include "ui/control_names.h"
#include "ui/main_window.h"
#include "ui/zoom.h"

namespace cet::testing {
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
    ASSERT_EQ(scale_, thisRunsScale()) << "the scale this run is for did not reach the program";
    shot_ = window_.grab().toImage();
  }
  QRect place(const QString& name) {
    QWidget* widget = window_.findChild<QWidget*>(name);
    return QRect(widget->mapTo(&window_, QPoint(0, 0)), widget->size());
  }
  // At 100 % the figures' digits stand 10 pixels tall.
  void expectFiguresOfTheScale() {
    const double expected = 10 * scale_;
    const QRect box =
        place(ui::name::countBox(u"1_2")).adjusted(3, 3, -3, -3);  // inside the sunken frame
    // Today's papers set the typed digits larger (see below).
    if (&window_.paper() == &cet6Paper2006()) {
      EXPECT_NEAR(inkIn(shot_, box, scale_, 128).height, expected, 1.5) << "count box";
    }
    // Today's papers take the wrong counts in boxes, lettered as typed digits.
    if (window_.findChild<QLabel*>(ui::name::wrongCount(u"1_2"))) {
      EXPECT_NEAR(inkIn(shot_, place(ui::name::wrongCount(u"1_2")), scale_, 150).height, expected,
                  1.5)
          << "wrong count";
    }
    EXPECT_NEAR(inkIn(shot_, place(ui::name::sectionScore(0)), scale_, 150).height, expected, 1.5)
        << "section score";
  }

  ui::MainWindow window_;
  qreal scale_ = 1;
  QImage shot_;
};

TEST_F(Scaled, FiguresGrowWithTheScale) { expectFiguresOfTheScale(); }

// Down to the smallest zoom the window takes at this scale (50 % at 200 %,
// where the screen's pixels are those of 100 % and the face's bitmaps are
// drawn), every figure and caption is set smaller with the table.
TEST_F(Scaled, TextShrinksWithTheTableDownToItsSmallestZoom) {
  if (scale_ == 1) GTEST_SKIP() << "the smallest zoom here is 75 %, as the zoom's tests have it";
  const auto fontPixels = [&] {
    std::map<QString, int> sizes;
    for (QWidget* control : window_.findChildren<QWidget*>()) {
      const QString name = control->objectName();
      if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
      if (control->inherits("QLabel") || control->inherits("QLineEdit")) {
        sizes[name] = control->font().pixelSize();
      }
    }
    return sizes;
  };
  const auto full = fontPixels();
  window_.resize(ui::zoom::scaled(window_.size(), 0.5));
  const qreal zoom = window_.zoom();
  ASSERT_DOUBLE_EQ(zoom, ui::zoom::smallest(scale_));
  for (const auto& [name, pixels] : fontPixels()) {
    EXPECT_LE(pixels, qRound(full.at(name) * zoom) + 1) << name.toStdString();
  }
}

// Another paper shown in place has its figures set for the scale as the first.
TEST_F(Scaled, FiguresStayGrownInAnotherPaper) {
  const auto figureFonts = [&] {
    QList<int> sizes;
    for (const QString& name : {ui::name::sectionScore(0), QString::fromLatin1(ui::name::kTotal)}) {
      sizes << window_.findChild<QWidget*>(name)->font().pixelSize();
    }
    return sizes;
  };
  const QList<int> first = figureFonts();
  for (const Paper* paper : {&cet4Paper2016(), &cet6Paper2006()}) {
    SCOPED_TRACE(paper->id);
    window_.setPaper(*paper);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(figureFonts(), first);
    shot_ = window_.grab().toImage();
    expectFiguresOfTheScale();
  }
}

// On today's papers the digits typed stand as tall as the table's other figures.
TEST_F(Scaled, TypedDigitsAreAsLargeAsTheOtherFiguresOnTodaysPapers) {
  for (const Paper* paper : {&cet6Paper2016(), &cet4Paper2016()}) {
    SCOPED_TRACE(paper->id);
    window_.setPaper(*paper);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    shot_ = window_.grab().toImage();
    const QRect box = place(ui::name::countBox(u"1_3")).adjusted(3, 3, -3, -3);
    const int typed = inkIn(shot_, box, scale_, 150).height;
    const QRect wrong = place(ui::name::wrongCountBox(u"1_3")).adjusted(3, 3, -3, -3);
    EXPECT_NEAR(typed, inkIn(shot_, wrong, scale_, 150).height, 1);
    // Bold strokes reach a device pixel further.
    EXPECT_GE(typed + 1, inkIn(shot_, place(ui::name::sectionScore(0)), scale_, 150).height);
  }
}

// The longest range there is, beside the total at every scale: the
// footer's cell holds it clear of 你的总分.
TEST_F(Scaled, TheRangeOfTheEstimatesStaysInItsCell) {
  window_.setPaper(cet6Paper2016());
  const char* const half[] = {"4", "4", "5", "5", "5", "5", "8", "8"};
  for (std::size_t row = 0; row < cet6Paper2016().rows.size(); ++row) {
    window_.findChild<QLineEdit*>(ui::name::countBox(cet6Paper2016(), row))->setText(half[row]);
  }
  ASSERT_EQ(window_.findChild<QLabel*>(ui::name::kRange)->text(), "估分区间：366–446");
  EXPECT_LT(place(ui::name::kRange).right(), place(ui::name::kTotalCaption).left());
}

TEST_F(Scaled, SectionScoresStayBold) {
  // The label's caption drawn again in its font without bold: the bold one
  // must carry clearly more ink.
  auto* label = window_.findChild<QLabel*>(ui::name::sectionScore(0));
  QFont regular = label->font();
  regular.setBold(false);
  regular.setLetterSpacing(QFont::AbsoluteSpacing, 0);
  QImage plain(shot_.size(), QImage::Format_RGB32);
  plain.setDevicePixelRatio(scale_);
  plain.fill(Qt::white);
  QPainter painter(&plain);
  painter.setFont(regular);
  painter.setPen(Qt::red);
  painter.drawText(place(ui::name::sectionScore(0)), Qt::AlignLeft | Qt::AlignTop, label->text());
  painter.end();
  const int bold = inkIn(shot_, place(ui::name::sectionScore(0)), scale_, 200).pixels;
  const int thin = inkIn(plain, place(ui::name::sectionScore(0)), scale_, 200).pixels;
  EXPECT_GT(bold, thin * 3 / 2) << bold << " against " << thin;
}

// Pixels of a picture that differ clearly from its background.
int inkPixels(const QImage& image, const QColor& background) {
  int ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor colour = image.pixelColor(x, y);
      const int difference = std::max({std::abs(colour.red() - background.red()),
                                       std::abs(colour.green() - background.green()),
                                       std::abs(colour.blue() - background.blue())});
      if (difference > 96) ++ink;
    }
  }
  return ink;
}

// Scaled up, the bold captions (the section scores, the total and its
// caption) are struck a second time beside the first, as bold bitmaps are
// drawn: each carries clearly more ink than its text drawn once in its font.
TEST_F(Scaled, BoldCaptionsAreStruckTwice) {
  if (scale_ == 1) GTEST_SKIP() << "at 100 % bold comes from the face's own bold bitmaps";
  QStringList names;
  for (std::size_t section = 0; section < kSectionCount; ++section) {
    names << ui::name::sectionScore(section);
  }
  names << QString::fromLatin1(ui::name::kTotal) << QString::fromLatin1(ui::name::kTotalCaption);
  for (const QString& name : names) {
    auto* label = window_.findChild<QLabel*>(name);
    ASSERT_NE(label, nullptr) << name.toStdString();
    ASSERT_TRUE(label->font().bold()) << name.toStdString();
    const QImage shown = label->grab().toImage();
    const QColor background = label->palette().color(QPalette::Window);
    QImage once(shown.size(), QImage::Format_RGB32);
    once.setDevicePixelRatio(shown.devicePixelRatio());
    once.fill(background);
    QPainter painter(&once);
    painter.setFont(label->font());
    painter.setPen(label->palette().color(QPalette::WindowText));
    painter.drawText(label->contentsRect(), static_cast<int>(label->alignment()), label->text());
    painter.end();
    const int struck = inkPixels(shown, background);
    const int single = inkPixels(once, background);
    EXPECT_GE(struck, single * 6 / 5)
        << name.toStdString() << ": " << struck << " against " << single;
  }
}

// Ctrl+S saves the table drawn at twice its size or the screen's pixel ratio,
// whichever is larger, not enlarged from 100 %: at 200 % its title band is
// the one the window shows.
TEST_F(Scaled, CtrlSSavesThePictureAtTheScreensPixelRatio) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("table.png"));
  window_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  ModalAnswers answering({typeIntoSaveDialog(path)});
  QTest::keyClick(window_.focusWidget(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(answering.allAnswered()) << answering.seen().join(' ').toStdString();
  const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
  // Drawn at a zoom whose pixels may round up by one at 150 %.
  const QSize expected = window_.size() * std::max(2.0, scale_);
  ASSERT_GE(saved.width(), expected.width());
  ASSERT_LE(saved.width(), expected.width() + 1);
  ASSERT_GE(saved.height(), expected.height());
  ASSERT_LE(saved.height(), expected.height() + 1);
  if (scale_ < 2) return;
  const QRect titleBand(QPoint(0, 0), QSize(window_.width(), 44) * scale_);
  EXPECT_EQ(saved.copy(titleBand), shot_.convertToFormat(QImage::Format_RGB32).copy(titleBand));
}

}  // namespace
}  // namespace cet::testing
