// What today's candidate meets: the paper used last and the entries kept
// between runs, steps undone, the band switch, and the answer on 425.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTranslator>
#include <memory>

#include "app/startup.h"
#include "calc/number_text.h"
#include "calc/papers.h"
#include "calc/result.h"
#include "calc/score_sheet.h"
#include "tests/modal_dialogs.h"
#include "tests/test_support.h"
#include "tests/window_fixture.h"
#include "ui/control_names.h"
#include "ui/edit_keys.h"
#include "ui/main_window.h"
#include "ui/saved_state.h"
#include "ui/spinner.h"
#include "ui/table_style.h"

namespace cet::testing {
namespace {

namespace name = ui::name;

// Collects what the program says on standard error through Qt's messages.
class Warnings {
 public:
  Warnings() { previous_ = qInstallMessageHandler(&Warnings::collect); }
  ~Warnings() { qInstallMessageHandler(previous_); }
  Warnings(const Warnings&) = delete;
  Warnings& operator=(const Warnings&) = delete;
  static QStringList& said() {
    static QStringList lines;
    return lines;
  }

 private:
  static void collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg) said() << message;
  }
  QtMessageHandler previous_;
};

class Today : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    ASSERT_TRUE(QDir(folder_.path()).mkpath("Orlenta"));
    // The user's own settings, as the program finds them, in a folder of the
    // test's. Windows keeps them in the registry, which the tests leave to the
    // user: there they are written to a file in the same folder.
#ifdef Q_OS_WIN
    QSettings::setDefaultFormat(QSettings::IniFormat);
