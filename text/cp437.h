// The PC character set (code page 437): every byte the program stores or
// draws, and how it is shown on a Unicode or a plain ASCII terminal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace text {

// The Unicode code point that shows byte `b` (the IBM graphic glyphs for
// 0x01–0x1F and 0x7F; 0x00 shows as a blank).
char32_t Cp437ToUnicode(std::uint8_t b);

// A 7-bit stand-in for byte `b` on terminals without Unicode: line drawing
// becomes + - |, shades become #, other non-ASCII glyphs '?'.
char Cp437ToAscii(std::uint8_t b);

// The byte whose glyph is `c`, if any (for Unicode text such as file names,
// and for letters typed beyond ASCII, which become typed-letter keys of
// that byte: keys.h).
std::optional<std::uint8_t> UnicodeToCp437(char32_t c);

// A code page 437 string converted to UTF-8 (for logs and tests).
std::string Cp437ToUtf8(const std::string& text);

// Decodes the UTF-8 sequence that starts at `pos` of `text` and moves `pos`
// past it; nullopt, `pos` unmoved, when no valid sequence starts there
// (overlong forms and values past U+10FFFF included).
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos);

// Shown in place of a character that code page 437 lacks: a small square.
inline constexpr char kMissingGlyph = static_cast<char>(0xFE);

// A name from the file system as it is shown: UTF-8 decoded into code page
// 437, kMissingGlyph for each character the code page lacks; a name that is
// not valid UTF-8 is shown byte for byte. Only for showing: the name's own
// bytes are what opens the file.
std::string ShownFileName(std::string_view name);

}  // namespace text
