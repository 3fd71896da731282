// The text the page and the core pass each other: answers written as UTF-8
// JSON, and the page's UTF-8 input read as the library's UTF-16.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  // Every string is escaped, whatever it holds.
  Json& string(std::u16string_view text);
  Json& string(std::string_view utf8);

 private:
  void comma();
  void appendUtf8(std::u16string_view digits);
  void appendUtf8(std::u16string_view text, std::size_t& i);

  std::string out_;
  bool fresh_ = true;
};

std::u16string fromUtf8(std::string_view text);

// A JSON value as read: a string's text, a number's or a literal's own
// spelling ("7.5", "true", "null"), an array's items or an object's members.
struct JsonValue {
  enum class Kind { Literal, Number, String, Array, Object };
  Kind kind = Kind::Literal;
  std::u16string text;
  std::vector<JsonValue> items;       // an object's members' values, in order
  std::vector<std::u16string> names;  // an object's members' names, in order

  // The member of that name, the last where it is named twice; nothing
  // where this is no object or lacks it.
  const JsonValue* member(std::u16string_view name) const;
};

// Reads UTF-8 JSON, nesting at most 64 deep; nothing where it is not JSON.
std::optional<JsonValue> readJson(std::string_view text);

}  // namespace cet
