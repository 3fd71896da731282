// 对答案 in the window: reached and worked from the keyboard alone, each item
// said right or wrong in words, colour and speech, rows with missing items
// named and left as they are, absent from the 2006 paper, and the wrong items
// named in the saved picture.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QInputMethodQueryEvent>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolTip>

#include "calc/answer_key.h"
#include "calc/papers.h"
#include "tests/modal_dialogs.h"
#include "tests/today_fixture.h"

namespace cet::testing {
namespace {

const QString kKey = QStringLiteral(
    "1-8 BCADADCB 9-15 CADBACD\n16-25 BACDACBADB\n26-35 EIAOKBNFHC\n36-45 JEBGAKCFID\n"
    "46-55 DBACBACDBA\n");
// Wrong: 3 and 7 (长对话), 12 (听力篇章), 40 (长篇阅读).
const QString kMine =
    QStringLiteral("bcbda dab cadaacd bacdacbadb eiaokbnfhc jebgbkcfid dbacb acdba");

class Answers : public Today {
 protected:
  QWidget* focused() { return QApplication::focusWidget(); }
  QString focusedName() { return focused() ? focused()->objectName() : QStringLiteral("<none>"); }
  // 对答案 where it is shown.
  QDialog* dialog() {
    auto* shown = find<QDialog>(QStringLiteral("dlgAnswers"));
    return shown && shown->isVisible() ? shown : nullptr;
  }
  // Where a key goes: the focused control, or the window.
  QWidget* keys() { return focused() ? focused() : window_.get(); }
  // Ctrl+K, and 对答案 once it is the active window, as a window manager makes it.
  QDialog* pressCtrlK() {
    QTest::keyClick(keys(), Qt::Key_K, Qt::ControlModifier);
    if (dialog()) {
      EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == dialog(); }));
    }
    return dialog();
  }
  // The window active again once 对答案 has closed.
  void backToTheWindow() {
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == window_.get(); }));
  }
  template <typename Widget>
  Widget* in(const char* name) {
    return dialog()->findChild<Widget*>(QString::fromLatin1(name));
  }
  QPlainTextEdit* field(const char* name) { return in<QPlainTextEdit>(name); }
  QString counts() {
    QStringList shown;
    for (std::size_t row = 0; row < window_->paper().rows.size(); ++row) {
      shown << text(name::countBox(window_->paper(), row));
    }
    return shown.join(u' ');
  }
  // The help page as F1 shows it.
  QString helpPage() {
    QString page;
    ModalAnswers answers({[&page](QDialog* help) {
      if (auto* shown = help->findChild<QTextBrowser*>(QStringLiteral("helpPage"))) {
        page = shown->toPlainText();
      }
      help->accept();
    }});
    QTest::keyClick(keys(), Qt::Key_F1);
    backToTheWindow();
    return page;
  }
};

