// The window on a screen lower than the 2006 paper's table: the offscreen
// platform, given one 800 x 560 screen and window frames through its
// configuration file, at 100 %.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "calc/papers.h"
#include "ui/main_window.h"

namespace cet::testing {
namespace {

constexpr QSize kScreenSize{800, 560};

TEST(SmallScreen, ASwitchToATallerPaperKeepsTheTitleBarOnTheScreen) {
  ui::MainWindow window(cet6Paper2016());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QRect available = window.screen()->availableGeometry();
  ASSERT_EQ(available.size(), kScreenSize);
  // The 2016 paper fits; it is moved down to the screen's bottom edge.
  ASSERT_LE(window.frameGeometry().height(), available.height());
  window.move(available.left() + 40, available.bottom() + 1 - window.frameGeometry().height());
  ASSERT_EQ(window.frameGeometry().bottom(), available.bottom());

  window.setPaper(cet6Paper2006());
  const QRect frame = window.frameGeometry();
  ASSERT_GT(frame.height(), available.height());
  ASSERT_LT(frame.top(), window.geometry().top());  // the frame has a top edge
  EXPECT_EQ(frame.top(), available.top()) << "the title bar must stay on the screen";
  EXPECT_EQ(frame.left(), available.left() + 40);  // moved only as far as needed
}

}  // namespace
}  // namespace cet::testing

int main(int argc, char** argv) {
  // The platform reads its screens from a file named in its argument.
  QTemporaryDir folder;
  const QString configuration = folder.filePath(QStringLiteral("screens.json"));
  QFile file(configuration);
  if (!folder.isValid() || !file.open(QIODevice::WriteOnly)) return 1;
  file.write(QStringLiteral(R"({"windowFrameMargins": true, "screens": [)"
                            R"({"name": "small", "x": 0, "y": 0, "width": %1, "height": %2}]})")
                 .arg(cet::testing::kScreenSize.width())
                 .arg(cet::testing::kScreenSize.height())
                 .toUtf8());
  file.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(configuration));
  qunsetenv("QT_SCALE_FACTOR");
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale::c());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
