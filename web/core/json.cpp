/*
 * Writes answers as JSON text into one string and reads the page's JSON into JsonValue trees,
 * converting between UTF-8 and UTF-16 on the way. Json tracks with fresh_ whether a comma is due:
 * key and open set it so the value after them gets none, close clears it so a sibling after a
 * closed container gets one. readJson walks the text once with JsonReader's cursor, recursing
 * through read, object and array, and fails if anything but blanks follows the value.
 */
#include "web/core/json.h"

#include <cstdint>

#include "calc/number_text.h"

namespace cet {

// Appends the text as it stands, with no comma and no change to fresh_, so the caller places any
// separator itself.
Json& Json::raw(std::string_view text) {
  out_ += text;
  return *this;
}

Json& Json::key(std::string_view name) {
  comma();
  out_ += '"';
  out_ += name;
  out_ += "\":";
  fresh_ = true;
  return *this;
}

Json& Json::open(char bracket) {
  comma();
  out_ += bracket;
  fresh_ = true;
  return *this;
}

// Clearing fresh_ makes the next value or key after this bracket, such as a second object in an
// array, get its comma.
Json& Json::close(char bracket) {
  out_ += bracket;
  fresh_ = false;
  return *this;
}

// Truncates toward zero, writes that whole number, then ".5" for any fraction: 7.5 gives "7" and
// then ".5", -2.5 gives "-2" and then ".5".
Json& Json::number(double value) {
  comma();
  const auto whole = static_cast<std::int64_t>(value);
  appendUtf8(formatWholeNumber(whole));
  if (static_cast<double>(whole) != value) {  // the points per item: halves
    out_ += '.';
    out_ += '5';
  }
  return *this;
}

Json& Json::boolean(bool value) {
  comma();
  out_ += value ? "true" : "false";
  return *this;
}

Json& Json::null() {
  comma();
  out_ += "null";
  return *this;
}

Json& Json::string(std::u16string_view text) {
  comma();
  out_ += '"';
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == u'"' || c == u'\\') {
      out_ += '\\';
      out_ += static_cast<char>(c);
    } else if (c == u'\n') {
      out_ += "\\n";
    } else if (c < 0x20) {
      static constexpr char kHex[] = "0123456789abcdef";
      out_ += "\\u00";
      out_ += kHex[c >> 4];
      out_ += kHex[c & 15];
    } else {
      appendUtf8(text, i);
    }
  }
  out_ += '"';
  return *this;
}

Json& Json::string(std::string_view utf8) { return string(fromUtf8(utf8)); }

// Example: open('{'), key("a"), number(1), key("b") yields {"a":1,"b": since only the first key
// follows a fresh bracket.
void Json::comma() {
  if (!fresh_ && !out_.empty()) out_ += ',';
  fresh_ = false;
}

// Each UTF-16 unit becomes one byte, which holds only for ASCII text such as digits.
void Json::appendUtf8(std::u16string_view digits) {
  for (char16_t c : digits) out_ += static_cast<char>(c);
}

// A high surrogate followed by a low one is joined and i moves past the low one: D83D DE00 gives
// 0x1F600, written as four bytes.
void Json::appendUtf8(std::u16string_view text, std::size_t& i) {
  char32_t c = text[i];
  if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
      text[i + 1] < 0xE000) {
    c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
  }
  if (c < 0x80) {
    out_ += static_cast<char>(c);
  } else if (c < 0x800) {
    out_ += static_cast<char>(0xC0 | (c >> 6));
    out_ += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out_ += static_cast<char>(0xE0 | (c >> 12));
    out_ += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out_ += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out_ += static_cast<char>(0xF0 | (c >> 18));
    out_ += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out_ += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out_ += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The lead byte alone sets the sequence length; a sequence cut off by the end of text keeps only
// the bytes present, and code points from 0x10000 up are split into a surrogate pair, so F0 9F 98
// 80 becomes D83D DE00.
std::u16string fromUtf8(std::string_view text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    char32_t c = length == 1   ? byte
                 : length == 2 ? byte & 0x1Fu
                 : length == 3 ? byte & 0x0Fu
                               : byte & 0x07u;
    for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3Fu);
    }
    i += static_cast<std::size_t>(length);
    if (c >= 0x10000) {
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

// The loop does not stop at a match, which is how a later duplicate name wins.
const JsonValue* JsonValue::member(std::u16string_view name) const {
  const JsonValue* found = nullptr;
  if (kind != Kind::Object) return found;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) found = &items[i];
  }
  return found;
}