#endif
    QSettings::setPath(QSettings::defaultFormat(), QSettings::UserScope, folder_.path());
  }

  // One run of the program: its settings read from the file, as at start.
  std::unique_ptr<ui::SavedState> settings() { return ui::SavedState::forUser(); }
  static QString settingsFile() {
    return QSettings::defaultFormat() == QSettings::IniFormat
               ? QStringLiteral("Orlenta/cet-calculator.ini")
               : QStringLiteral("Orlenta/cet-calculator.conf");
  }
  void open(const Paper& paper) {
    window_.reset();
    saved_ = settings();
    window_ = std::make_unique<ui::MainWindow>(paper, saved_.get());
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();  // its shortcuts are the window's
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
  void openAsTheLauncherDoes() { open(settings()->paperUsedLast()); }
  void close() {
    window_.reset();
    saved_.reset();  // writes the settings file
  }
  template <typename Widget = QWidget>
  Widget* find(const QString& name) {
    return window_->findChild<Widget*>(name);
  }
  QLineEdit* box(const char16_t* row) { return find<QLineEdit>(name::countBox(row)); }
  QString text(const QString& name) { return shownText(*window_, name); }
  void type(const char16_t* row, const QString& count) {
    box(row)->setFocus();
    box(row)->selectAll();
    for (QChar digit : count) QTest::keyClick(box(row), digit.toLatin1());
  }
  void focusSpinner() { find(name::spinner(u"1_1"))->setFocus(); }
  QString undoText() {
    for (QAction* action : window_->actions()) {
      if (action->shortcuts().contains(QKeySequence(QKeySequence::Undo))) return action->text();
    }
    return {};
  }
  void writeFile(const QByteArray& contents) {
    QFile file(folder_.filePath(settingsFile()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
  }

  QTemporaryDir folder_;
  std::unique_ptr<ui::SavedState> saved_;
  std::unique_ptr<ui::MainWindow> window_;
};

TEST_F(Today, TheLauncherOpensBand6FirstThenThePaperUsedLastWithItsEntries) {
  openAsTheLauncherDoes();
  EXPECT_EQ(&window_->paper(), &cet6Paper2016());
  type(u"1_3", "7");
  find<QToolButton>(name::paperSwitch(cet4Paper2016()))->click();
  EXPECT_EQ(&window_->paper(), &cet4Paper2016());
  type(u"4_1", "9");
  close();

  openAsTheLauncherDoes();
  EXPECT_EQ(&window_->paper(), &cet4Paper2016());
  EXPECT_EQ(text(name::countBox(u"4_1")), "9");
  EXPECT_EQ(text(name::sectionScore(3)), "75.0");
  find<QToolButton>(name::paperSwitch(cet6Paper2016()))->click();
  EXPECT_EQ(text(name::countBox(u"1_3")), "7");
  EXPECT_EQ(text(name::wrongCount(u"1_3")), "3");
}

TEST_F(Today, TheOriginalWindowKeepsNoEntries) {
  open(cet6Paper2006());
  type(u"1_1", "3");
  close();
  open(cet6Paper2006());
  EXPECT_EQ(text(name::countBox(u"1_1")), "8");
}

struct FileCase {
  const char* name;
  QByteArray contents;
  const Paper* opens;
  const char* listeningCount;  // row 1_1 of the paper it opens
  const char* saying;          // on standard error; empty: nothing
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class SettingsFile : public Today, public ::testing::WithParamInterface<FileCase> {};

TEST_P(SettingsFile, IsCheckedAndTheWindowAlwaysOpens) {
  const FileCase& c = GetParam();
  writeFile(c.contents);
  Warnings warnings;
  Warnings::said().clear();
  openAsTheLauncherDoes();
  EXPECT_EQ(&window_->paper(), c.opens);
  EXPECT_EQ(text(name::countBox(u"1_1")), c.listeningCount);
  if (*c.saying == '\0') {
    EXPECT_TRUE(Warnings::said().isEmpty()) << Warnings::said().join('\n').toStdString();
  } else {
    ASSERT_FALSE(Warnings::said().isEmpty());
    EXPECT_TRUE(Warnings::said().join('\n').contains(QString::fromUtf8(c.saying)))
        << Warnings::said().join('\n').toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Contents, SettingsFile,
    ::testing::Values(
        // As this version writes them: each count under its row's id; a row
        // kept under no id stays at full marks.
        FileCase{"Kept", "[General]\nformat=2\npaper=cet4\n[counts]\ncet4\\1_1=3\ncet4\\2_3=4\n",
                 &cet4Paper2016(), "3", ""},
        FileCase{"KeptCountNotANumber", "[General]\nformat=2\npaper=cet4\n[counts]\ncet4\\1_1=x\n",
                 &cet4Paper2016(), "7", "cannot be read"},
        // As the earlier version wrote them, a list in row order: read once and
        // kept by row from then on; a list of other than the paper's rows is
        // refused whole.
        FileCase{"KeptByPosition",
                 "[General]\nformat=1\npaper=cet4\n[counts]\ncet4=3, 8, 10, 10, 10, 10, 15, 15\n",
                 &cet4Paper2016(), "3", ""},
        FileCase{
            "MoreCountsThanRows",
            "[General]\nformat=1\npaper=cet4\n[counts]\ncet4=3, 8, 10, 10, 10, 10, 15, 15, 15\n",
            &cet4Paper2016(), "7", "cannot be read"},
        // A file Qt cannot read supplies nothing, not even what it could parse.
        FileCase{"FormatErrorKeepsNothing",
                 QByteArray("[General]\npaper=cet4\n\x00\xff\x13[\x01\x02=\xfe\n", 31),
                 &cet6Paper2016(), "8", "cannot be read"},
        FileCase{"Garbage", QByteArray("\x00\xff\x13[\x01\x02=\xfe\n", 10), &cet6Paper2016(), "8",
                 "cannot be read"},
        FileCase{"NewerVersion", "[General]\nformat=7\npaper=cet4\n", &cet6Paper2016(), "8",
                 "newer version"},
        FileCase{"UnknownPaper", "[General]\nformat=1\npaper=cet5\n", &cet6Paper2016(), "8",
                 "cet5"},
        FileCase{"CountsNotNumbers",
                 "[General]\npaper=cet4\n[counts]\ncet4=3, x, 10, 10, 10, 10, 15, 15\n",
                 &cet4Paper2016(), "7", "cannot be read"},
        FileCase{"TooFewCounts", "[General]\npaper=cet4\n[counts]\ncet4=3, 8\n", &cet4Paper2016(),
                 "7", "cannot be read"},
        FileCase{"CountsOutOfRange",
                 "[General]\npaper=cet4\n[counts]\ncet4=99, 8, 10, 10, 10, 10, 15, -4\n",
                 &cet4Paper2016(), "7", "outside"},
        FileCase{"ZoomNotANumber", "[General]\npaper=cet4\nzoom=huge\n", &cet4Paper2016(), "7",
                 "zoom kept cannot be read"},
        FileCase{"ZoomOutOfRange", "[General]\npaper=cet4\nzoom=40\n", &cet4Paper2016(), "7",
                 "zoom kept lies outside"},
        FileCase{"ZoomNotFinite", "[General]\npaper=cet4\nzoom=nan\n", &cet4Paper2016(), "7",
                 "zoom kept cannot be read"},
        FileCase{"ZoomInfinite", "[General]\npaper=cet4\nzoom=inf\n", &cet4Paper2016(), "7",
                 "zoom kept cannot be read"}),
    CaseName());

// On today's papers a click into a box selects its count, so a digit typed
// next replaces it.
TEST_F(Today, AClickIntoABoxSelectsItsCount) {
  open(cet6Paper2016());
  QTest::mouseClick(box(u"1_3"), Qt::LeftButton, {}, QPoint(4, 10));
  EXPECT_EQ(box(u"1_3")->selectedText(), "10");
  QTest::keyClick(box(u"1_3"), '7');
  EXPECT_EQ(text(name::countBox(u"1_3")), "7");
  EXPECT_EQ(text(name::wrongCount(u"1_3")), "3");

  // A selection dragged by the click that focuses the box is kept.
  QLineEdit* edit = box(u"2_2");
  const int digitWidth = edit->fontMetrics().horizontalAdvance(QLatin1Char('1'));
  box(u"1_1")->setFocus();
  edit->setCursorPosition(0);
  const QPoint from(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() + 1,
                    edit->height() / 2);
  const QPoint to(from.x() + digitWidth, from.y());
  QTest::mousePress(edit, Qt::LeftButton, {}, from);
  QMouseEvent drag(QEvent::MouseMove, to, edit->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(edit, &drag);
  QTest::mouseRelease(edit, Qt::LeftButton, {}, to);
  EXPECT_EQ(edit->selectedText(), "1");
}

// The first box, focused at start and after a switch, has its count selected
// too: the first digit typed replaces it rather than being refused.
TEST_F(Today, TheFirstDigitTypedReplacesTheFirstCount) {
  open(cet6Paper2016());
  QTest::keyClick(QApplication::focusWidget(), '5');
  EXPECT_EQ(text(name::countBox(u"1_1")), "5");
  find<QToolButton>(name::paperSwitch(cet4Paper2016()))->click();
  QTest::keyClick(QApplication::focusWidget(), '3');
  EXPECT_EQ(text(name::countBox(u"1_1")), "3");
}

TEST_F(Today, TheZoomIsKeptWithThePaperUsedLast) {
  openAsTheLauncherDoes();
  QTest::keyClick(box(u"1_1"), Qt::Key_Equal, Qt::ControlModifier);
  ASSERT_DOUBLE_EQ(window_->zoom(), 1.1);
  close();
  openAsTheLauncherDoes();
  EXPECT_DOUBLE_EQ(window_->zoom(), 1.1);
  EXPECT_EQ(window_->size(), find(name::kTable)->size());
}

// A zoom-out, by the keys or the window's edge, is this run's: it holds
// across a paper switch, and what is kept for the next start is as large as
// the screen holds up to 100 %.
TEST_F(Today, AZoomOutIsKeptForTheRunOnly) {
  openAsTheLauncherDoes();
  window_->resize(400, 400);
  const qreal byTheEdge = window_->zoom();
  ASSERT_LT(byTheEdge, 0.8);
  find<QToolButton>(name::paperSwitch(cet4Paper2016()))->click();
  EXPECT_DOUBLE_EQ(window_->zoom(), byTheEdge);
  close();
  EXPECT_EQ(settings()->zoom(), 1);
  openAsTheLauncherDoes();
  QTest::keyClick(box(u"1_1"), Qt::Key_Minus, Qt::ControlModifier);
  ASSERT_DOUBLE_EQ(window_->zoom(), 0.9);
  close();
  EXPECT_EQ(settings()->zoom(), 1);
}

// As an earlier version kept a zoom-out.
TEST_F(Today, AZoomKeptSmallerThanTheScreenNeedsOpensAsLargeAsItHolds) {
  writeFile("[General]\npaper=cet4\nzoom=0.75\n");
  openAsTheLauncherDoes();
  EXPECT_DOUBLE_EQ(window_->zoom(), 1);
}

TEST_F(Today, AnUnreadableFileIsKeptAsideAndEntriesAreRememberedAgain) {
  const QByteArray unreadable("garbage \x00\xff here\n[[[\n", 20);
  writeFile(unreadable);
  Warnings warnings;
  Warnings::said().clear();
  openAsTheLauncherDoes();
  EXPECT_TRUE(Warnings::said().join('\n').contains("cannot be read"));
  QFile kept(folder_.filePath(settingsFile() + ".unreadable"));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), unreadable);
  type(u"1_1", "3");
  close();
  QFile file(folder_.filePath(settingsFile()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("cet6\\1_1=3")) << "the next run reads the file";
  Warnings::said().clear();
  openAsTheLauncherDoes();
  EXPECT_EQ(text(name::countBox(u"1_1")), "3");
  EXPECT_TRUE(Warnings::said().isEmpty()) << Warnings::said().join('\n').toStdString();

  // Unreadable again: the newer file is the one kept.
  close();
  const QByteArray again("again \x00\xfe\n[[[\n", 14);
  writeFile(again);
  openAsTheLauncherDoes();
  ASSERT_TRUE(kept.seek(0));
  kept.close();
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), again);
}

// The settings' warnings speak the user's language, as the command line does.
TEST_F(Today, SettingsWarningsSpeakTheUsersLanguage) {
  QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
  const std::unique_ptr<QTranslator> chinese(app::installOwnTranslations(QLocale()));
  ASSERT_NE(chinese, nullptr);
  writeFile("[General]\nformat=2\npaper=cet5\nzoom=huge\n");
  Warnings warnings;
  Warnings::said().clear();
  openAsTheLauncherDoes();
  QLocale::setDefault(QLocale::c());
  const QString said = Warnings::said().join('\n');
  EXPECT_TRUE(said.contains(u"没有可重新打开的试卷“cet5”")) << said.toStdString();
  EXPECT_TRUE(said.contains(u"保存的缩放比例无法读取")) << said.toStdString();
}

TEST_F(Today, ANewerVersionsFileStillOpensAndIsNotOverwritten) {
  writeFile("[General]\nformat=7\npaper=cet4\n");
  openAsTheLauncherDoes();
  type(u"1_1", "2");
  close();
  QFile file(folder_.filePath(settingsFile()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "[General]\nformat=7\npaper=cet4\n");
}

TEST_F(Today, RestoreIsOneStepToUndoAndRedo) {
  open(cet6Paper2016());
  type(u"1_1", "3");
  type(u"4_1", "9");
  QTest::mouseClick(find(name::kRestore), Qt::LeftButton);
  EXPECT_EQ(text(name::countBox(u"1_1")), "8");
  focusSpinner();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text(name::countBox(u"1_1")), "3");
  EXPECT_EQ(text(name::countBox(u"4_1")), "9");
  EXPECT_EQ(text(name::sectionScore(3)), "75.0");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(text(name::countBox(u"4_1")), "15");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(text(name::countBox(u"4_1")), "15");
  EXPECT_EQ(text(name::kTotal), "710");
}

// One history for the whole sheet: Ctrl+Z and Ctrl+Y do the same wherever
// the focus is, a count box included, and the menu names the step.
TEST_F(Today, ASwitchIsOneStepToUndoFromAnywhere) {
  open(cet6Paper2016());
  type(u"1_2", "5");
  find<QToolButton>(name::paperSwitch(cet4Paper2016()))->click();
  EXPECT_EQ(undoText(), "撤销切换到四级(&Z)");
  QTest::keyClick(box(u"1_1"), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(&window_->paper(), &cet6Paper2016());
  EXPECT_EQ(text(name::countBox(u"1_2")), "5");
  EXPECT_EQ(settings()->paperUsedLast().id, cet6Paper2016().id);
  QTest::keyClick(box(u"1_1"), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(&window_->paper(), &cet4Paper2016());

  // A new step forgets what was undone.
  QTest::keyClick(box(u"1_1"), Qt::Key_Z, Qt::ControlModifier);
  type(u"1_3", "3");
  QTest::keyClick(box(u"1_3"), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(&window_->paper(), &cet6Paper2016());
}

TEST_F(Today, UndoInABoxAfterRestoreBringsBackEveryRow) {
  open(cet6Paper2016());
  type(u"1_1", "3");
  type(u"2_3", "4");
  type(u"4_1", "9");
  const QStringList entered = {text(name::sectionScore(0)), text(name::sectionScore(1)),
                               text(name::sectionScore(3)), text(name::kTotal)};
  QTest::keyClick(box(u"4_1"), Qt::Key_R, Qt::ControlModifier);
  QTest::qWait(200);  // the shortcut animates the click
  EXPECT_EQ(text(name::kTotal), "710");
  EXPECT_EQ(undoText(), "撤销恢复(&Z)");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text(name::countBox(u"1_1")), "3");
  EXPECT_EQ(text(name::countBox(u"2_3")), "4");
  EXPECT_EQ(text(name::countBox(u"4_1")), "9");
  EXPECT_EQ(QStringList({text(name::sectionScore(0)), text(name::sectionScore(1)),
                         text(name::sectionScore(3)), text(name::kTotal)}),
            entered);
}

// Typing in one box is one step until the focus leaves it.
TEST_F(Today, TypingInOneBoxIsOneStep) {
  open(cet6Paper2016());
  type(u"1_1", "6");
  type(u"1_1", "5");
  EXPECT_EQ(undoText(), "撤销 长对话 8→5(&Z)");
  QTest::keyClick(box(u"1_1"), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text(name::countBox(u"1_1")), "8");
  EXPECT_EQ(text(name::wrongCount(u"1_1")), "0");

  type(u"1_1", "6");
  type(u"1_2", "3");  // the focus left 1_1
  type(u"1_1", "5");
  QTest::keyClick(box(u"1_1"), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text(name::countBox(u"1_1")), "6");
}

// The trial's cases: a digit typed after a count never makes another number.
struct TypedCase {
  const char* name;
  const char16_t* row;
  const char* count;  // typed over the selected count first
  bool end;           // End before the digits, else the caret as the click left it
  const char* digits;
  const char* shown;
  const char* hint;
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class Typed : public Today, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(Typed, ADigitPastTheMaximumIsRefusedWithAHint) {
  const TypedCase& c = GetParam();
  open(cet6Paper2016());
  type(c.row, c.count);
  QTest::mouseClick(box(c.row), Qt::LeftButton, {}, box(c.row)->rect().center());
  if (c.end) QTest::keyClick(box(c.row), Qt::Key_End);
  for (const char digit : std::string_view(c.digits)) QTest::keyClick(box(c.row), digit);
  EXPECT_EQ(text(name::countBox(c.row)), c.shown);
  auto* hint = find<QLabel>(name::kHint);
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->isVisible() ? hint->text() : QString(), QString::fromUtf8(c.hint));
}

INSTANTIATE_TEST_SUITE_P(
    Trial, Typed,
    ::testing::Values(TypedCase{"SixThenFive", u"1_1", "6", false, "5", "6", "最多 8 题"},
                      TypedCase{"Twelve", u"1_1", "1", true, "2", "1", "最多 8 题"},
                      TypedCase{"NineOfSeven", u"1_2", "7", false, "9", "7", "最多 7 题"},
                      TypedCase{"EndThenTwo", u"1_3", "6", true, "2", "6", "最多 10 题"},
                      TypedCase{"TenFits", u"1_3", "1", true, "0", "10", ""},
                      TypedCase{"WritingSixteen", u"4_1", "1", true, "6", "1", "最多 15 分"}),
    [](const ::testing::TestParamInfo<TypedCase>& c) { return std::string(c.param.name); });

TEST_F(Today, APasteTakesTheOneNumberItsTextHolds) {
  open(cet6Paper2016());
  const struct {
    QString pasted;
    const char* shown;
    const char* hint;
  } kPastes[] = {
      {"答对6题", "6", ""},
      {"abc", "6", "请粘贴一个数字"},
      {"6/8", "6", "请粘贴一个数字"},
      {"25", "10", "最多 10 题"},
  };
  for (const auto& paste : kPastes) {
    SCOPED_TRACE(paste.pasted.toStdString());
    find<QLabel>(name::kHint)->hide();
    QApplication::clipboard()->setText(paste.pasted);
    box(u"1_3")->setFocus();
    QTest::keyClick(box(u"1_3"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text(name::countBox(u"1_3")), paste.shown);
    auto* hint = find<QLabel>(name::kHint);
    EXPECT_EQ(hint->isVisible() ? hint->text() : QString(), QString::fromUtf8(paste.hint));
  }
}

// The hint lies over the row's own printed cells: on no paper, at no zoom,
// does it cover a figure the candidate reads.
TEST_F(Today, TheHintCoversNoFigure) {
  for (const Paper* paper : allPapers()) {
    open(*paper);
    for (const qreal zoom : {1.0, 2.0}) {
      window_->setZoom(zoom);
      std::vector<QWidget*> figures;
      for (QLabel* label : window_->findChildren<QLabel*>()) {
        if (label->objectName().startsWith("lbl") && label->objectName() != name::kHint &&
            label->isVisible()) {
          figures.push_back(label);
        }
      }
      for (std::size_t row = 0; row < paper->rows.size(); ++row) {
        QLineEdit* edit = find<QLineEdit>(name::countBox(*paper, row));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, "99");
        auto* hint = find<QLabel>(name::kHint);
        ASSERT_TRUE(hint->isVisible()) << paper->id << " row " << row;
        const QRect hintPlace(hint->mapTo(window_.get(), QPoint()), hint->size());
        for (const QWidget* figure : figures) {
          const QRect place(figure->mapTo(window_.get(), QPoint()), figure->size());
          EXPECT_FALSE(hintPlace.intersects(place))
              << paper->id << " zoom " << zoom << " row " << row << " covers "
              << figure->objectName().toStdString();
        }
      }
    }
  }
}

// Linux desktops bind redo to Ctrl+Shift+Z alone, Windows to Ctrl+Y first,
// Qt's offscreen platform to both; the calculator answers both everywhere.
TEST(EditKeys, RedoAnswersCtrlYAndCtrlShiftZOnEveryPlatform) {
  const QKeySequence ctrlY(Qt::CTRL | Qt::Key_Y), ctrlShiftZ(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
  for (const QList<QKeySequence>& platform : {QList{ctrlShiftZ}, QList{ctrlY}}) {
    const QList<QKeySequence> keys = ui::withRedoKeys(platform);
    EXPECT_TRUE(keys.contains(ctrlY) && keys.contains(ctrlShiftZ));
  }
  for (const QKeyCombination keys : {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}) {
    const QKeyEvent press(QEvent::KeyPress, keys.key(), keys.keyboardModifiers());
    EXPECT_TRUE(ui::isRedoKey(press)) << QKeySequence(keys).toString().toStdString();
  }
  const QKeyEvent undo(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(ui::isRedoKey(undo));
}

TEST_F(Today, TheBandSwitchIsReachedByKeyboardAndNamed) {
  open(cet6Paper2016());
  auto* band4 = find<QToolButton>(name::paperSwitch(cet4Paper2016()));
  ASSERT_NE(band4, nullptr);
  EXPECT_EQ(band4->accessibleName(), "切换到四级（2016年6月起）");
  EXPECT_TRUE(find<QToolButton>(name::paperSwitch(cet6Paper2016()))->isChecked());
  // Tab from the last spinner reaches the switch at the paper shown, as it
  // reaches a group of option buttons; an arrow picks the next band and
  // the focus stays on the switch.
  find(name::spinner(u"4_1"))->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), find(name::paperSwitch(cet6Paper2016())));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(&window_->paper(), &cet4Paper2016());
  EXPECT_EQ(QApplication::focusWidget(), find(name::paperSwitch(cet4Paper2016())));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
  EXPECT_EQ(&window_->paper(), &cet6Paper2016());
  // On 四级 too, Tab reaches the paper shown; however the switch was reached,
  // the arrows pick the band beside it.
  open(cet4Paper2016());
  find(name::spinner(u"4_1"))->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), find(name::paperSwitch(cet4Paper2016())));
  open(cet6Paper2016());
  box(u"1_1")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), find(name::paperSwitch(cet6Paper2016())));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(&window_->paper(), &cet4Paper2016());
  // The original window has no switch.
  open(cet6Paper2006());
  EXPECT_EQ(find(name::paperSwitch(cet4Paper2016())), nullptr);
}

