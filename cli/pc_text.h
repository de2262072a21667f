// The record's texts (PC character set, code page 437) as UTF-8 for the
// export, and back for the import.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cli {

// Each byte as the UTF-8 of its glyph; byte 0 becomes U+0000 so that it
// reads back as itself.
std::string PcToUtf8(std::string_view pc_text);

// UTF-8 text in the PC character set: each character becomes the byte whose
// glyph it is (U+0000 byte 0). Nothing, with `error` set, when the text is
// not valid UTF-8 or holds a character the set has no glyph for (control
// characters such as a line break included).
std::optional<std::string> Utf8ToPc(std::string_view utf8, std::string& error);

}  // namespace cli
