// Choosing the paper in the context menu, the 2016 papers' windows, and what
// the context menu does with a result.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "calc/papers.h"
#include "tests/modal_dialogs.h"
#include "tests/window_fixture.h"
#include "ui/control_names.h"
#include "ui/main_window.h"
#include "ui/spinner.h"

namespace cet::testing {
namespace {

// A window of any paper, shown, found by its controls' names.
class PaperWindow : public ::testing::Test {
 protected:
  // This replaces any earlier window. It waits until the window is exposed so that clicks at
  // window coordinates and the focus checks reach a mapped window.
  void open(const Paper& paper) {
    window_ = std::make_unique<ui::MainWindow>(paper);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }
  // The type defaults to QWidget for callers that only need geometry or focus. It returns null
  // when no child carries the name, which tests use to prove a control is absent.
  template <typename Widget = QWidget>
  Widget* find(const QString& name) {
    return window_->findChild<Widget*>(name);
  }
  QString text(const QString& name) { return shownText(*window_, name); }
  // The order is the four section scores by index, then the total, matching kFullMarks and the
  // literal lists below.
  QStringList scores() {
    return {text(name::sectionScore(0)), text(name::sectionScore(1)), text(name::sectionScore(2)),
            text(name::sectionScore(3)), text(name::kTotal)};
  }
  // Right-clicks the table through the window system, as a mouse does.
  QMenu* rightClickTable() {
    // The click goes to the window handle rather than a widget, so it passes through the window
    // system. The point (100, 150) lies inside the table, which spans the window from its origin.
    // The menu is taken as the active popup, which is null if none opened.
    QTest::mouseClick(window_->windowHandle(), Qt::RightButton, {}, QPoint(100, 150));
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }
  // Clicks a menu's entry; returns the submenu it opens, if any.
  QMenu* choose(QMenu* menu, const QString& entry) {
    for (QAction* action : menu->actions()) {
      if (action->text() != entry) continue;
      // Clicking the centre of the entry's geometry acts as a user would. For an entry with a
      // submenu the click opens that submenu, so the code waits until it is visible before
      // returning it.
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
      if (action->menu()) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return action->menu()->isVisible(); }));
      }
      return action->menu();
    }
    // No entry matched. This fails the test without aborting and returns null, so the caller's
    // ASSERT stops there.
    ADD_FAILURE() << "no entry " << entry.toStdString();
    return nullptr;
  }
  void switchTo(const Paper& paper) {
    QMenu* menu = rightClickTable();
    ASSERT_NE(menu, nullptr);
    QMenu* papers = choose(menu, QStringLiteral("试卷(&E)"));
    ASSERT_NE(papers, nullptr);
    choose(papers, QString::fromStdU16String(std::u16string(paper.menuName)));
    // Objects the switch scheduled for deletion are destroyed here, so later find calls cannot
    // return controls of the previous table.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Ctrl+S, answering the file dialog and whatever follows it.
  QStringList pressCtrlS(std::deque<ModalAnswers::Answer> answers) {
    // The shortcut works in the active window.
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    // The answers are in place before the key press, because the file dialog opens modally inside
    // keyClick and would block until answered.
    ModalAnswers answering(std::move(answers));
    QTest::keyClick(window_->focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(answering.allAnswered()) << answering.seen().join(' ').toStdString();
    return answering.seen();
  }

  // The fixture owns the window, so each test's window is destroyed with it.
  std::unique_ptr<ui::MainWindow> window_;
  // These are the scores a fresh table shows: full marks in each of the four sections and 710 in
  // all.
  const QStringList kFullMarks = {"248.5", "248.5", "106.5", "106.5", "710"};
};

// Control names follow section_row. This paper has three listening rows, so no 1_4 exists, and it
// has no task box. The translation and writing rows are self-estimated, so their wrong-count cell
// holds a label instead of a number.
TEST_F(PaperWindow, Band6Since2016IsItsOwnTableNamedByTheSameScheme) {
  open(cet6Paper2016());
  EXPECT_TRUE(window_->windowTitle().contains("六级")) << window_->windowTitle().toStdString();
  EXPECT_TRUE(window_->windowTitle().contains("2016"));
  EXPECT_EQ(window_->size(), QSize(530, 510));  // twelve table lines
  EXPECT_EQ(find(name::kTable)->geometry(), QRect(0, 0, 530, 510));
  for (const char* id : {"1_1", "1_2", "1_3", "2_1", "2_2", "2_3", "3_1", "4_1"}) {
    EXPECT_NE(find(name::countBox(QString::fromLatin1(id))), nullptr) << id;
    EXPECT_NE(find(name::spinner(QString::fromLatin1(id))), nullptr) << id;
  }
  EXPECT_EQ(find(name::countBox(u"1_4")), nullptr);
  EXPECT_EQ(find(name::kTaskBox), nullptr);
  EXPECT_EQ(find(name::kTaskOverlay), nullptr);
  EXPECT_EQ(text(name::countBox(u"1_3")), "10");
  EXPECT_EQ(text(name::wrongCount(u"3_1")), "(自估分)");
  EXPECT_EQ(text(name::wrongCount(u"4_1")), "(自估分)");
  EXPECT_EQ(scores(), kFullMarks);
  EXPECT_EQ(QApplication::focusWidget(), find(name::countBox(u"1_1")));

  // The worked example, typed and stepped as a candidate would.
  for (auto [id, count] : {std::pair{"1_1", "6"},
                           {"1_2", "5"},
                           {"1_3", "7"},
                           {"2_1", "7"},
                           {"2_2", "6"},
                           {"2_3", "7"},
                           {"3_1", "9"}}) {
    // Selecting all first makes the typed count replace the default, which is the row's full count
    // (10 for 1_3).
    auto* box = find<QLineEdit>(name::countBox(QString::fromLatin1(id)));
    box->selectAll();
    typeText(box, QString::fromLatin1(count));
  }
  // The writing row is stepped with its spinner rather than typed; five steps down must reach the
  // count behind 80.3.
  for (int i = 0; i < 5; ++i) {
    QTest::mouseClick(find<ui::Spinner>(name::spinner(u"4_1"))->downButton(), Qt::LeftButton);
  }
  // The wrong count is derived, not typed: 1_3 has 10 items and 7 are right, which leaves 3.
  EXPECT_EQ(text(name::wrongCountBox(u"1_3")), "3");
  EXPECT_EQ(scores(), QStringList({"172.2", "167.9", "75.0", "80.3", "495"}));
}

TEST_F(PaperWindow, Band4ListeningRowsHaveTheirOwnMaxima) {
  open(cet4Paper2016());
  EXPECT_TRUE(window_->windowTitle().contains("四级"));
  EXPECT_EQ(text(name::countBox(u"1_1")), "7");
  EXPECT_EQ(text(name::countBox(u"1_2")), "8");
  // 9 is above this row's maximum of 7, so the box falls back to 7.
  find<QLineEdit>(name::countBox(u"1_1"))->setText("9");
  EXPECT_EQ(text(name::countBox(u"1_1")), "7");
  // One step down on 1_3, a 2-point row, leaves 9 right and 1 wrong. The raw score goes from 7 + 8
  // + 20 = 35 to 33.
  QTest::mouseClick(find<ui::Spinner>(name::spinner(u"1_3"))->downButton(), Qt::LeftButton);
  EXPECT_EQ(text(name::wrongCountBox(u"1_3")), "1");
  EXPECT_EQ(text(name::sectionScore(0)), "232.2");  // raw 33
}

// The switch keeps the same window object. The band 4 table opens at full marks. Returning to 2006
// brings back the 3 typed there, along with that paper's task box, size and title.
TEST_F(PaperWindow, ContextMenuSwitchesThePaperInPlaceKeepingEachPapersEntries) {
  open(cet6Paper2006());
  find<QLineEdit>(name::countBox(u"1_1"))->setText("3");
  ui::MainWindow* before = window_.get();
  switchTo(cet4Paper2016());
  EXPECT_EQ(window_.get(), before);
  EXPECT_EQ(&window_->paper(), &cet4Paper2016());
  EXPECT_TRUE(window_->windowTitle().contains("四级"));
  EXPECT_EQ(window_->size(), QSize(530, 510));
  EXPECT_EQ(text(name::countBox(u"1_1")), "7");
  EXPECT_EQ(find(name::kTaskBox), nullptr);
  EXPECT_EQ(scores(), kFullMarks);
  EXPECT_EQ(QApplication::focusWidget(), find(name::countBox(u"1_1")));

  switchTo(cet6Paper2006());
  EXPECT_EQ(window_->size(), QSize(530, 600));
  EXPECT_EQ(text(name::countBox(u"1_1")), "3");  // as it was left
  EXPECT_EQ(text(name::wrongCount(u"1_1")), "5");
  EXPECT_NE(find(name::kTaskBox), nullptr);
  EXPECT_EQ(window_->windowTitle(), "Orlenta英语六级算分器(710分)");
}

TEST_F(PaperWindow, ASwitchToATallerPaperKeepsTheWindowOnTheScreen) {
  open(cet6Paper2016());
  const QRect available = window_->screen()->availableGeometry();
  // The bottom edge is placed on the bottom of the available area, so the 90 px taller 2006 table
  // would run off the screen unless the window moves.
  window_->move(available.left() + 10, available.bottom() - window_->height());
  switchTo(cet6Paper2006());
  EXPECT_TRUE(available.contains(window_->frameGeometry()))
      << window_->frameGeometry().y() << " + " << window_->frameGeometry().height();
  // The window moves only upward; its left edge stays where it was put.
  EXPECT_EQ(window_->x(), available.left() + 10);  // only as far as needed
}

TEST_F(PaperWindow, TheTaskBoxMenuOffersThePapersToo) {
  open(cet6Paper2006());
  // The 2006 task box is a combo box. Its line edit has its own editing menu, and Shift+F10 there
  // must still offer the paper entry.
  QWidget* field = find<QComboBox>(name::kTaskBox)->lineEdit();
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
  for (const QString& focus : {name::spinner(u"1_1"), name::countBox(u"1_1")}) {
    // A spinner has no menu of its own, while a count box's editing menu must carry the window's
    // entries; both must offer the paper entry.
    find(focus)->setFocus();
    QTest::keyClick(find(focus), Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << focus.toStdString();
    QStringList entries;
    for (QAction* action : menu->actions()) entries << action->text();
    EXPECT_TRUE(entries.contains("试卷(&E)"))
        << focus.toStdString() << ": " << entries.join(' ').toStdString();
    menu->close();
  }
}

TEST_F(PaperWindow, CopiesTheResultAsPlainText) {
  open(cet6Paper2016());
  // Two rows change from full marks: 1_3 drops to 7, leaving 3 wrong, and 4_1 drops to 10. The
  // first section falls to 199.5, the fourth to 80.3 and the total to 635; every other line keeps
  // its full value.
  find<QLineEdit>(name::countBox(u"1_3"))->setText("7");
  find<QLineEdit>(name::countBox(u"4_1"))->setText("10");
  QTest::keyClick(find(name::countBox(u"1_1")), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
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
            "写作和翻译 186.8\n"
            "估分区间 632–635\n"
            "总分 635（已达 425）\n");
}

// Large enough to read when shared to a phone: twice the table's size.
TEST_F(PaperWindow, SavesThePictureAtTwiceItsSize) {
  open(cet6Paper2016());
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath("result.png");
  // savePicture returns an empty string on success and a non-empty message on failure, as the
  // missing folder below shows.
  ASSERT_EQ(window_->savePicture(path), QString());
  const QImage saved(path);
  // The scale is 2 or the device pixel ratio, whichever is larger, so 530x510 becomes at least
  // 1060x1020.
  EXPECT_EQ(saved.size(), QSize(530, 510) * std::max(2.0, window_->devicePixelRatioF()));
  // A pixel near the corner must hold the table's background colour, so the picture is drawn and
  // not left transparent.
  EXPECT_EQ(saved.pixelColor(3, 3).name(), "#b4ddfd");
  EXPECT_NE(window_->savePicture(folder.filePath("missing/result.png")), QString());
}

TEST_F(PaperWindow, CtrlSSavesAPngUnderTheTypedNameWithItsSuffix) {
  open(cet6Paper2006());
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (auto [typed, saved] : {std::pair{"result", "result.png"}, {"table.png", "table.png"}}) {
    SCOPED_TRACE(typed);
    // A name without a suffix gets ".png" added and "table.png" keeps its own. Only the file
    // dialog appears, so no error box follows.
    EXPECT_EQ(pressCtrlS({typeIntoSaveDialog(folder.filePath(typed))}), QStringList{"QFileDialog"});
    QImageReader picture(folder.filePath(saved));
    EXPECT_EQ(picture.format(), "png");
    EXPECT_EQ(picture.size(), QSize(530, 600) * std::max(2.0, window_->devicePixelRatioF()));
  }
  // Exactly two files exist afterwards, so no name was written with a doubled suffix.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"result.png", "table.png"}));
}

TEST_F(PaperWindow, CtrlSNamesTheFileItCouldNotWrite) {
  open(cet6Paper2016());
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // A folder stands where the typed name with its suffix would be written.
  ASSERT_TRUE(QDir(folder.path()).mkdir("result.png"));
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  const QStringList seen =
      pressCtrlS({typeIntoSaveDialog(folder.filePath("result")), [&](QDialog* dialog) {
                    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                      icon = box->icon();
                    }
                    dialog->accept();
                  }});
  // The file dialog comes first and the warning second.
  ASSERT_EQ(seen.size(), 2) << seen.join(' ').toStdString();
  EXPECT_TRUE(seen[1].startsWith("QMessageBox ")) << seen[1].toStdString();
  // The message names the native path with the suffix added, the file actually tried, not the name
  // typed.
  EXPECT_TRUE(seen[1].contains(QDir::toNativeSeparators(folder.filePath("result.png"))))
      << seen[1].toStdString();
  EXPECT_EQ(icon, QMessageBox::Warning);
}

TEST_F(PaperWindow, ContextMenuHoldsThePaperStepsTheResultThePictureAndHelp) {
  open(cet6Paper2006());
  QPointer<QMenu> menu = rightClickTable();
  ASSERT_NE(menu, nullptr);
  QStringList entries;
  for (QAction* action : menu->actions()) {
    // A separator shows as "|", with empty text and no shortcut.
    entries << action->text() + QLatin1Char('|') + action->shortcut().toString();
  }
  EXPECT_EQ(entries, QStringList({"试卷(&E)|", "缩放 100%(&V)|", "撤销(&Z)|Ctrl+Z",
                                  "重做(&Y)|Ctrl+Y", "|", "复制成绩(&G)|Ctrl+Shift+C",
                                  "保存图片(&S)…|Ctrl+S", "|", "帮助(&H)|F1", "关于(&A)|"}));
  // Every paper, in the paper list's order.
  QStringList papers, listed;
  // The first entry's submenu lists the papers in allPapers order; the second entry's submenu
  // holds the zoom steps.
  for (QAction* action : menu->actions().front()->menu()->actions()) papers << action->text();
  for (const Paper* paper : allPapers())
    listed << QString::fromStdU16String(std::u16string(paper->menuName));
  EXPECT_EQ(papers, listed);
  QStringList zooms;
  for (QAction* action : menu->actions()[1]->menu()->actions()) {
    zooms << action->text() + QLatin1Char('|') + action->shortcut().toString();
  }
  EXPECT_EQ(zooms, QStringList({"放大(&I)|Ctrl+=", "缩小(&O)|Ctrl+-", "实际大小(&A)|Ctrl+0"}));

  // An access key picks its entry from the open menu.
  QGuiApplication::clipboard()->clear();
  // G is the copy entry's access key. Triggering it closes the menu, which may also delete it, so
  // the QPointer is checked for null before use.
  QTest::keyClick(menu, Qt::Key_G);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), window_->resultText());
  EXPECT_TRUE(menu.isNull() || !menu->isVisible());
}

// Choosing the paper already shown must not reset it: the typed counts and every score stay as
// they were.
TEST_F(PaperWindow, ChoosingThePaperShownAgainKeepsTheEntries) {
  open(cet6Paper2006());
  find<QLineEdit>(ui::name::countBox(u"1_1"))->setText("3");
  find<QLineEdit>(ui::name::countBox(u"4_1"))->setText("9");
  const QStringList before = scores();
  ASSERT_NE(before, kFullMarks);
  switchTo(cet6Paper2006());
  EXPECT_EQ(text(ui::name::countBox(u"1_1")), "3");
  EXPECT_EQ(text(ui::name::countBox(u"4_1")), "9");
  EXPECT_EQ(scores(), before);
}

}  // namespace
}  // namespace cet::testing
