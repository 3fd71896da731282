// The table at another zoom: Ctrl+=, Ctrl+- and Ctrl+0, Ctrl with the wheel,
// and the window's edge change it, and every control, its hit area, its font
// and the pictures follow.
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QWheelEvent>

#include "tests/test_support.h"
#include "tests/window_fixture.h"
#include "ui/pictures.h"
#include "ui/table_style.h"
#include "ui/window_zoom.h"
#include "ui/zoom.h"

namespace cet::testing {
namespace {

class Zoom : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    window_.activateWindow();  // the zoom keys are the window's
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }
  void zoomKey(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
  }
  void turnWheel(QWidget* over, int notches, Qt::KeyboardModifiers modifiers) {
    const QPointF centre = QRectF(over->rect()).center();
    QWheelEvent turn(centre, over->mapToGlobal(centre), {}, QPoint(0, 120 * notches), Qt::NoButton,
                     modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(over, &turn);
  }
  // Every named control's place in the window, with its font's size.
  struct Seen {
    QRect place;
    int fontPixels = 0;
  };
  std::map<QString, Seen> controls() {
    std::map<QString, Seen> seen;
    for (QWidget* child : window_.findChildren<QWidget*>()) {
      if (child->objectName().isEmpty() || child->objectName().startsWith("qt_")) continue;
      if (!child->isVisibleTo(&window_)) continue;  // placed when shown
      seen[child->objectName()] = {QRect(child->mapTo(&window_, QPoint(0, 0)), child->size()),
                                   child->font().pixelSize()};
    }
    return seen;
  }
  // The zoom menu's title and whether its in and out steps are offered.
  std::string zoomMenu() {
    for (QMenu* menu : window_.findChildren<QMenu*>()) {
      if (!menu->title().startsWith(u"缩放")) continue;
      const QList<QAction*> steps = menu->actions();
      return (menu->title() + (steps[0]->isEnabled() ? " +" : "") +
              (steps[1]->isEnabled() ? " -" : ""))
          .toStdString();
    }
    return {};
  }
  // Clicks the window where a point of the layout at 100 % lies at the zoom.
  void clickAt(QPoint layout) {
    QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, {},
                      ui::zoom::scaled(layout, window_.zoom()));
  }
};

TEST_F(Zoom, KeysStepInAndOutAndBackTo100PercentLeavingTheCountsAlone) {
  zoomKey(Qt::Key_Equal);
  EXPECT_DOUBLE_EQ(window_.zoom(), 1.1);
  EXPECT_EQ(window_.size(), QSize(583, 660));
  EXPECT_EQ(zoomMenu(), "缩放 110%(&V) + -");
  zoomKey(Qt::Key_Minus);
  zoomKey(Qt::Key_Minus);
  EXPECT_DOUBLE_EQ(window_.zoom(), 0.9);
  EXPECT_EQ(window_.size(), QSize(477, 540));
  EXPECT_EQ(zoomMenu(), "缩放 90%(&V) + -");
  zoomKey(Qt::Key_0);
  EXPECT_DOUBLE_EQ(window_.zoom(), 1);
  EXPECT_EQ(window_.size(), QSize(530, 600));
  EXPECT_EQ(zoomMenu(), "缩放 100%(&V) + -");
  // No step is offered past the smallest zoom, or past what the screen holds.
  window_.setZoom(ui::zoom::kSmallest);
  EXPECT_EQ(zoomMenu(), "缩放 75%(&V) +");
  window_.setZoom(ui::zoom::kLargest);
  ASSERT_LT(window_.zoom(), ui::zoom::kLargest) << "the test's screen is smaller";
  EXPECT_EQ(zoomMenu(), QString("缩放 %1%(&V) -").arg(qRound(window_.zoom() * 100)).toStdString());
  EXPECT_EQ(box("1_1")->text(), "8");
  EXPECT_EQ(sectionTexts(), QStringList({"248.5", "248.5", "106.5", "106.5", "710"}));
}

