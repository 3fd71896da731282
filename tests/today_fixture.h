// Today's window as the candidate meets it, with the user's settings kept in
// a folder of the test's between the runs a test opens.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "calc/paper.h"
#include "tests/window_fixture.h"
#include "ui/control_names.h"
#include "ui/main_window.h"
#include "ui/saved_state.h"

namespace cet::testing {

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
  // Opens `paper`, or as the launcher does, the paper used last.
  void open(const Paper* paper) {
    window_.reset();
    saved_ = settings();
    window_ = paper ? std::make_unique<ui::MainWindow>(*paper, saved_.get())
                    : std::make_unique<ui::MainWindow>(*saved_);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();  // its shortcuts are the window's
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
  void open(const Paper& paper) { open(&paper); }
  void openAsTheLauncherDoes() { open(nullptr); }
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

}  // namespace cet::testing
