// The score sheet's state lives in text cells: in the window they are its
// controls, without it plain text holders. The score calculation reaches them
// only through these interfaces.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cet6 {

class TextCell {
 public:
  virtual ~TextCell() = default;
  virtual std::u16string text() const = 0;
  virtual void setText(std::u16string_view text) = 0;
};

// A row's count box. In the window, writing a text that differs from the one
// held runs the row's change handling before setText returns.
class CountBox : public TextCell {
 public:
  // Puts the caret before the UTF-16 unit at `position`, selecting nothing.
  virtual void setCaret(std::size_t position) = 0;
};

// A row's wrong-count label.
class WrongCountLabel : public TextCell {};

}  // namespace cet6
