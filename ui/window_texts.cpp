/*
 * Loads the window's Chinese translation from the resources and installs it; if loading fails, the
 * translator is deleted and null returned, otherwise the application owns it.
 */
#include "ui/window_texts.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

namespace cet::ui {

QTranslator* installWindowTexts() {
  auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
  if (!translator->load(QStringLiteral(":/i18n/cet-window_zh.qm"))) return nullptr;
  QCoreApplication::installTranslator(translator.get());
  return translator.release();
}

}  // namespace cet::ui
