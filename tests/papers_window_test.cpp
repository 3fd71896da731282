// Choosing the paper (command line and context menu), the 2016 papers' windows,
// and what the context menu does with a result.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "app/command_line.h"
#include "calc/papers.h"
#include "tests/window_fixture.h"
#include "ui/main_window.h"
#include "ui/spinner.h"

namespace cet6::testing {
namespace {

struct CommandLineCase {
  const char* name;
  QStringList arguments;
  const Paper* paper;
  int exitCode;
  const char* saying;  // part of what is printed
};

void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.name; }

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, ChoosesThePaperOrSaysWhy) {
  const CommandLineCase& c = GetParam();
  const app::CommandLineChoice choice =
      app::readCommandLine(QStringList{"cet6-calculator"} + c.arguments);
  EXPECT_EQ(choice.paper, c.paper);
  EXPECT_EQ(choice.exitCode, c.exitCode);
  EXPECT_TRUE(choice.message.contains(QString::fromUtf8(c.saying))) << choice.message.toStdString();
  // Only an option this program does not know may be one of the toolkit's,
  // worth opening the display for.
  EXPECT_EQ(choice.unknownOption, std::string_view(c.name) == "UnknownOption");
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    ::testing::Values(CommandLineCase{"NoneOpensTheOriginal", {}, &cet6Paper2006(), 0, ""},
                      CommandLineCase{"Band6", {"--paper", "cet6"}, &cet6Paper2016(), 0, ""},
                      CommandLineCase{"Band4", {"--paper=cet4"}, &cet4Paper2016(), 0, ""},
                      CommandLineCase{
                          "Original", {"--paper", "cet6-2006"}, &cet6Paper2006(), 0, ""},
                      CommandLineCase{"HelpListsThePapers", {"--help"}, nullptr, 0, "cet6-2006"},
                      CommandLineCase{"UnknownPaper", {"--paper", "cet5"}, nullptr, 2, "cet5"},
                      CommandLineCase{"MissingPaper", {"--paper"}, nullptr, 2, "paper"},
                      CommandLineCase{"UnknownOption", {"--version"}, nullptr, 2, "version"},
                      CommandLineCase{"StrayArgument", {"cet4"}, nullptr, 2, "cet4"}),
    [](const auto& c) { return std::string(c.param.name); });

