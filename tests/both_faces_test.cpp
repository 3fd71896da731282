// The cases of both_faces.json, which the page's tests run too, on the window:
// the same events give the same figures, words and copied text. 对答案 is
// driven through its dialog: the key pasted, the letters typed, 填入 clicked.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTest>
#include <vector>

#include "calc/papers.h"
#include "tests/test_support.h"
#include "tests/today_fixture.h"
#include "ui/control_names.h"
#include "ui/spinner.h"

namespace cet::testing {
namespace {

struct FacesCase {
  std::string name;
  QJsonObject json;
};

void PrintTo(const FacesCase& c, std::ostream* os) { *os << c.name; }

std::vector<FacesCase> facesCases() {
  QFile file(QStringLiteral(":/both_faces.json"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  std::vector<FacesCase> cases;
  for (const QJsonValue c : QJsonDocument::fromJson(file.readAll())["cases"].toArray()) {
    cases.push_back({c["name"].toString().toStdString(), c.toObject()});
  }
  return cases;
}

class BothFaces : public Today, public ::testing::WithParamInterface<FacesCase> {
 protected:
  // Where a key goes: the widget with the focus, as a user's key does.
  QWidget* keys() {
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : window_.get();
  }
  // What the menu's entry for undo or redo says, without its mnemonic.
  QString stepText(QKeySequence::StandardKey key) {
    for (QAction* action : window_->actions()) {
      if (action->shortcuts().contains(QKeySequence(key))) {
        return action->text().remove(QStringLiteral("(&Z)")).remove(QStringLiteral("(&Y)"));
      }
    }
    return {};
  }
  // 对答案 as it is open, else opened from the keyboard, as a user would.
  QDialog* answers() {
    auto* dialog = find<QDialog>(QStringLiteral("dlgAnswers"));
    if (dialog && dialog->isVisible()) return dialog;
    QTest::keyClick(keys(), Qt::Key_K, Qt::ControlModifier);
    dialog = find<QDialog>(QStringLiteral("dlgAnswers"));
    return dialog && dialog->isVisible() ? dialog : nullptr;
  }
  // A letter field of 对答案, its text selected to be replaced.
  QPlainTextEdit* letterField(const char* name) {
    QDialog* dialog = answers();
    if (!dialog) return nullptr;
    auto* field = dialog->findChild<QPlainTextEdit*>(QString::fromLatin1(name));
    if (!field) return nullptr;
    field->setFocus();
    field->selectAll();
    return field;
  }
  void type(const QString& name, const QString& text) {
    auto* box = find<QLineEdit>(name);
    ASSERT_NE(box, nullptr) << name.toStdString();
    // A click into a box selects what it holds, as the first box is selected
    // when the window opens.
    if (!box->hasFocus()) QTest::mouseClick(box, Qt::LeftButton);
    for (QChar digit : text) QTest::keyClick(box, digit.toLatin1());
  }
};

TEST_P(BothFaces, TheWindowShowsWhatThePageShows) {
  const QJsonObject& c = GetParam().json;
  const Paper* first = paperById(c["paper"].toString().toStdString());
  ASSERT_NE(first, nullptr);
  open(*first);
  for (const QJsonValue event : c["events"].toArray()) {
    const QString what = event["do"].toString();
    const QString row = event["row"].toString();
    if (what == "type") {
      type(name::countBox(row), event["text"].toString());
    } else if (what == "typeWrong") {
      type(name::wrongCountBox(row), event["text"].toString());
    } else if (what == "paste") {
      QGuiApplication::clipboard()->setText(event["text"].toString());
      auto* box = find<QLineEdit>(name::countBox(row));
      box->setFocus();
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else if (what == "up" || what == "down") {
      auto* spinner = find<ui::Spinner>(name::spinner(row));
      QTest::mouseClick(what == "up" ? spinner->upButton() : spinner->downButton(), Qt::LeftButton);
    } else if (what == "restore") {
      QTest::keyClick(keys(), Qt::Key_R, Qt::ControlModifier);
      QTest::qWait(200);  // the shortcut animates the click
    } else if (what == "undo" || what == "redo") {
      QTest::keyClick(keys(), what == "undo" ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
    } else if (what == "switch") {
      const Paper* paper = paperById(event["paper"].toString().toStdString());
      ASSERT_NE(paper, nullptr);
      // The band switch where it has the paper, else the paper menu.
      if (auto* button = find<QAbstractButton>(name::paperSwitch(*paper))) {
        button->click();
      } else {
        window_->setPaper(*paper);
      }
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } else if (what == "key") {
      QPlainTextEdit* key = letterField("txtKey");
      ASSERT_NE(key, nullptr) << "no answer key field in 对答案";
      QGuiApplication::clipboard()->setText(event["text"].toString());
      QTest::keyClick(key, Qt::Key_V, Qt::ControlModifier);
    } else if (what == "mine") {
      QPlainTextEdit* mine = letterField("txtMine");
      ASSERT_NE(mine, nullptr) << "no field for the candidate's letters in 对答案";
      for (QChar letter : event["text"].toString()) {
        if (letter == u'\n') {
          QTest::keyClick(mine, Qt::Key_Return);
        } else {
          QTest::keyClick(mine, letter.toLatin1());
        }
      }
    } else if (what == "fill") {
      QDialog* dialog = answers();
      ASSERT_NE(dialog, nullptr);
      auto* fill = dialog->findChild<QAbstractButton*>(QStringLiteral("btnFill"));
      ASSERT_NE(fill, nullptr);
      QTest::mouseClick(fill, Qt::LeftButton);
      EXPECT_FALSE(dialog->isVisible()) << "填入 closes 对答案";
    } else if (what == "restart") {
      close();
      openAsTheLauncherDoes();
    } else {
      FAIL() << "no such event: " << what.toStdString();
    }
  }
  const QJsonObject expect = c["expect"].toObject();
  const Paper& paper = window_->paper();
  const auto check = [&](const char* field, const QString& shown) {
    if (expect.contains(QLatin1String(field))) {
      EXPECT_EQ(shown, expect[QLatin1String(field)].toString()) << field;
    }
  };
  check("paper", QString::fromLatin1(paper.id));
  QStringList counts;
  for (std::size_t row = 0; row < paper.rows.size(); ++row) {
    counts << text(name::countBox(paper, row));
  }
  if (expect.contains(QLatin1String("counts"))) {
    EXPECT_EQ(counts.join(u' '), expect["counts"].toVariant().toStringList().join(u' '));
  }
  check("total", text(name::kTotal));
  check("range", text(name::kRange));
  check("verdict", text(name::kVerdict));
  check("undo", stepText(QKeySequence::Undo));
  check("redo", stepText(QKeySequence::Redo));
  if (expect.contains(QLatin1String("copied"))) {
    QTest::keyClick(keys(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expect["copied"].toString());
  }
  if (expect.contains(QLatin1String("kept"))) {
    close();  // writes the settings file
    const QSettings file(folder_.filePath(settingsFile()), QSettings::IniFormat);
    EXPECT_EQ(file.value("entries").toString(),
              expect["kept"].toVariant().toStringList().join(u'\n') + u'\n');
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BothFaces, ::testing::ValuesIn(facesCases()), CaseName());

}  // namespace
}  // namespace cet::testing
