// The help page (F1) in a dialog of its own: as tall as the page where the
// screen allows, and scrolled where the page is taller than the screen's
// available area, as on a small laptop screen at a large desktop scale.
#pragma once

#include <QDialog>

#include "ui/help_texts.h"

namespace cet::ui {

class HelpDialog : public QDialog {
  Q_OBJECT
 public:
  HelpDialog(const HelpKeys& keys, QWidget* parent);
};

}  // namespace cet::ui