TEST_F(Answers, TheKeyboardAloneOpensPastesTypesAndFillsAsOneStep) {
  open(cet6Paper2016());
  ASSERT_EQ(focused(), box(u"1_1"));
  ASSERT_NE(pressCtrlK(), nullptr) << "Ctrl+K from a count box";
  EXPECT_EQ(focusedName(), "txtKey");

  // A key copied from a web page comes as rich text too: the field takes its
  // plain text.
  auto* copied = new QMimeData;
  copied->setHtml(QStringLiteral("<p style=\"font-weight:700\">") + kKey.toHtmlEscaped() + "</p>");
  copied->setText(kKey);
  QGuiApplication::clipboard()->setMimeData(copied);
  QTest::keyClick(focused(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field("txtKey")->toPlainText(), kKey);
  EXPECT_FALSE(field("txtKey")->document()->toHtml().contains("font-weight:700"));

  // Tab moves on through the fields, the grid and 填入, typing no tab.
  QTest::keyClick(focused(), Qt::Key_Tab);
  ASSERT_EQ(focusedName(), "txtMine");
  EXPECT_EQ(field("txtKey")->toPlainText(), kKey);
  // A pinyin method left on does not take the letters: asked as an input
  // method asks, the field wants none.
  QInputMethodQueryEvent asked(Qt::ImEnabled);
  QCoreApplication::sendEvent(focused(), &asked);
  EXPECT_FALSE(asked.value(Qt::ImEnabled).toBool());
  QTest::keyClicks(focused(), kMine);
  EXPECT_EQ(field("txtMine")->toPlainText(), kMine);
  QStringList order;
  for (int i = 0; i < 2; ++i) {
    QTest::keyClick(focused(), Qt::Key_Tab);
    order << focusedName();
  }
  EXPECT_EQ(order, QStringList({"tblItems", "btnFill"}));
  QTest::keyClick(focused(), Qt::Key_Backtab);
  QTest::keyClick(focused(), Qt::Key_Backtab);
  ASSERT_EQ(focusedName(), "txtMine");

  // Ctrl+Enter in the field fills, as one step, and closes the dialog.
  QPointer<QDialog> shown = dialog();
  QTest::keyClick(focused(), Qt::Key_Return, Qt::ControlModifier);
  EXPECT_TRUE(shown.isNull() || !shown->isVisible());
  EXPECT_EQ(counts(), "6 6 10 10 9 10 15 15");
  EXPECT_EQ(undoText(), "撤销对答案(&Z)");
  backToTheWindow();
  QTest::keyClick(keys(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(counts(), "8 7 10 10 10 10 15 15");
}

// A megabyte pasted is refused whole and said where it was pasted; the key
// in the field stays, and a paste up to the longest key is taken.
TEST_F(Answers, APastePastTheLongestKeyIsRefusedAndSaid) {
  open(cet6Paper2016());
  ASSERT_NE(pressCtrlK(), nullptr);
  field("txtKey")->setPlainText(kKey);
  field("txtKey")->selectAll();
  const auto pasted = static_cast<qsizetype>(kLongestAnswerText) + 1;
  QGuiApplication::clipboard()->setText(QString(pasted, u'B'));
  QTest::keyClick(field("txtKey"), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field("txtKey")->toPlainText(), kKey);
  EXPECT_EQ(QToolTip::text(), QString::fromStdU16String(answerTextTooLong(kLongestAnswerText + 1)));

  QGuiApplication::clipboard()->setText(QString(pasted - 1, u'B'));
  QTest::keyClick(field("txtMine"), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field("txtMine")->toPlainText().size(), pasted - 1);
}

TEST_F(Answers, EscapeClosesWithoutAStepAndTheTextsStayForTheNextRun) {
  open(cet6Paper2016());
  const QString undoBefore = undoText();
  ASSERT_NE(pressCtrlK(), nullptr);
  field("txtKey")->setPlainText(kKey);
  field("txtMine")->setPlainText(kMine);
  QTest::keyClick(focused(), Qt::Key_Escape);
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_EQ(counts(), "8 7 10 10 10 10 15 15");
  EXPECT_EQ(undoText(), undoBefore);

  close();
  open(cet6Paper2016());
  ASSERT_NE(pressCtrlK(), nullptr);
  EXPECT_EQ(field("txtKey")->toPlainText(), kKey);
  EXPECT_EQ(field("txtMine")->toPlainText(), kMine);
}

// Each item in words, in a colour of its verdict, and spoken whole.
TEST_F(Answers, TheGridSaysEachItemRightOrWrong) {
  open(cet6Paper2016());
  ASSERT_NE(pressCtrlK(), nullptr);
  auto* fill = in<QPushButton>("btnFill");
  EXPECT_FALSE(fill->isEnabled()) << "nothing to fill without a key";
  field("txtKey")->setPlainText(QStringLiteral("1. A 2. B 3. C 4. D"));
  field("txtMine")->setPlainText(QStringLiteral("a c - "));
  EXPECT_FALSE(fill->isEnabled()) << "no row has all its items";
  QTest::keyClick(focused(), Qt::Key_Return, Qt::ControlModifier);
  ASSERT_NE(dialog(), nullptr) << "Ctrl+Enter with nothing to fill";

  auto* grid = in<QTableWidget>("tblItems");
  ASSERT_EQ(grid->rowCount(), keyedItemCount(cet6Paper2016()));
  const struct {
    int item;
    const char* shown;  // item, key, yours, result
    const char* spoken;
  } kItems[] = {
      {1, "1 A A 对", "第 1 题：答案 A，你的 A，对"},
      {2, "2 B C 错", "第 2 题：答案 B，你的 C，错"},
      {3, "3 C 空 错", "第 3 题：答案 C，你的 空，错"},
      {4, "4 D — 未核对", "第 4 题：答案 D，你的 —，未核对"},
      {5, "5 — — 未核对", "第 5 题：答案 —，你的 —，未核对"},
  };
  QSet<QRgb> colours;
  for (const auto& expected : kItems) {
    SCOPED_TRACE(expected.item);
    const int row = expected.item - 1;
    QStringList shown;
    for (int column = 0; column < grid->columnCount(); ++column) {
      shown << grid->item(row, column)->text();
      EXPECT_EQ(grid->item(row, column)->data(Qt::AccessibleTextRole).toString(),
                QString::fromUtf8(expected.spoken));
    }
    EXPECT_EQ(shown.join(u' '), QString::fromUtf8(expected.shown));
    colours << grid->item(row, 3)->foreground().color().rgb();
  }
  EXPECT_EQ(colours.size(), 3) << "right, wrong and not checked each in a colour of its own";
  const QRgb right = grid->item(0, 3)->foreground().color().rgb();
  const QRgb wrong = grid->item(1, 3)->foreground().color().rgb();
  EXPECT_GT(qGreen(right), qRed(right));
  EXPECT_GT(qRed(wrong), qGreen(wrong));
}

// A key without careful reading's last five: that row is named and keeps the
// count typed, the others are filled; what the key reader refused is said.
TEST_F(Answers, ARowWithMissingItemsIsNamedAndKeepsItsCount) {
  open(cet6Paper2016());
  type(u"2_3", "7");
  const QString key = QStringLiteral(
      "1-8 BCADADCB 9-15 CADBACD 16-25 BACDACBADB 26-35 EIAOKBNFHC 36-45 JEBGAKCFID "
      "46-50 DBACB 52. Q");
  ASSERT_NE(pressCtrlK(), nullptr);
  field("txtKey")->setPlainText(key);
  field("txtMine")->setPlainText(kMine);
  const QString rows = in<QLabel>("lblRows")->text();
  EXPECT_EQ(rows,
            "长对话 对 6，错 2：3、7\n"
            "听力篇章 对 6，错 1：12\n"
            "讲话/报道/讲座 对 10，错 0\n"
            "选词填空 对 10，错 0\n"
            "长篇阅读 对 9，错 1：40\n"
            "仔细阅读 第 51–55 题未核对，不填入");
  const AnswerCheck checked =
      checkAnswers(cet6Paper2016(), {key.toStdU16String(), kMine.toStdU16String()});
  ASSERT_FALSE(checked.key.problems.empty());
  const QString problems = in<QLabel>("lblProblems")->text();
  for (const LetterProblem& problem : checked.key.problems) {
    EXPECT_TRUE(problems.contains(QString::fromStdU16String(describe(problem, cet6Paper2016()))))
        << problems.toStdString();
  }

  QTest::mouseClick(in<QPushButton>("btnFill"), Qt::LeftButton);
  EXPECT_EQ(counts(), "6 6 10 10 9 7 15 15");
}

TEST_F(Answers, The2006PaperOffersNoCheckAndTodaysPapersDo) {
  // In the window's menu, which the fields' menus offer too.
  const auto offered = [this] {
    for (QAction* action : window_->actions()) {
      if (action->text().contains(u"对答案")) return true;
    }
    return false;
  };
  open(cet6Paper2006());
  const QString before = text(name::countBox(u"1_1"));
  EXPECT_FALSE(offered());
  EXPECT_EQ(pressCtrlK(), nullptr);
  EXPECT_EQ(text(name::countBox(u"1_1")), before);
  EXPECT_FALSE(helpPage().contains(u"对答案"));

  window_->setPaper(cet6Paper2016());
  EXPECT_TRUE(offered());
  const QString help = helpPage();
  EXPECT_TRUE(help.contains(QStringLiteral("Ctrl+K")) && help.contains(u"对答案"))
      << help.toStdString();
  ASSERT_NE(pressCtrlK(), nullptr);
  dialog()->close();
  backToTheWindow();
  // And gone again when the 2006 paper is shown.
  window_->setPaper(cet6Paper2006());
  EXPECT_FALSE(offered());
  EXPECT_EQ(pressCtrlK(), nullptr);
}

// The lines of ink in the saved picture below the table's height.
int noteLines(const QImage& picture, int tableHeight) {
  int lines = 0;
  int gap = 1000;
  for (int y = tableHeight; y < picture.height(); ++y) {
    bool ink = false;
    for (int x = 0; x < picture.width() && !ink; ++x) ink = qGray(picture.pixel(x, y)) < 150;
    if (ink && gap > 3) ++lines;  // a few rows apart still one line
    gap = ink ? 0 : gap + 1;
  }
  return lines;
}

TEST_F(Answers, TheSavedPictureNamesTheWrongItemsUnderTheTable) {
  open(cet6Paper2016());
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath("result.png");
  ASSERT_EQ(window_->savePicture(path), QString());
  const int tableHeight = QImage(path).height();

  ASSERT_NE(pressCtrlK(), nullptr);
  field("txtKey")->setPlainText(kKey);
  field("txtMine")->setPlainText(kMine);
  QTest::mouseClick(in<QPushButton>("btnFill"), Qt::LeftButton);
  ASSERT_EQ(window_->savePicture(path), QString());
  EXPECT_EQ(noteLines(QImage(path), tableHeight), 3);  // 长对话, 听力篇章, 长篇阅读

  // A count typed over the check's is no longer its: its row names none.
  type(u"1_1", "5");
  ASSERT_EQ(window_->savePicture(path), QString());
  EXPECT_EQ(noteLines(QImage(path), tableHeight), 2);
}

}  // namespace
}  // namespace cet::testing
