// The text the page and the core pass each other: answers written as UTF-8
// JSON, and the page's UTF-8 input read as the library's UTF-16.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cet {

// Writes JSON into one string, kept between answers so that its memory is
// reused; a comma goes before every value or key but the first of its object
// or array.
class Json {
 public:
  void clear() { out_.clear(); }
  const std::string& text() const { return out_; }

  Json& raw(std::string_view text);
  Json& key(std::string_view name);
  Json& open(char bracket);
  Json& close(char bracket);
  Json& number(double value);
  Json& boolean(bool value);
  Json& null();
  Json& string(std::u16string_view text);
  Json& string(std::string_view ascii);

 private:
  void comma();
  void appendUtf8(std::u16string_view digits);
  void appendUtf8(std::u16string_view text, std::size_t& i);

  std::string out_;
  bool fresh_ = true;
};

std::u16string fromUtf8(std::string_view text);

}  // namespace cet
