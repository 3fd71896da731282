// The window speaks Chinese whatever the user's locale: every text it shows,
// names or offers (controls, menus, the help and the about box, the title
// bar) comes from its Chinese catalogue, so a text written in the code but
// missing from the catalogue shows up here in English.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>

#include "calc/answer_key.h"
#include "calc/papers.h"
#include "tests/modal_dialogs.h"
#include "tests/test_support.h"
#include "ui/main_window.h"
#include "ui/title_frame.h"

namespace cet::testing {
namespace {

// Keys, the makers' name and words of capitals (answer letters, PDF) stay
// Latin in a Chinese text.
bool inTheWindowsLanguage(QString text) {
  text.remove(QRegularExpression(QStringLiteral("\\(&.\\)|&")));  // mnemonics: 试卷(&E)
  static const QRegularExpression word(QStringLiteral("[A-Za-z]+[0-9]*"));
  static const QStringList kept = {"Ctrl",      "Shift",   "Alt", "Tab", "Enter",
                                   "Backspace", "Orlenta", "PNG", "png"};
  for (const QRegularExpressionMatch& match : word.globalMatch(text)) {
    const QString found = match.captured();
    if (!kept.contains(found) &&
        !QRegularExpression(QStringLiteral("^([A-Z]+|F[0-9]+)$")).match(found).hasMatch()) {
      return false;
    }
  }
  return true;
}

class WindowLanguage : public ::testing::TestWithParam<const Paper*> {
 protected:
  void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
  void TearDown() override { QLocale::setDefault(QLocale::c()); }

  void check(const QString& where, const QString& text) {
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\\n\\t]")))) {
      EXPECT_TRUE(inTheWindowsLanguage(line)) << where.toStdString() << ": " << line.toStdString();
    }
  }
  // What every widget says, a label's text too; answers where it was.
  QString checkWidget(QWidget* widget) {
    const QString where =
        widget->objectName() + QLatin1Char(' ') + widget->metaObject()->className();
    check(where, widget->accessibleName());
    check(where, widget->accessibleDescription());
    check(where, widget->toolTip());
    if (auto* label = qobject_cast<QLabel*>(widget)) check(where, label->text());
    return where;
  }
  void checkDialog(QDialog* dialog) {
    check(QStringLiteral("dialog title"), dialog->windowTitle());
    if (auto* page = dialog->findChild<QTextBrowser*>())
      check(QStringLiteral("help"), page->toPlainText());
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
      QTextDocument about;
      about.setHtml(box->text());
      check(QStringLiteral("about"), about.toPlainText());
    }
    dialog->accept();
  }
  // 对答案 with a row filled, one missing items, a blank answer and texts
  // not read, so that every kind of line shows.
  void checkAnswersDialog(QWidget& window) {
    for (QAction* action : window.actions()) {
      if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_K)) action->trigger();
    }
    auto* dialog = window.findChild<QDialog*>(QStringLiteral("dlgAnswers"));
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QPlainTextEdit*>(QStringLiteral("txtKey"))
        ->setPlainText(QStringLiteral("1-8 BCADADCB 9. F 10. A"));
    dialog->findChild<QPlainTextEdit*>(QStringLiteral("txtMine"))
        ->setPlainText(QStringLiteral("bc-dadcb ab ffff"));
    check(QStringLiteral("dialog title"), dialog->windowTitle());
    for (QWidget* widget : dialog->findChildren<QWidget*>()) {
      const QString where = checkWidget(widget);
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) check(where, button->text());
      if (auto* field = qobject_cast<QPlainTextEdit*>(widget)) {
        check(where, field->placeholderText());
      }
      if (auto* grid = qobject_cast<QTableWidget*>(widget)) {
        for (int column = 0; column < grid->columnCount(); ++column) {
          check(where, grid->horizontalHeaderItem(column)->text());
          for (int row = 0; row < grid->rowCount(); ++row) {
            check(where, grid->item(row, column)->text());
            check(where, grid->item(row, column)->data(Qt::AccessibleTextRole).toString());
          }
        }
      }
    }
    dialog->close();
  }
};

TEST_P(WindowLanguage, EveryTextIsChineseInAnEnglishLocale) {
  auto* window = new ui::MainWindow(*GetParam());
  ui::TitleFrame frame(window);  // the title bar some Wayland sessions get
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  check(QStringLiteral("title"), frame.windowTitle());
  for (QWidget* widget : frame.findChildren<QWidget*>()) {
    const QString where = checkWidget(widget);
    if (auto* menu = qobject_cast<QMenu*>(widget)) check(where, menu->title());
  }
  QAction* about = nullptr;
  for (QAction* action : frame.findChildren<QAction*>()) {
    check(QStringLiteral("action"), action->text());
    check(QStringLiteral("action"), action->toolTip());
    if (action->text().startsWith(u"关于")) about = action;
  }
  ModalAnswers answers({[this](QDialog* dialog) { checkDialog(dialog); },
                        [this](QDialog* dialog) { checkDialog(dialog); }});
  QTest::keyClick(window, Qt::Key_F1);
  ASSERT_NE(about, nullptr);
  about->trigger();
  EXPECT_EQ(answers.seen().size(), 2);
  if (keyedItemCount(*GetParam()) > 0) checkAnswersDialog(*window);
}

INSTANTIATE_TEST_SUITE_P(EveryPaper, WindowLanguage, ::testing::ValuesIn(allPapers()), PaperName());

}  // namespace
}  // namespace cet::testing
