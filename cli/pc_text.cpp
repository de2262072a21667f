/*
 * Converts between the PC character set and UTF-8, and makes arbitrary bytes printable for
 * messages. Both readers of UTF-8, the import conversion and Shown, share one strict decoder but
 * treat its failures differently: the import gives up with an error, while Shown escapes a byte
 * and goes on. Plain printable ASCII is the same in both sets and is copied without a lookup.
 */
#include "cli/pc_text.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "text/cp437.h"

namespace cli {
namespace {

// Covers one to three bytes, enough for the PC set's glyphs, which all lie below U+10000. For
// instance é, U+00E9, becomes C3 A9.
void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// The next character of `text` from `at`, which moves past it; nothing for
// a malformed, overlong or surrogate sequence.
std::optional<char32_t> NextCharacter(std::string_view text, std::size_t& at) {
  // Needs `at` inside the text. After a failure `at` may stand anywhere past the lead byte, so a
  // caller that goes on must set it itself.
  const auto lead = static_cast<std::uint8_t>(text[at++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t c = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, c = lead & 0x07;
  } else {
    return std::nullopt;
  }
  for (int i = 0; i < extra; ++i) {
    if (at >= text.size()) return std::nullopt;
    const auto next = static_cast<std::uint8_t>(text[at++]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3F);
  }
  static constexpr std::array<char32_t, 4> kLowest = {0, 0x80, 0x800, 0x10000};
  // Indexed by the number of following bytes: C0 80 decodes to 0, below the 0x80 that a two-byte
  // form must reach, and is refused as overlong.
  if (c < kLowest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  return c;
}

std::optional<std::uint8_t> PcByteOf(char32_t c) {
  if (const auto byte = text::UnicodeToCp437(c)) return byte;
  // The glyphs of the control bytes, which UnicodeToCp437 leaves out.
  for (int b = 1; b < 0x80; b = b == 0x1F ? 0x7F : b + 1) {
    if (text::Cp437ToUnicode(static_cast<std::uint8_t>(b)) == c)
      return static_cast<std::uint8_t>(b);
  }
  return std::nullopt;
}

}  // namespace

void AppendPcAsUtf8(std::string_view pc_text, std::string& out) {
  for (const char byte : pc_text) {
    const auto b = static_cast<std::uint8_t>(byte);
    if (b >= 0x20 && b < 0x7F) {
      out.push_back(byte);
    } else {
      // Byte 0 is given directly as U+0000 rather than through the table.
      AppendUtf8(b == 0 ? char32_t{0} : text::Cp437ToUnicode(b), out);
    }
  }
}

std::string PcToUtf8(std::string_view pc_text) {
  std::string out;
  AppendPcAsUtf8(pc_text, out);
  return out;
}

std::string Shown(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    const std::optional<char32_t> c = NextCharacter(text, at);
    const bool control = !c || *c < 0x20 || (*c >= 0x7F && *c <= 0x9F);
    if (!control) {
      out.append(text.substr(start, at - start));
      continue;
    }
    // Decoding resumes at the next byte, so a valid character right after a broken sequence is
    // kept. The cut-off pair E2 82 comes out as \xE2\x82.
    if (!c) at = start + 1;  // a malformed sequence: its first byte alone
    for (std::size_t i = start; i < at; ++i) {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02X",
                    static_cast<unsigned>(static_cast<std::uint8_t>(text[i])));
      out += code;
    }
  }
  return out;
}

std::optional<std::string> Utf8ToPc(std::string_view utf8, std::string& error) {
  std::string out;
  // Each character takes at least one byte in UTF-8 and exactly one here, so the result never
  // outgrows this.
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    if (const auto ascii = static_cast<std::uint8_t>(utf8[at]); ascii >= 0x20 && ascii < 0x7F) {
      out.push_back(utf8[at++]);
      continue;
    }
    const std::optional<char32_t> c = NextCharacter(utf8, at);
    if (!c) {
      // The errors are phrases without a subject, for the caller to put the name of the text in
      // front.
      error = "is not valid UTF-8";
      return std::nullopt;
    }
    if (*c == 0) {
      error = "holds a NUL character, which a text of the record cannot hold";
      return std::nullopt;
    }
    const std::optional<std::uint8_t> byte = PcByteOf(*c);
    if (!byte) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*c));
      error = std::string("holds ") + code + ", which is not in the PC character set";
      return std::nullopt;
    }
    out.push_back(static_cast<char>(*byte));
  }
  return out;
}

}  // namespace cli
