// The window on one screen of the size this run gives the offscreen platform
// (through its configuration file, with window frames), at the run's scale:
// every paper opens with its total on the screen, at 100 % wherever it fits
// there, else at the largest zoom step that fits, also where a larger zoom
// was kept; and a switch to a taller paper keeps the title bar on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <cstdlib>

#include "calc/papers.h"
#include "tests/modal_dialogs.h"
#include "tests/this_run.h"
#include "tests/today_fixture.h"
#include "ui/control_names.h"
#include "ui/main_window.h"
#include "ui/table_geometry.h"
#include "ui/window_texts.h"
#include "ui/zoom.h"

namespace cet::testing {
namespace {

QRect onScreen(const QWidget& widget) {
  return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

struct PaperName {
  std::string operator()(const ::testing::TestParamInfo<const Paper*>& info) const {
    std::string name(info.param->id);
    for (char& c : name) {
      if (c == '-') c = '_';
    }
    return name;
  }
};

TEST(ThisRun, HasTheScreenAndScaleItIsFor) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  EXPECT_EQ(screen->devicePixelRatio(), thisRunsScale());
  const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
  const QSize expected = thisRunsScreen();
  EXPECT_LE(std::abs(pixels.width() - expected.width()), 1) << pixels.width();
  EXPECT_LE(std::abs(pixels.height() - expected.height()), 1) << pixels.height();
}

// The whole window with its frame and its total on the screen's work area,
// at `preferred` where that fits, else at the largest zoom step that does.
void expectLargestStepOnTheScreen(const ui::MainWindow& window, const Paper& paper,
                                  qreal preferred) {
  const QRect available = window.screen()->availableGeometry();
  const QRect frame = window.frameGeometry();
  ASSERT_LT(frame.top(), window.geometry().top());  // the frame has a title bar
  EXPECT_TRUE(available.contains(frame)) << "frame " << frame.width() << "x" << frame.height();
  const auto* total = window.findChild<QLabel*>(QString::fromLatin1(ui::name::kTotal));
  ASSERT_NE(total, nullptr);
  EXPECT_TRUE(available.contains(onScreen(*total)));

  const QSize layout = ui::TableGeometry(paper).size();
  const QSize extra = frame.size() - window.size();
  const auto fits = [&](qreal zoom) {
    const QSize framed = ui::zoom::scaled(layout, zoom) + extra;
    return framed.width() <= available.width() && framed.height() <= available.height();
  };
  const qreal zoom = window.zoom();
  if (fits(preferred)) {
    EXPECT_DOUBLE_EQ(zoom, preferred);
    return;
  }
  EXPECT_LT(zoom, preferred);
  EXPECT_DOUBLE_EQ(ui::zoom::stepOut(ui::zoom::stepIn(zoom)), zoom) << zoom << " is no step";
  EXPECT_FALSE(fits(ui::zoom::stepIn(zoom))) << "the step above " << zoom << " fits too";
}

class OnTheScreen : public ::testing::TestWithParam<const Paper*> {};

TEST_P(OnTheScreen, OpensWithTheWholeTableOnTheScreen) {
  ui::MainWindow window(*GetParam());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  expectLargestStepOnTheScreen(window, *GetParam(), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryPaper, OnTheScreen, ::testing::ValuesIn(allPapers()), PaperName());

// The help page is taller than a laptop's screen at 150 % and 200 %: its
// dialog stays on the screen and scrolls.
TEST(OnTheScreen, TheHelpFitsTheScreen) {
  ui::MainWindow window(cet6Paper2016());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QRect available = window.screen()->availableGeometry();
  QRect frame;
  ModalAnswers answers({[&frame](QDialog* dialog) {
    frame = dialog->frameGeometry();
    dialog->accept();
  }});
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  ASSERT_EQ(answers.seen().size(), 1);
  EXPECT_TRUE(available.contains(frame))
      << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
}

// A zoom the user kept opens as it was where the screen holds it, else at
// the largest step that fits.
TEST_F(Today, AZoomKeptOpensAtTheLargestStepTheScreenHolds) {
  for (const char* kept : {"1.25", "2.5"}) {
    SCOPED_TRACE(kept);
    writeFile(QByteArray("[General]\npaper=cet6\nzoom=") + kept + "\n");
    open(cet6Paper2016());
    expectLargestStepOnTheScreen(*window_, cet6Paper2016(), QByteArray(kept).toDouble());
    close();
  }
}

// 对答案 stays on the screen, also when a messy key leaves many lines of
// problems, and is never squeezed below what its controls need.
TEST_F(Today, TheCheckOfAnswersFitsTheScreen) {
  open(cet6Paper2016());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
  auto* dialog = window_->findChild<QDialog*>(QStringLiteral("dlgAnswers"));
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
  QString messy;
  for (int item = 1; item <= 25; ++item) messy += QStringLiteral("%1. Z ").arg(item);
  dialog->findChild<QPlainTextEdit*>(QStringLiteral("txtKey"))->setPlainText(messy);
  QCoreApplication::processEvents();
  const QRect available = dialog->screen()->availableGeometry();
  const QRect frame = dialog->frameGeometry();
  EXPECT_TRUE(available.contains(frame))
      << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
  const QSize least = dialog->minimumSizeHint();
  EXPECT_GE(dialog->width(), least.width());
  EXPECT_GE(dialog->height(), least.height());
}

TEST(SmallScreen, ASwitchToATallerPaperKeepsTheTitleBarOnTheScreen) {
  ui::MainWindow window(cet6Paper2016());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QRect available = window.screen()->availableGeometry();
  // The 2016 paper is moved down to the screen's bottom edge.
  window.move(available.left() + 40, available.bottom() + 1 - window.frameGeometry().height());
  ASSERT_EQ(window.frameGeometry().bottom(), available.bottom());

  window.setPaper(cet6Paper2006());
  const QRect frame = window.frameGeometry();
  EXPECT_TRUE(available.contains(frame));
  EXPECT_GE(frame.top(), available.top()) << "the title bar must stay on the screen";
  EXPECT_EQ(frame.left(), available.left() + 40);  // moved only as far as needed
}

}  // namespace
}  // namespace cet::testing

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  cet::ui::installWindowTexts();
  QLocale::setDefault(QLocale::c());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
