#include "web/core/json.h"

#include <cstdint>

#include "calc/number_text.h"

namespace cet {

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

Json& Json::close(char bracket) {
  out_ += bracket;
  fresh_ = false;
  return *this;
}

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

Json& Json::string(std::string_view ascii) {
  comma();
  out_ += '"';
  out_ += ascii;
  out_ += '"';
  return *this;
}

void Json::comma() {
  if (!fresh_ && !out_.empty()) out_ += ',';
  fresh_ = false;
}

void Json::appendUtf8(std::u16string_view digits) {
  for (char16_t c : digits) out_ += static_cast<char>(c);
}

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

}  // namespace cet