// A window of any paper, shown, found by its controls' names.
class PaperWindow : public ::testing::Test {
 protected:
  void open(const Paper& paper) {
    window_ = std::make_unique<ui::MainWindow>(paper);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }
  template <typename Widget = QWidget>
  Widget* find(const QString& name) {
    return window_->findChild<Widget*>(name);
  }
  QString text(const QString& name) {
    if (auto* edit = find<QLineEdit>(name)) return edit->text();
    auto* label = find<QLabel>(name);
    return label ? label->text() : QStringLiteral("<none>");
  }
  QStringList scores() {
    return {text("lbl1"), text("lbl2"), text("lbl3"), text("lbl4"), text("lblScore")};
  }
  // Right-clicks the table through the window system, as a mouse does.
  QMenu* rightClickTable() {
    QTest::mouseClick(window_->windowHandle(), Qt::RightButton, {}, QPoint(100, 150));
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }
  // Clicks a menu's entry; returns the submenu it opens, if any.
  QMenu* choose(QMenu* menu, const QString& entry) {
    for (QAction* action : menu->actions()) {
      if (action->text() != entry) continue;
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
      if (action->menu()) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return action->menu()->isVisible(); }));
      }
      return action->menu();
    }
    ADD_FAILURE() << "no entry " << entry.toStdString();
    return nullptr;
  }
  void switchTo(const Paper& paper) {
    QMenu* menu = rightClickTable();
    ASSERT_NE(menu, nullptr);
    QMenu* papers = choose(menu, QStringLiteral("试卷(&E)"));
    ASSERT_NE(papers, nullptr);
    choose(papers, QString::fromStdU16String(std::u16string(paper.menuName)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  std::unique_ptr<ui::MainWindow> window_;
  const QStringList kFullMarks = {"248.5", "248.5", "106.5", "106.5", "710"};
};

TEST_F(PaperWindow, Band6Since2016IsItsOwnTableNamedByTheSameScheme) {
  open(cet6Paper2016());
  EXPECT_TRUE(window_->windowTitle().contains("六级")) << window_->windowTitle().toStdString();
  EXPECT_TRUE(window_->windowTitle().contains("2016"));
  EXPECT_EQ(window_->size(), QSize(530, 510));  // twelve table lines
  EXPECT_EQ(find("img")->geometry(), QRect(0, 0, 530, 510));
  for (const char* id : {"1_1", "1_2", "1_3", "2_1", "2_2", "2_3", "3_1", "4_1"}) {
    EXPECT_NE(find(QStringLiteral("txt") + id), nullptr) << id;
    EXPECT_NE(find(QStringLiteral("ud") + id), nullptr) << id;
  }
  EXPECT_EQ(find("txt1_4"), nullptr);
  EXPECT_EQ(find("cmb"), nullptr);
  EXPECT_EQ(find("imgBD"), nullptr);
  EXPECT_EQ(text("txt1_3"), "10");
  EXPECT_EQ(text("lbl3_1"), "(自估分)");
  EXPECT_EQ(text("lbl4_1"), "(自估分)");
  EXPECT_EQ(scores(), kFullMarks);
  EXPECT_EQ(QApplication::focusWidget(), find("txt1_1"));

  // The worked example, typed and stepped as a candidate would.
  for (auto [id, count] : {std::pair{"1_1", "6"},
                           {"1_2", "5"},
                           {"1_3", "7"},
                           {"2_1", "7"},
                           {"2_2", "6"},
                           {"2_3", "7"},
                           {"3_1", "9"}}) {
    find<QLineEdit>(QStringLiteral("txt") + id)->selectAll();
    typeText(find(QStringLiteral("txt") + id), QString::fromLatin1(count));
  }
  for (int i = 0; i < 5; ++i) {
    QTest::mouseClick(find<ui::Spinner>("ud4_1")->downButton(), Qt::LeftButton);
  }
  EXPECT_EQ(text("lbl1_3"), "3");
  EXPECT_EQ(scores(), QStringList({"172.2", "167.9", "75.0", "80.3", "495"}));
}

TEST_F(PaperWindow, Band4ListeningRowsHaveTheirOwnMaxima) {
  open(cet4Paper2016());
  EXPECT_TRUE(window_->windowTitle().contains("四级"));
  EXPECT_EQ(text("txt1_1"), "7");
  EXPECT_EQ(text("txt1_2"), "8");
  find<QLineEdit>("txt1_1")->setText("9");
  EXPECT_EQ(text("txt1_1"), "7");
  QTest::mouseClick(find<ui::Spinner>("ud1_3")->downButton(), Qt::LeftButton);
  EXPECT_EQ(text("lbl1_3"), "1");
  EXPECT_EQ(text("lbl1"), "232.2");  // raw 33
}

TEST_F(PaperWindow, ContextMenuSwitchesThePaperInPlaceAtFullMarks) {
  open(cet6Paper2006());
  find<QLineEdit>("txt1_1")->setText("3");
  ui::MainWindow* before = window_.get();
  switchTo(cet4Paper2016());
  EXPECT_EQ(window_.get(), before);
  EXPECT_EQ(&window_->paper(), &cet4Paper2016());
  EXPECT_TRUE(window_->windowTitle().contains("四级"));
  EXPECT_EQ(window_->size(), QSize(530, 510));
  EXPECT_EQ(text("txt1_1"), "7");
  EXPECT_EQ(find("cmb"), nullptr);
  EXPECT_EQ(scores(), kFullMarks);
  EXPECT_EQ(QApplication::focusWidget(), find("txt1_1"));

  switchTo(cet6Paper2006());
  EXPECT_EQ(window_->size(), QSize(530, 600));
  EXPECT_EQ(text("txt1_1"), "8");
  EXPECT_NE(find("cmb"), nullptr);
  EXPECT_EQ(window_->windowTitle(), "Orlenta英语六级算分器(710分)");
}

TEST_F(PaperWindow, ASwitchToATallerPaperKeepsTheWindowOnTheScreen) {
  open(cet6Paper2016());
  const QRect available = window_->screen()->availableGeometry();
  window_->move(available.left() + 10, available.bottom() - window_->height());
  switchTo(cet6Paper2006());
  EXPECT_TRUE(available.contains(window_->frameGeometry()))
      << window_->frameGeometry().y() << " + " << window_->frameGeometry().height();
  EXPECT_EQ(window_->x(), available.left() + 10);  // only as far as needed
}

TEST_F(PaperWindow, TheTaskBoxMenuOffersThePapersToo) {
  open(cet6Paper2006());
  QWidget* field = find<QComboBox>("cmb")->lineEdit();
  field->setFocus();
  QTest::keyClick(field, Qt::Key_F10, Qt::ShiftModifier);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QStringList entries;
  for (QAction* action : menu->actions()) entries << action->text();
  EXPECT_TRUE(entries.contains("试卷(&E)")) << entries.join(' ').toStdString();
  menu->close();
}

TEST_F(PaperWindow, ShiftF10OpensTheMenuFromTheKeyboard) {
  open(cet6Paper2016());
  // From a spinner, which has no menu of its own, and from a count box,
  // whose editing menu carries the window's entries too.
  for (const char* focus : {"ud1_1", "txt1_1"}) {
    find(focus)->setFocus();
    QTest::keyClick(find(focus), Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << focus;
    QStringList entries;
    for (QAction* action : menu->actions()) entries << action->text();
    EXPECT_TRUE(entries.contains("试卷(&E)")) << focus << ": " << entries.join(' ').toStdString();
    menu->close();
  }
}

TEST_F(PaperWindow, CopiesTheResultAsPlainText) {
  open(cet6Paper2016());
  find<QLineEdit>("txt1_3")->setText("7");
  find<QLineEdit>("txt4_1")->setText("10");
  QTest::keyClick(find("txt1_1"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            "六级（2016年6月起） 估分\n"
            "听力理解 199.5\n"
            "  长对话：对 8，错 0\n"
            "  听力篇章：对 7，错 0\n"
            "  讲话/报道/讲座：对 7，错 3\n"
            "阅读理解 248.5\n"
            "  选词填空：对 10，错 0\n"
            "  长篇阅读：对 10，错 0\n"
            "  仔细阅读：对 10，错 0\n"
            "翻译 106.5\n"
            "  翻译自估分：15\n"
            "写作 80.3\n"
            "  写作自估分：10\n"
            "总分 635\n");
}

TEST_F(PaperWindow, SavesThePictureAtTheScreensPixelRatio) {
  open(cet6Paper2016());
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath("result.png");
  ASSERT_TRUE(window_->savePicture(path));
  const QImage saved(path);
  EXPECT_EQ(saved.size(), QSize(530, 510) * window_->devicePixelRatio());
  EXPECT_EQ(saved.pixelColor(3, 3).name(), "#b4ddfd");
  EXPECT_FALSE(window_->savePicture(folder.filePath("missing/result.png")));
}

}  // namespace
}  // namespace cet6::testing
