// Note pad files (".PAD"): plain text in the PC character set.
//
// Written: exactly 20 lines, each the pad line as typed (no blanks added; an
// empty pad line is an empty text line) followed by carriage return and line
// feed.
//
// Read: lines end at CR LF, a lone LF or a lone CR; a Ctrl-Z (26) ends the
// file. Each of the first 20 lines gives its first 60 bytes (the rest of a
// longer line is skipped); lines missing at the end give empty pad lines;
// lines after the 20th are not read. Every other byte, NUL and bytes 128–255
// included, is kept as it stands. Only regular files are read, and only
// their first kPadReadLimit bytes: what a huge or endless file holds beyond
// them is not looked at, as if the file ended there.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "os/file_system.h"

namespace tools {

inline constexpr int kPadLineCount = 20;
inline constexpr int kPadLineWidth = 60;
// 4 KB for each line: far more than a pad line ever needs.
inline constexpr std::size_t kPadReadLimit = kPadLineCount * 4096;

using PadLines = std::array<std::string, kPadLineCount>;

// A pad file that could not be read, written or printed: the program's
// runtime-error path takes it from here.
struct PadFileError {
  enum class Operation { kRead, kWrite, kPrint };
  Operation operation = Operation::kRead;
  std::string path;
  std::int16_t code = 0;  // the I/O result code (os/io_codes.h)
  // "Cannot write NOTES.PAD: error 101".
  std::string Describe() const;
};

// The lines of a pad file's text, as reading a file gives them.
PadLines ParsePadText(std::string_view text);
// The text of a pad file holding `lines`.
std::string FormatPadText(const PadLines& lines);

// Reads the pad file at `path` into `lines`; on an error `lines` is left
// as it was.
std::optional<PadFileError> ReadPadFile(os::FileSystem& files, const std::string& path,
                                        PadLines& lines);

// Replaces the file at `path` with `lines`, or creates it, through
// os::ReplaceFile: a crash or a full disk leaves either the old file or the
// new one, and on an error the old file is unchanged and no new file is
// left. A file that may not be written (no write permission in its mode) is
// a write error, not replaced.
std::optional<PadFileError> WritePadFile(os::FileSystem& files, const std::string& path,
                                         const PadLines& lines);

}  // namespace tools