TEST_F(Zoom, CtrlWithTheWheelZoomsOverABoxAndTheArrowsWithoutStepping) {
  box("1_1")->setText("5");
  turnWheel(box("1_1"), 1, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(window_.zoom(), 1.1);
  turnWheel(spinner("1_2"), -2, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(window_.zoom(), 0.9);
  EXPECT_EQ(box("1_1")->text(), "5");
  EXPECT_EQ(box("1_2")->text(), "7");
  turnWheel(box("1_1"), 1, Qt::NoModifier);  // without Ctrl the wheel still steps
  EXPECT_EQ(box("1_1")->text(), "6");
  EXPECT_DOUBLE_EQ(window_.zoom(), 0.9);
}

TEST_F(Zoom, EveryControlItsFontAndThePicturesFollow) {
  const auto before = controls();
  constexpr qreal kZoom = 1.25;  // the largest step the offscreen screen holds
  window_.setZoom(kZoom);
  ASSERT_DOUBLE_EQ(window_.zoom(), kZoom);
  const auto after = controls();
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [name, seen] : before) {
    SCOPED_TRACE(name.toStdString());
    const Seen& zoomed = after.at(name);
    // Labels take their caption's size; everything else is placed whole.
    if (qobject_cast<QLabel*>(window_.findChild<QWidget*>(name))) {
      EXPECT_EQ(zoomed.place.topLeft(), ui::zoom::scaled(seen.place.topLeft(), kZoom));
      EXPECT_GE(zoomed.place.height(), seen.place.height() * 1.15);
    } else {
      EXPECT_EQ(zoomed.place, ui::zoom::scaled(seen.place, kZoom));
    }
    const QWidget* control = window_.findChild<QWidget*>(name);
    if (control->inherits("QLabel") || control->inherits("QLineEdit") ||
        control->inherits("QComboBox")) {
      EXPECT_GE(zoomed.fontPixels, seen.fontPixels * 1.15);
    }
  }
  // The pictures are drawn at the zoom, one of their pixels to one of the
  // screen's: the grid's 1-pixel lines stay lines, not smeared.
  EXPECT_EQ(control(name::kTable)->size(), QSize(663, 750));
  EXPECT_EQ(control(name::kRestore)->size(), ui::zoom::scaled(ui::kRestoreFaceSize, kZoom));
}

// Zoomed out, the grid's 1-pixel rules are drawn on whole pixels: each rule
// a column crosses at 100 % is there at every smaller step.
TEST_F(Zoom, EveryRuleOfTheGridStaysWhenZoomedOut) {
  const auto rulesCrossing = [&](int layoutX) {
    QWidget* table = control(name::kTable);
    const QImage shot = table->grab().toImage();
    const int x = qRound(layoutX * window_.zoom() * shot.devicePixelRatio());
    // Below the header, whose smoothed captions have greys of their own.
    const int belowHeader = qRound(100 * window_.zoom() * shot.devicePixelRatio());
    int rules = 0;
    bool inRule = false;
    for (int y = belowHeader; y < shot.height(); ++y) {
      const bool grid = shot.pixelColor(x, y) == ui::colour::kGrid;
      if (grid && !inRule) ++rules;
      inRule = grid;
    }
    return rules;
  };
  const int columnB = 200, columnF = 470;
  const int full[] = {rulesCrossing(columnB), rulesCrossing(columnF)};
  for (qreal zoom : {0.9, 0.8, 0.75}) {
    window_.setZoom(zoom);
    EXPECT_EQ(rulesCrossing(columnB), full[0]) << zoom;
    EXPECT_EQ(rulesCrossing(columnF), full[1]) << zoom;
  }
}

// The spinners' arrows grow and shrink with the zoom, not to dots.
TEST_F(Zoom, TheArrowsKeepTheirShapeAtEveryZoom) {
  // The arrow's ink: each pixel's darkness, inside the button's bevel (two
  // pixels at the bottom and right, one at the top and left).
  const auto ink = [&] {
    const QImage shot = spinner("1_1")->upButton()->grab().toImage();
    qreal sum = 0;
    for (int y = 1; y < shot.height() - 2; ++y) {
      for (int x = 1; x < shot.width() - 2; ++x) {
        const int grey = qGray(shot.pixel(x, y));
        if (grey < 200) sum += (255 - grey) / 255.0;
      }
    }
    return sum;
  };
  const qreal full = ink();
  ASSERT_GE(full, 5);
  for (qreal zoom : {0.75, 0.9, 1.1, 1.25}) {
    window_.setZoom(zoom);
    EXPECT_GE(ink(), full * zoom * zoom * 0.6) << zoom;
    EXPECT_LE(ink(), full * zoom * zoom * 1.6) << zoom;
  }
}

TEST_F(Zoom, TheArrowsAndRestoreAnswerWhereTheyAreDrawn) {
  window_.setZoom(1.25);
  box("1_1")->setText("5");
  // The up arrow of row 1_1 and 恢复, at their places in the layout at 100 %.
  clickAt(QPoint(437, 92));
  EXPECT_EQ(box("1_1")->text(), "6");
  clickAt(QPoint(496, 548));
  EXPECT_EQ(box("1_1")->text(), "8");
}

TEST_F(Zoom, TheWindowsEdgeResizesTheTableAtItsAspectRatio) {
  window_.resize(800, 700);
  const qreal expected = 700 / 600.0;
  ASSERT_EQ(window_.size(), QSize(800, 700));
  EXPECT_NEAR(window_.zoom(), expected, 1e-9);
  EXPECT_EQ(zoomMenu(), "缩放 117%(&V) + -");
  QWidget* table = control(name::kTable);
  const QRect place(table->mapTo(&window_, QPoint(0, 0)), table->size());
  EXPECT_EQ(place.size(), ui::zoom::scaled(QSize(530, 600), expected));
  EXPECT_EQ(place.left(), (800 - place.width()) / 2);  // centred across
  EXPECT_EQ(place.top(), 0);
  // The keys start from there and fit the window to the table again.
  zoomKey(Qt::Key_0);
  EXPECT_EQ(window_.size(), QSize(530, 600));
}

TEST_F(Zoom, TheSavedPictureIsTheWholeTableWhateverTheZoom) {
  window_.setZoom(0.75);
  QTemporaryDir folder;
  const QString path = folder.filePath("result.png");
  ASSERT_EQ(window_.savePicture(path), QString());
  const QImage saved(path);
  EXPECT_EQ(saved.size(), QSize(530, 600) * std::max(2.0, window_.devicePixelRatioF()));
  // The whole table: its footer along the bottom, its frame at the right.
  EXPECT_EQ(saved.pixelColor(10, saved.height() - 8), ui::colour::kFooter);
  EXPECT_EQ(saved.pixelColor(saved.width() - 1, saved.height() / 2), ui::colour::kGrid);
}

// The fit to a screen's work area with the window's frame: the allowance
// kept before a frame is known (48 pixels, also under Wayland), a real title
// bar, a table that fills the area to its last pixel, and on a scaled screen
// too small for 75 % the steps below it that are as legible there.
struct FitCase {
  std::string name;
  QSize table, frame, room;
  qreal devicePixelRatio, preferred, expected;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class Fit : public ::testing::TestWithParam<FitCase> {};

TEST_P(Fit, IsTheLargestStepTheWorkAreaHolds) {
  const FitCase& c = GetParam();
  const qreal smallest = ui::zoom::smallest(c.devicePixelRatio);
  const qreal zoom = ui::zoom::fitting(c.table, c.frame, c.room, c.preferred, smallest);
  EXPECT_NEAR(zoom, c.expected, 1e-9);
  if (zoom == smallest) return;  // the room may be smaller than the window can be
  const QSize window = ui::zoom::scaled(c.table, zoom) + c.frame;
  EXPECT_LE(window.width(), c.room.width());
  EXPECT_LE(window.height(), c.room.height());
}

// The original window at 100 %, and band 6 since 2016.
constexpr QSize kOriginal(530, 600), kBand6(530, 510);

INSTANTIATE_TEST_SUITE_P(
    Frames, Fit,
    ::testing::Values(
        // 1366 x 768 at 150 %, no frame known yet: 77 % would fit.
        FitCase{"Allowance", kOriginal, QSize(16, 48), QSize(910, 512), 1.5, 1, 0.75},
        // openbox's borders and title bar on 1366 x 768 with a 40-pixel panel.
        FitCase{"TitleBar", kOriginal, QSize(2, 25), QSize(1366, 728), 1, 1, 1},
        FitCase{"ToTheLastPixel", kOriginal, QSize(2, 25), QSize(532, 625), 1, 1, 1},
        FitCase{"OnePixelShort", kOriginal, QSize(2, 25), QSize(532, 624), 1, 1, 0.9},
        FitCase{"AKeptZoomTooLarge", kOriginal, QSize(2, 25), QSize(1366, 728), 1, 2.5, 1.1},
        // Resized by the window's edge: kept where it fits, else a step.
        FitCase{"BetweenStepsFits", kOriginal, QSize(2, 25), QSize(1366, 728), 1, 1.17, 1.17},
        FitCase{"BetweenStepsDoesNot", kOriginal, QSize(2, 25), QSize(532, 624), 1, 1.17, 0.9},
        FitCase{"NeverBelowTheSmallest", kOriginal, QSize(16, 48), QSize(320, 240), 1, 1, 0.75},
        // 1366 x 768 at 200 %, framed by openbox: 75 % falls short by pixels.
        FitCase{"Band6At200Percent", kBand6, QSize(2, 13), QSize(683, 384), 2, 1, 2.0 / 3},
        FitCase{"OriginalAt200Percent", kOriginal, QSize(2, 13), QSize(683, 384), 2, 1, 0.5},
        // At 125 % two thirds are as legible as 75 % at 100 %; a half, which
        // would fit, is not.
        FitCase{"OriginalAt125Percent", kOriginal, QSize(2, 25), QSize(1093, 430), 1.25, 1,
                2.0 / 3},
        FitCase{"NotBelowTwoThirdsAt125Percent", kOriginal, QSize(2, 25), QSize(1093, 400), 1.25, 1,
                2.0 / 3},
        FitCase{"SmallestAt200Percent", kOriginal, QSize(16, 48), QSize(320, 240), 2, 1, 0.5}),
    CaseName());

// Where a frame goes that has grown, or been framed or moved, past the work
// area: back inside by as little as it takes, its title bar first.
struct KeptCase {
  std::string name;
  QRect frame;
  QPoint expected;
};

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

class KeptInside : public ::testing::TestWithParam<KeptCase> {};

TEST_P(KeptInside, TheWorkArea) {
  const QRect available(0, 30, 1366, 698);  // a 30-pixel panel above
  EXPECT_EQ(ui::keptInside(GetParam().frame, available), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, KeptInside,
    ::testing::Values(KeptCase{"Inside", QRect(100, 100, 532, 625), QPoint(100, 100)},
                      KeptCase{"ToTheLastPixel", QRect(834, 103, 532, 625), QPoint(834, 103)},
                      KeptCase{"OnePixelBelow", QRect(834, 104, 532, 625), QPoint(834, 103)},
                      KeptCase{"TitleBarAboveThePanel", QRect(320, 13, 532, 625), QPoint(320, 30)},
                      KeptCase{"TallerThanTheArea", QRect(-5, 60, 532, 800), QPoint(0, 30)}),
    CaseName());

}  // namespace
}  // namespace cet::testing
