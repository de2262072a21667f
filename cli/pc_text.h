// The record's texts (PC character set, code page 437) as UTF-8 for the
// export, and back for the import.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cli {

// Each byte as the UTF-8 of its glyph; byte 0 (which no program path
// stores, and the import refuses) becomes U+0000.
std::string PcToUtf8(std::string_view pc_text);
void AppendPcAsUtf8(std::string_view pc_text, std::string& out);

// UTF-8 text in the PC character set: each character becomes the byte whose
// glyph it is. Nothing, with `error` set, when the text is not valid UTF-8,
// holds U+0000 or a character the set has no glyph for (control characters
// such as a line break included).
std::optional<std::string> Utf8ToPc(std::string_view utf8, std::string& error);

}  // namespace cli

namespace cli {

// `text` fit for a message on a terminal: control characters (C0, DEL, C1)
// and bytes that are not UTF-8 shown as \xHH.
std::string Shown(std::string_view text);

}  // namespace cli
