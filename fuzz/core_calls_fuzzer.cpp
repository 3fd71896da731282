// libFuzzer target for the web page's C calls that take text: whatever the
// page hands over (kept texts and earlier stores from the browser's storage,
// typed and pasted text, keys and letters for a key check), every answer is JSON the page can read,
// and what the core then keeps reads back without a problem.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "web/core/json.h"

extern "C" {
char* cetInput(std::size_t capacity);
std::size_t cetOutputLength();
const char* cetRestoreKept(std::size_t length);
const char* cetRestoreEarlier(std::size_t length);
const char* cetEdit(std::size_t row, std::size_t length);
const char* cetPaste(std::size_t row, std::size_t length);
const char* cetEditWrong(std::size_t row, std::size_t length);
const char* cetPasteWrong(std::size_t row, std::size_t length);
const char* cetOpen(std::size_t paper, int record);
const char* cetKept();
const char* cetSetKey(std::size_t length);
const char* cetSetMine(std::size_t length);
const char* cetAnswers();
const char* cetFill();
}

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

std::size_t put(std::string_view text) {
  std::memcpy(cetInput(text.size()), text.data(), text.size());
  return text.size();
}

std::optional<cet::JsonValue> answer(const char* text) {
  auto read = cet::readJson(std::string_view(text, cetOutputLength()));
  require(read.has_value());
  return read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t row = data[1] % 10;  // a row past the paper's is refused
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
  switch (data[0] % 10) {
    case 0:
      answer(cetRestoreKept(put(text)));
      break;
    case 1:
      answer(cetRestoreEarlier(put(text)));
      break;
    case 2:
      answer(cetEdit(row, put(text)));
      break;
    case 3:
      answer(cetPaste(row, put(text)));
      break;
    case 4:
      answer(cetEditWrong(row, put(text)));
      break;
    case 5:
      answer(cetPasteWrong(row, put(text)));
      break;
    case 6:
      answer(cetSetKey(put(text)));
      break;
    case 7:
      answer(cetSetMine(put(text)));
      break;
    case 8:
      answer(cetFill());
      break;
    default:
      answer(cetOpen(data[1] % 4, data[1] & 4));
      break;
  }
  // The check stands whatever was given: every keyed item has a verdict.
  const auto check = answer(cetAnswers());
  const cet::JsonValue* items = check->member(u"items");
  require(items && items->kind == cet::JsonValue::Kind::Array);
  for (const cet::JsonValue& item : items->items) require(item.member(u"verdict") != nullptr);
  // What the core keeps now is a JSON string, and reads back whole.
  const auto kept = answer(cetKept());
  require(kept->kind == cet::JsonValue::Kind::String);
  std::string utf8;  // enough of it: ids and counts are ASCII
  for (char16_t c : kept->text) utf8 += c < 0x80 ? static_cast<char>(c) : '?';
  const auto read = answer(cetRestoreKept(put(utf8)));
  const cet::JsonValue* problems = read->member(u"problems");
  require(problems && problems->items.empty());
  return 0;
}
