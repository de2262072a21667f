/*
 * Checks the code page 437 conversions to Unicode, to plain ASCII and to UTF-8, and the way back
 * from Unicode. Tables pin chosen bytes, and loops over byte ranges check rules that must hold for
 * each byte in them.
 */
#include "text/cp437.h"

#include <gtest/gtest.h>

namespace text {
namespace {

TEST(Cp437, GlyphsOfTheGraphicAndBoxBytes) {
  const std::pair<std::uint8_t, char32_t> glyphs[] = {
      {0x00, U' '},      {0x01, U'\u263A'}, {0x02, U'\u263B'}, {0x10, U'\u25BA'}, {0x1F, U'\u25BC'},
      {0x41, U'A'},      {0x7F, U'\u2302'}, {0x82, U'\u00E9'}, {0xB0, U'\u2591'}, {0xB3, U'\u2502'},
      {0xBA, U'\u2551'}, {0xC4, U'\u2500'}, {0xC9, U'\u2554'}, {0xCD, U'\u2550'}, {0xDB, U'\u2588'},
      {0xE1, U'\u00DF'}, {0xFE, U'\u25A0'}, {0xFF, U'\u00A0'},
  };
  for (const auto& [byte, glyph] : glyphs) {
    // The cast makes a failure show the byte's number; a uint8_t would be streamed as a character.
    EXPECT_EQ(Cp437ToUnicode(byte), glyph) << static_cast<int>(byte);
  }
}

TEST(Cp437, AsciiStandIns) {
  const std::pair<std::uint8_t, char> stand_ins[] = {
      {'A', 'A'},  {' ', ' '},  {0x00, ' '}, {0xB3, '|'}, {0xBA, '|'}, {0xC4, '-'}, {0xCD, '-'},
      {0xC9, '+'}, {0xDA, '+'}, {0xDB, '#'}, {0xB0, '#'}, {0x01, '?'}, {0x7F, '?'}, {0x82, '?'},
      {0x10, '>'}, {0x11, '<'}, {0x18, '^'}, {0x19, 'v'}, {0xFF, ' '},
  };
  for (const auto& [byte, ascii] : stand_ins) {
    EXPECT_EQ(Cp437ToAscii(byte), ascii) << static_cast<int>(byte);
  }
  for (int b = 0; b < 256; ++b) {
    const char c = Cp437ToAscii(static_cast<std::uint8_t>(b));
    EXPECT_TRUE(c >= 0x20 && c < 0x7F) << b;
  }
}

TEST(Cp437, EveryGlyphAboveAsciiMapsBackToItsByte) {
  // Starts at 0x80 because glyphs below it are not unique: 0x00 and 0x20 both show as a blank.
  for (int b = 0x80; b < 0x100; ++b) {
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(static_cast<std::uint8_t>(b))), b) << b;
  }
  EXPECT_EQ(UnicodeToCp437(U'\u20AC'), std::nullopt);  // no euro sign in the set
  EXPECT_EQ(UnicodeToCp437(U'\x07'), std::nullopt);
}

// The blank after \x01 also ends the escape; without it the c of "caf" would be read as a hex
// digit.
TEST(Cp437, Utf8OfAText) { EXPECT_EQ(Cp437ToUtf8("\xC9\xCD\xBB \x01 caf\x82"), "╔═╗ ☺ café"); }

}  // namespace
}  // namespace text
