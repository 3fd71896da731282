// Runs the window tests in a QApplication, on the offscreen platform unless
// another is asked for, so that they need no display, and in the C locale.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "ui/window_texts.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  cet::ui::installWindowTexts();
  // Scores are written with the locale's separator; the tests expect ".".
  QLocale::setDefault(QLocale::c());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