// The focused count box, spinner and band button wear a ring in the focus
// colour, which the chosen band alone does not.
TEST_F(Today, TheFocusIsARingYouCanSee) {
  open(cet6Paper2016());
  const auto hasRing = [](QWidget* widget) {
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) == ui::colour::kFocus) return true;
      }
    }
    return false;
  };
  QWidget* chosen = find(name::paperSwitch(cet6Paper2016()));
  for (QWidget* control :
       {static_cast<QWidget*>(box(u"1_2")), find(name::spinner(u"1_2")), chosen}) {
    SCOPED_TRACE(control->objectName().toStdString());
    box(u"2_1")->setFocus();
    EXPECT_FALSE(hasRing(control));
    control->setFocus(Qt::TabFocusReason);
    const QWidget* painted = control;
    if (auto* spinner = qobject_cast<ui::Spinner*>(control)) painted = spinner->upButton();
    EXPECT_TRUE(hasRing(const_cast<QWidget*>(painted)));
  }
}

// Counts of a paper whose total is `total`, found on the calculator's own sheet.
std::vector<int> countsForTotal(const Paper& paper, int total) {
  constexpr int kLevels = 20;
  for (int level = 0; level <= kLevels; ++level) {
    for (int translation = 0; translation <= 15; ++translation) {
      for (int writing = 0; writing <= 15; ++writing) {
        std::vector<std::u16string> counts;
        for (const PaperRow& row : paper.rows) {
          counts.push_back(formatWholeNumber(row.form.rule.maximum * level / kLevels));
        }
        counts[counts.size() - 2] = formatWholeNumber(translation);
        counts[counts.size() - 1] = formatWholeNumber(writing);
        ScoreSheet trial(paper);
        trial.enterCounts(counts);
        if (resultOf(trial).total != total) continue;
        std::vector<int> found;
        for (const auto& count : trial.state().counts) found.push_back(*parseWholeNumber16(count));
        return found;
      }
    }
  }
  return {};
}

