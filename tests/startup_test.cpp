// The program's start-up helpers: where the window goes, Qt's own
// translations and the notice about a missing Chinese face.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <memory>

#include "app/startup.h"
#include "calc/papers.h"
#include "tests/test_support.h"
#include "ui/main_window.h"
#include "ui/title_frame.h"

namespace cet::app {
namespace {

struct PlacementCase {
  const char* name;
  QSize frame;
  QRect available;
  QPoint expected;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class FramePosition : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(FramePosition, CentresWhatFitsAndKeepsTheTitleBarOnScreen) {
  const PlacementCase& c = GetParam();
  EXPECT_EQ(framePosition(c.frame, c.available), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FramePosition,
    ::testing::Values(
        PlacementCase{"FitsCentred", {530, 600}, {0, 0, 1920, 1080}, {695, 240}},
        // Scale 2 on a 1920 x 1080 screen: 960 x 540 logical pixels.
        PlacementCase{"TallerThanTheScreen", {530, 600}, {0, 0, 960, 540}, {215, 0}},
        PlacementCase{"BelowATopPanel", {530, 600}, {0, 32, 960, 508}, {215, 32}},
        PlacementCase{"SmallSecondScreen", {530, 600}, {1920, 40, 480, 500}, {1920, 40}},
        PlacementCase{"ExactlyTheAreasSize", {530, 600}, {10, 20, 530, 600}, {10, 20}}),
    cet::testing::CaseName());

TEST(ChineseFontNotice, NamesTheDebianPackageOnlyWhenNoFaceCoversChinese) {
  const QString notice = chineseFontNotice({});
  EXPECT_TRUE(notice.contains(QLatin1String("fonts-arphic-uming"))) << notice.toStdString();
  EXPECT_TRUE(notice.endsWith(QLatin1Char('\n')));
  EXPECT_TRUE(chineseFontNotice({QStringLiteral("AR PL UMing CN")}).isEmpty());
}

// Qt's context menu texts, as the line edit asks for them.
QString undoText() { return QCoreApplication::translate("QLineEdit", "&Undo"); }

TEST(QtTranslations, ChineseLocaleTranslatesQtsOwnTexts) {
  // The test command installs them; a machine without them must not pass quietly.
  const QString path = qtTranslationsDir();
  ASSERT_TRUE(QFileInfo::exists(path + QLatin1String("/qtbase_zh_CN.qm")))
      << "Qt's Chinese translations are not installed (qt6-translations-l10n)";
  const std::unique_ptr<QTranslator> translator(
      installQtTranslations(QLocale(QLocale::Chinese, QLocale::China)));
  ASSERT_NE(translator, nullptr);
  EXPECT_TRUE(undoText().contains(QStringLiteral("撤消"))) << undoText().toStdString();
}

TEST(QtTranslations, CLocaleLoadsNothing) {
  EXPECT_EQ(installQtTranslations(QLocale::c()), nullptr);
  EXPECT_EQ(undoText(), QStringLiteral("&Undo"));
}

}  // namespace
}  // namespace cet::app

namespace cet::testing {
namespace {

// The own frame is for Wayland compositors that leave decorations to the
// program; the compositor is asked only under Wayland, since asking costs a
// connection at start-up.
TEST(TitleFrame, WantedUnderWaylandOnlyWhereTheCompositorDoesNotDecorate) {
  struct Case {
    const char* platform;
    bool compositorDecorates;
    bool wanted;
    bool asked;
  };
  const Case cases[] = {
      {"wayland", false, true, true},      // weston, GNOME
      {"wayland", true, false, true},      // KWin, sway
      {"wayland-egl", false, true, true},  // Qt's platform under another name
      {"wayland-egl", true, false, true}, {"xcb", true, false, false},
      {"offscreen", false, false, false}, {"windows", false, false, false},
  };
  for (const Case& c : cases) {
    int asked = 0;
    const bool wanted = ui::TitleFrame::wanted(QString::fromLatin1(c.platform), [&] {
      ++asked;
      return c.compositorDecorates;
    });
    SCOPED_TRACE(::testing::Message()
                 << c.platform << ", compositor decorates " << c.compositorDecorates);
    EXPECT_EQ(wanted, c.wanted);
    EXPECT_EQ(asked, c.asked ? 1 : 0);
  }
}

// Under Wayland the window sits in its own title frame, which must follow it
// when another paper changes its size and title.
TEST(TitleFrame, FollowsThePaperShownInside) {
  auto* window = new ui::MainWindow(cet6Paper2006());
  ui::TitleFrame frame(window);
  frame.show();
  const QSize around = frame.size() - window->size();
  window->setPaper(cet4Paper2016());
  EXPECT_EQ(frame.size(), window->size() + around);
  EXPECT_EQ(frame.windowTitle(), window->windowTitle());
  EXPECT_TRUE(frame.windowTitle().contains(QStringLiteral("四级")));
}

TEST(TitleFrame, MinimiseButtonMinimisesTheWindow) {
  auto* window = new ui::MainWindow(cet6Paper2006());
  ui::TitleFrame frame(window);
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  QToolButton* minimise = nullptr;
  for (auto* button : frame.findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
    if (button->accessibleName() == QStringLiteral("最小化")) minimise = button;
  }
  ASSERT_NE(minimise, nullptr);
  ASSERT_FALSE(frame.isMinimized());
  QTest::mouseClick(minimise, Qt::LeftButton);
  EXPECT_TRUE(frame.isMinimized());
  EXPECT_TRUE(frame.windowHandle()->windowStates().testFlag(Qt::WindowMinimized));
  EXPECT_TRUE(frame.isVisible());  // minimised, not closed
}

}  // namespace
}  // namespace cet::testing
