// The ASCII letters a–z and A–Z, the digits 0–9 and case changes of the
// letters only: the code page 437 letters above 127 are neither letters nor
// digits here and keep their bytes, as keys and stored texts expect. Each
// takes a char, a byte of a stored text or a key code alike.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace os {

template <std::integral C>
constexpr bool IsAsciiLower(C c) {
  return c >= 'a' && c <= 'z';
}

template <std::integral C>
constexpr bool IsAsciiUpper(C c) {
  return c >= 'A' && c <= 'Z';
}

template <std::integral C>
constexpr bool IsAsciiLetter(C c) {
  return IsAsciiLower(c) || IsAsciiUpper(c);
}

template <std::integral C>
constexpr bool IsAsciiDigit(C c) {
  return c >= '0' && c <= '9';
}

template <std::integral C>
constexpr C AsciiLower(C c) {
  return IsAsciiUpper(c) ? static_cast<C>(c - 'A' + 'a') : c;
}

template <std::integral C>
constexpr C AsciiUpper(C c) {
  return IsAsciiLower(c) ? static_cast<C>(c - 'a' + 'A') : c;
}

// Every letter of `text` changed so.
inline std::string AsciiUpperText(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = AsciiUpper(c);
  return upper;
}

inline std::string AsciiLowerText(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = AsciiLower(c);
  return lower;
}

}  // namespace os
