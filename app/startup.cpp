#include "app/startup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <memory>

namespace cet::app {

QString qtTranslationsDir() {
#ifdef CET_QT_TRANSLATIONS_IN_RESOURCES
  return QStringLiteral(":/qt/translations");
#else
  return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

void choosePlatformDefaults() {
#ifdef Q_OS_WIN
  // The table is laid out in whole pixels against the Song face as FreeType
  // draws it: its embedded bitmaps at 100 %, its hinted outlines elsewhere,
  // with FreeType's advances. Qt's FreeType engine draws it so on Windows too,
  // where GDI, the default, has advances and hinting of its own, and so lines
  // and widths a pixel or two away from where the table expects them. The
  // command line's -platform still wins over this.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
  }
#endif
}

QTranslator* installQtTranslations(const QLocale& locale) {
  // Qt's texts are written in English; the C locale has nothing to look up,
  // and skipping it keeps the common start-up free of file look-ups.
  if (locale.language() == QLocale::C) return nullptr;
  auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
  if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        qtTranslationsDir())) {
    return nullptr;
  }
  QCoreApplication::installTranslator(translator.get());
  return translator.release();
}

QTranslator* installOwnTranslations(const QLocale& locale) {
  if (locale.language() == QLocale::C) return nullptr;
  auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
  if (!translator->load(locale, QStringLiteral("cet-calculator"), QStringLiteral("_"),
                        QStringLiteral(":/i18n"))) {
    return nullptr;
  }
  QCoreApplication::installTranslator(translator.get());
  return translator.release();
}

QString chineseFontNotice(const QStringList& familiesCoveringChinese) {
  if (!familiesCoveringChinese.isEmpty()) return {};
  return QCoreApplication::translate(
      "cet::app::Startup",
      "cet-calculator: no installed font covers Chinese, so the window's Chinese text "
      "shows as empty boxes.\n"
      "On Debian or Ubuntu, install the font the window is drawn in: "
      "sudo apt install fonts-arphic-uming\n");
}

QPoint framePosition(QSize frame, const QRect& available) {
  const int x = available.left() + (available.width() - frame.width()) / 2;
  const int y = available.top() + (available.height() - frame.height()) / 2;
  return {std::max(x, available.left()), std::max(y, available.top())};
}

}  // namespace cet::app
