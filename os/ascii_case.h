// Case changes of the ASCII letters a–z and A–Z only: the code page 437
// letters above 127 keep their bytes, as keys and stored texts expect.
#pragma once

#include <cstdint>

namespace os {

constexpr char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The same for a byte of a key code or a stored text.
constexpr std::uint8_t AsciiUpperByte(std::uint8_t c) {
  return c >= 'a' && c <= 'z' ? static_cast<std::uint8_t>(c - 'a' + 'A') : c;
}

}  // namespace os
