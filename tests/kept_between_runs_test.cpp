// What is kept from one run to the next: the paper used last, its entries
// and zoom, in the user's settings file, which is checked as it is read.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <memory>

#include "app/startup.h"
#include "calc/papers.h"
#include "tests/test_support.h"
#include "tests/today_fixture.h"
#include "ui/control_names.h"

namespace cet::testing {
namespace {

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
  EXPECT_EQ(text(name::wrongCountBox(u"1_3")), "3");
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
        // As this version writes them: the entries as the one text the web
        // page keeps too, checked as the calculation's tests check it.
        FileCase{"Kept", "[General]\nformat=3\nentries=\"format 3\\npaper cet4\\ncet4 1_1 3\\n\"\n",
                 &cet4Paper2016(), "3", ""},
        FileCase{"KeptCountNotANumber",
                 "[General]\nformat=3\nentries=\"format 3\\npaper cet4\\ncet4 1_1 x\\n\"\n",
                 &cet4Paper2016(), "7", "cannot be read"},
        FileCase{"EntriesUnreadable", "[General]\nformat=3\nentries=paper cet4\n", &cet6Paper2016(),
                 "8", "entries kept"},
        FileCase{"EntriesNewer", "[General]\nformat=3\nentries=\"format 9\\npaper cet4\\n\"\n",
                 &cet6Paper2016(), "8", "newer version"},
        // As the version before wrote them: each count under its row's id; a
        // row kept under no id stays at full marks.
        FileCase{"KeptByRow",
                 "[General]\nformat=2\npaper=cet4\n[counts]\ncet4\\1_1=3\ncet4\\2_3=4\n",
                 &cet4Paper2016(), "3", ""},
        FileCase{"KeptByRowNotANumber", "[General]\nformat=2\npaper=cet4\n[counts]\ncet4\\1_1=x\n",
                 &cet4Paper2016(), "7", "cannot be read"},
        // As the earlier version wrote them, a list in row order: read once and
        // kept by row from then on; counts past the paper's rows are dropped,
        // rows past the list stay at full marks, and a count that is not a
        // whole number leaves its row at full marks, as in any kept text.
        FileCase{"KeptByPosition",
                 "[General]\nformat=1\npaper=cet4\n[counts]\ncet4=3, 8, 10, 10, 10, 10, 15, 15\n",
                 &cet4Paper2016(), "3", ""},
        FileCase{
            "MoreCountsThanRows",
            "[General]\nformat=1\npaper=cet4\n[counts]\ncet4=3, 8, 10, 10, 10, 10, 15, 15, 15\n",
            &cet4Paper2016(), "3", ""},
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
                 &cet4Paper2016(), "3", "cannot be read"},
        FileCase{"TooFewCounts", "[General]\npaper=cet4\n[counts]\ncet4=3, 8\n", &cet4Paper2016(),
                 "3", ""},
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

// The same counts the web page's earlier store is tested with (web/tests):
// each earlier layout, with a count that is not a whole number and one past
// its row, gives the same sheet.
TEST_F(Today, EveryEarlierLayoutTreatsABadCountAsThePageDoes) {
  for (const QByteArray& contents :
       {QByteArray("[General]\nformat=1\npaper=cet4\n[counts]\n"
                   "cet4=5, abc, \" 6 \", 7.5, 99, 3\n"),
        QByteArray("[General]\nformat=2\npaper=cet4\n[counts]\ncet4\\1_1=5\ncet4\\1_2=abc\n"
                   "cet4\\1_3=\" 6 \"\ncet4\\2_1=7.5\ncet4\\2_2=99\ncet4\\2_3=3\n")}) {
    writeFile(contents);
    openAsTheLauncherDoes();
    ASSERT_EQ(&window_->paper(), &cet4Paper2016());
    QStringList counts;
    for (const char16_t* row : {u"1_1", u"1_2", u"1_3", u"2_1", u"2_2", u"2_3", u"3_1", u"4_1"}) {
      counts << text(name::countBox(row));
    }
    EXPECT_EQ(counts.join(' '), "5 8 6 10 10 3 15 15") << contents.toStdString();
    close();
  }
}

// Entries that are no kept text at all are set aside, never written over,
// and the window says once, in words, that it starts at full marks.
TEST_F(Today, EntriesThatCannotBeReadAreSetAsideAndSaidOnce) {
  const auto message = [] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->objectName() == "msgEntriesSetAside" && widget->isVisible()) return widget;
    }
    return static_cast<QWidget*>(nullptr);
  };
  QSettings file(folder_.filePath(settingsFile()), QSettings::IniFormat);
  for (const char* entries : {"paper cet4", "nothing kept"}) {
    file.setValue("format", 3);
    file.setValue("entries", entries);
    file.sync();
    openAsTheLauncherDoes();
    QTRY_VERIFY(message());
    EXPECT_TRUE(static_cast<QMessageBox*>(message())->text().contains("unreadableEntries"));
    message()->close();
    close();
    openAsTheLauncherDoes();
    QTest::qWait(50);
    EXPECT_FALSE(message()) << "said once";
    close();
  }
  file.sync();
  EXPECT_EQ(file.value("unreadableEntries").toString(), "paper cet4");
  EXPECT_EQ(file.value("unreadableEntries2").toString(), "nothing kept");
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
  kept.close();  // Windows deletes no file that is open
  type(u"1_1", "3");
  close();
  QFile file(folder_.filePath(settingsFile()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("cet6 1_1 3")) << "the next run reads the file";
  Warnings::said().clear();
  openAsTheLauncherDoes();
  EXPECT_EQ(text(name::countBox(u"1_1")), "3");
  EXPECT_TRUE(Warnings::said().isEmpty()) << Warnings::said().join('\n').toStdString();

  // Unreadable again: the newer file is the one kept.
  close();
  const QByteArray again("again \x00\xfe\n[[[\n", 14);
  writeFile(again);
  openAsTheLauncherDoes();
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

// A newer settings file, or newer entries in this version's file.
TEST_F(Today, ANewerVersionsFileStillOpensAndIsNotOverwritten) {
  for (const QByteArray& newer :
       {QByteArray("[General]\nformat=7\npaper=cet4\n"),
        QByteArray("[General]\nentries=\"format 9\\npaper cet4\\n\"\nformat=3\n")}) {
    writeFile(newer);
    openAsTheLauncherDoes();
    type(u"1_1", "2");
    close();
    QFile file(folder_.filePath(settingsFile()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), newer);
  }
}

}  // namespace
}  // namespace cet::testing