struct VerdictCase {
  const char* name;
  const Paper* paper;
  int total;
  const char* verdict;
};

void PrintTo(const VerdictCase& c, std::ostream* os) { *os << c.name; }

class Verdict : public Today, public ::testing::WithParamInterface<VerdictCase> {};

TEST_P(Verdict, SaysWhetherTheTotalReaches425) {
  const VerdictCase& c = GetParam();
  const std::vector<int> counts = countsForTotal(*c.paper, c.total);
  ASSERT_FALSE(counts.empty()) << "no counts give " << c.total;
  open(*c.paper);
  for (std::size_t row = 0; row < counts.size(); ++row) {
    QLineEdit* edit = find<QLineEdit>(name::countBox(*c.paper, row));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::number(counts[row]));
  }
  EXPECT_EQ(text(name::kTotal), QString::number(c.total));
  EXPECT_EQ(text(name::kVerdict), QString::fromUtf8(c.verdict));
  // Green from the line on, the report's red below it.
  EXPECT_EQ(find<QLabel>(name::kVerdict)->palette().color(QPalette::WindowText),
            c.total >= 425 ? ui::colour::kReached : ui::colour::kReportText);
  EXPECT_EQ(text(name::kCombined), QStringLiteral("写作和翻译：%1")
                                       .arg(text(name::sectionScore(2)).toDouble() +
                                                text(name::sectionScore(3)).toDouble(),
                                            0, 'f', 1));
}