namespace {

class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  // Trailing blanks are allowed, but text such as "1 2" fails because the cursor stops short of
  // the end.
  std::optional<JsonValue> document() {
    JsonValue value;
    if (!read(value, 0)) return std::nullopt;
    blanks();
    if (at_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  // The top value is read at depth 0, so read refuses anything nested deeper than 64 levels.
  static constexpr int kDeepest = 64;

  void blanks() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
      ++at_;
    }
  }
  bool take(char c) {
    blanks();
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  // Skips no blanks; read has already skipped them before trying a literal.
  bool word(std::string_view expected) {
    if (text_.substr(at_, expected.size()) != expected) return false;
    at_ += expected.size();
    return true;
  }

  bool read(JsonValue& value, int depth) {
    if (depth > kDeepest) return false;
    blanks();
    if (at_ >= text_.size()) return false;
    switch (text_[at_]) {
      case '{':
        return object(value, depth);
      case '[':
        return array(value, depth);
      case '"':
        value.kind = JsonValue::Kind::String;
        return string(value.text);
      default:
        break;
    }
    // The kind stays at its default Literal and text keeps the literal's spelling.
    for (std::string_view literal : {"true", "false", "null"}) {
      if (word(literal)) {
        value.text.assign(literal.begin(), literal.end());
        return true;
      }
    }
    return number(value);
  }

  // Entered with the cursor on the opening brace; names and items grow together so their indexes
  // stay paired.
  bool object(JsonValue& value, int depth) {
    value.kind = JsonValue::Kind::Object;
    ++at_;
    if (take('}')) return true;
    do {
      std::u16string name;
      blanks();
      if (at_ >= text_.size() || text_[at_] != '"' || !string(name) || !take(':')) return false;
      JsonValue member;
      if (!read(member, depth + 1)) return false;
      value.names.push_back(std::move(name));
      value.items.push_back(std::move(member));
    } while (take(','));
    return take('}');
  }

  bool array(JsonValue& value, int depth) {
    value.kind = JsonValue::Kind::Array;
    ++at_;
    if (take(']')) return true;
    do {
      JsonValue item;
      if (!read(item, depth + 1)) return false;
      value.items.push_back(std::move(item));
    } while (take(','));
    return take(']');
  }

  // Takes the longest run of sign, digit, point and exponent characters as the spelling, without
  // checking its form, so turning it into a value is left to the user of text.
  bool number(JsonValue& value) {
    const std::size_t start = at_;
    while (at_ < text_.size() &&
           std::string_view("+-.0123456789eE").find(text_[at_]) != std::string_view::npos) {
      ++at_;
    }
    if (at_ == start) return false;
    value.kind = JsonValue::Kind::Number;
    value.text = fromUtf8(text_.substr(start, at_ - start));
    return true;
  }

  bool string(std::u16string& out) {
    ++at_;  // the opening quote
    std::size_t run = at_;
    const auto flush = [&] { out += fromUtf8(text_.substr(run, at_ - run)); };
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '"') {
        flush();
        ++at_;
        return true;
      }
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') {
        ++at_;
        continue;
      }
      flush();
      if (++at_ >= text_.size()) return false;
      const char escaped = text_[at_++];
      switch (escaped) {
        case 'b':
          out += u'\b';
          break;
        case 'f':
          out += u'\f';
          break;
        case 'n':
          out += u'\n';
          break;
        case 'r':
          out += u'\r';
          break;
        case 't':
          out += u'\t';
          break;
        case 'u': {
          if (at_ + 4 > text_.size()) return false;
          char16_t unit = 0;
          for (int k = 0; k < 4; ++k) {
            const char h = text_[at_++];
            const int digit = h >= '0' && h <= '9'   ? h - '0'
                              : h >= 'a' && h <= 'f' ? h - 'a' + 10
                              : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                                     : -1;
            if (digit < 0) return false;
            unit = static_cast<char16_t>(unit * 16 + digit);
          }
          out += unit;
          break;
        }
        default:
          if (escaped != '"' && escaped != '\\' && escaped != '/') return false;
          out += static_cast<char16_t>(escaped);
      }
      run = at_;
    }
    return false;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

std::optional<JsonValue> readJson(std::string_view text) { return JsonReader(text).document(); }

}  // namespace cet
