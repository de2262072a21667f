// The PC character set (code page 437): every byte the program stores or
// draws, and how it is shown on a Unicode or a plain ASCII terminal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ui {

// The Unicode code point that shows byte `b` (the IBM graphic glyphs for
// 0x01–0x1F and 0x7F; 0x00 shows as a blank).
char32_t Cp437ToUnicode(std::uint8_t b);

// A 7-bit stand-in for byte `b` on terminals without Unicode: line drawing
// becomes + - |, shades become #, other non-ASCII glyphs '?'.
char Cp437ToAscii(std::uint8_t b);

// The byte whose glyph is `c`, if any (for Unicode text such as file names).
// Typed keys never go through it: the bytes 128–255 are also the extended
// key codes, so the keyboard drops non-ASCII characters (key_decoder.h).
std::optional<std::uint8_t> UnicodeToCp437(char32_t c);

// A code page 437 string converted to UTF-8 (for logs and tests).
std::string Cp437ToUtf8(const std::string& text);

}  // namespace ui
