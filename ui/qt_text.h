// Text between the score calculation's UTF-16 strings and Qt's.
#pragma once

#include <QString>
#include <string_view>

namespace cet::ui {

inline QString toQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace cet::ui