INSTANTIATE_TEST_SUITE_P(
    Totals, Verdict,
    ::testing::Values(VerdictCase{"Band6At424", &cet6Paper2016(), 424, "距 425 还差 1 分"},
                      VerdictCase{"Band6At425", &cet6Paper2016(), 425, "已达 425"},
                      VerdictCase{"Band6At426", &cet6Paper2016(), 426, "已达 425"},
                      VerdictCase{"Band4At424", &cet4Paper2016(), 424, "距 425 还差 1 分"},
                      VerdictCase{"Band4At425", &cet4Paper2016(), 425, "已达 425"},
                      VerdictCase{"Band4At426", &cet4Paper2016(), 426, "已达 425"}),
    CaseName());

TEST_F(Today, HelpExplainsTheEstimateAnd425AndTheRowsMarkedByTheCandidate) {
  open(cet6Paper2016());
  EXPECT_TRUE(box(u"4_1")->toolTip().contains("14 分档：13–15"));
  EXPECT_TRUE(box(u"3_1")->toolTip().contains("2 分档：1–3"));
  EXPECT_TRUE(box(u"1_1")->toolTip().isEmpty());
  QString page;
  ModalAnswers answers({[&page](QDialog* dialog) {
    if (auto* shown = dialog->findChild<QTextBrowser*>(QStringLiteral("helpPage"))) {
      page = shown->toPlainText();
    }
    dialog->accept();
  }});
  QTest::keyClick(box(u"1_1"), Qt::Key_F1);
  ASSERT_EQ(answers.seen().size(), 1);
  // The knees, the bands and the keys as the papers and the actions have them.
  QStringList bands;
  for (const Paper* paper : allPapers()) {
    if (paper->onBandSwitch) bands << QString::fromStdU16String(std::u16string(paper->shortName));
  }
  EXPECT_TRUE(page.contains(QStringLiteral("在%1之间切换").arg(bands.join(u'、'))));
  for (const char* told :
       {"估算", "425", "报考六级", "0.1.0", "14 分档", "26/35", "9/15", "Ctrl+Z，Ctrl+Y",
        "Ctrl+Shift+Z", "焦点在哪里都一样", "Ctrl+R", "Ctrl+Shift+C", "Ctrl+S", "F1"}) {
    EXPECT_TRUE(page.contains(QString::fromUtf8(told))) << told << "\n" << page.toStdString();
  }
}

}  // namespace
}  // namespace cet::testing
