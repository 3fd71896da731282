#include "app/startup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <memory>

namespace cet::app {

QTranslator* installQtTranslations(const QLocale& locale) {
  // Qt's texts are written in English; the C locale has nothing to look up,
  // and skipping it keeps the common start-up free of file look-ups.
  if (locale.language() == QLocale::C) return nullptr;
  auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
  if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return nullptr;
  }
  QCoreApplication::installTranslator(translator.get());
  return translator.release();
}

QString chineseFontNotice(const QStringList& familiesCoveringChinese) {
  if (!familiesCoveringChinese.isEmpty()) return {};
  return QStringLiteral(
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
