// Numbers as the sheet shows them. Every conversion takes the user's decimal
// separator so that what is written is read back the same way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cet {

// Digits only, with a leading minus for negative numbers.
std::u16string formatWholeNumber(std::int64_t value);

// One decimal place, a half rounded away from zero on the exact value of the
// double (45.25 gives "45.3"), always with the one digit after the separator.
// Nothing for a value that is not finite or too large to format exactly.
std::optional<std::u16string> formatOneDecimal(double value, char16_t separator);

// Decimal text ("-12", "45.3" or "45,3" under a comma separator) to the nearest
// double; nothing for any other text.
std::optional<double> parseDecimal(std::u16string_view text, char16_t separator);

// A 16-bit signed whole number: optional blanks around an optional sign and at
// least one digit ("07", "+7" and " 7" all read 7). Nothing for any other
// text or a number beyond 16 bits.
std::optional<std::int16_t> parseWholeNumber16(std::u16string_view text);

// A section score's shown text, "[-]digits<separator>digit", in whole tenths;
// nothing for any other text.
std::optional<std::int32_t> parseTenths(std::u16string_view text, char16_t separator);
// Whole tenths as a section score shows them: 2485 gives "248.5".
std::u16string formatTenths(std::int32_t tenths, char16_t separator);

// Nearest whole number, a half going to the even neighbour; nothing when that
// lies outside the 16-bit range or the value is not finite.
std::optional<std::int16_t> roundHalfToEven16(double value);

}  // namespace cet
