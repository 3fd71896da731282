// The window speaks Chinese whatever the user's locale: every text it shows,
// names or offers (controls, menus, the help and the about box, the title
// bar) comes from its Chinese catalogue, so a text written in the code but
// missing from the catalogue shows up here in English.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>

#include "calc/papers.h"
#include "tests/modal_dialogs.h"
#include "tests/test_support.h"
#include "ui/main_window.h"
#include "ui/title_frame.h"

namespace cet::testing {
namespace {

// Keys and the makers' name stay Latin in a Chinese text.
bool inTheWindowsLanguage(QString text) {
  text.remove(QRegularExpression(QStringLiteral("\\(&.\\)|&")));  // mnemonics: 试卷(&E)
  static const QRegularExpression word(QStringLiteral("[A-Za-z]+[0-9]*"));
  static const QStringList kept = {"Ctrl",      "Shift",   "Alt", "Tab",
                                   "Backspace", "Orlenta", "PNG", "png"};
  for (const QRegularExpressionMatch& match : word.globalMatch(text)) {
    const QString found = match.captured();
    if (!kept.contains(found) &&
        !QRegularExpression(QStringLiteral("^([A-Z]|F[0-9]+)$")).match(found).hasMatch()) {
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
};

TEST_P(WindowLanguage, EveryTextIsChineseInAnEnglishLocale) {
  auto* window = new ui::MainWindow(*GetParam());
  ui::TitleFrame frame(window);  // the title bar some Wayland sessions get
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  check(QStringLiteral("title"), frame.windowTitle());
  for (QWidget* widget : frame.findChildren<QWidget*>()) {
    const QString where =
        widget->objectName() + QLatin1Char(' ') + widget->metaObject()->className();
    check(where, widget->accessibleName());
    check(where, widget->accessibleDescription());
    check(where, widget->toolTip());
    if (auto* label = qobject_cast<QLabel*>(widget)) check(where, label->text());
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
}

INSTANTIATE_TEST_SUITE_P(EveryPaper, WindowLanguage, ::testing::ValuesIn(allPapers()), PaperName());

}  // namespace
}  // namespace cet::testing
