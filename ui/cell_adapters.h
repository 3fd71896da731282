// The window's widgets seen as the score sheet's cells.
#pragma once

#include <QComboBox>
#include <QLineEdit>

#include "caption_label.h"
#include "cells.h"
#include "qt_text.h"

namespace cet6::ui {

// Writing a different text raises the box's textChanged inside setText, which
// is where the row's change handling runs; writing the same text raises nothing.
class LineEditCountBox : public CountBox {
 public:
  explicit LineEditCountBox(QLineEdit* edit) : edit_(edit) {}
  std::u16string text() const override { return edit_->text().toStdU16String(); }
  void setText(std::u16string_view text) override { edit_->setText(toQString(text)); }
  void setCaret(std::size_t position) override {
    edit_->setCursorPosition(static_cast<int>(position));
  }

 private:
  QLineEdit* edit_;
};

class LabelCell : public WrongCountLabel {
 public:
  explicit LabelCell(CaptionLabel* label) : label_(label) {}
  std::u16string text() const override { return label_->text().toStdU16String(); }
  void setText(std::u16string_view text) override { label_->setCaption(toQString(text)); }

 private:
  CaptionLabel* label_;
};

class ComboTextCell : public TextCell {
 public:
  explicit ComboTextCell(QComboBox* combo) : combo_(combo) {}
  std::u16string text() const override { return combo_->currentText().toStdU16String(); }
  void setText(std::u16string_view text) override { combo_->setEditText(toQString(text)); }

 private:
  QComboBox* combo_;
};

}  // namespace cet6::ui
