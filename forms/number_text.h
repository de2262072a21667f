// Numbers as form fields read and write them. Independent of the locale:
// the point is always ".".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace forms {

// A 32-bit signed decimal: an optional sign and one or more digits, nothing
// else. nullopt when the text is not one or does not fit 32 bits.
std::optional<std::int32_t> ParseLong(std::string_view text);

// A decimal real: an optional sign, digits, optionally "." and digits, and
// optionally "E" or "e", a sign and digits. nullopt when the text is not one
// or its value is not a finite double.
std::optional<double> ParseReal(std::string_view text);

// Plain decimal notation, never an exponent. With `decimals` 0–254: exactly
// that many digits after the point (halves rounded away from zero; no point
// for 0). With any other
// value: 12 significant digits, trailing zeros of the fraction and a final
// point removed (1500 → "1500", 12.5 → "12.5"). Non-finite values give "0".
std::string FormatReal(double value, int decimals);

}  // namespace forms
