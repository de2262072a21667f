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
// included, is kept as it stands. Only regular files are read.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tools {

inline constexpr int kPadLineCount = 20;
inline constexpr int kPadLineWidth = 60;

using PadLines = std::array<std::string, kPadLineCount>;

// A pad file that could not be read, written or printed: the program's
// runtime-error path takes it from here.
struct PadFileError {
  enum class Operation { kRead, kWrite, kPrint };
  Operation operation = Operation::kRead;
  std::string path;
  int error_number = 0;  // errno
  // "Cannot write NOTES.PAD: No space left on device".
  std::string Describe() const;
};

// The lines of a pad file's text, as reading a file gives them.
PadLines ParsePadText(std::string_view text);
// The text of a pad file holding `lines`.
std::string FormatPadText(const PadLines& lines);

// Reads the pad file at `path` into `lines`; on an error `lines` is left
// as it was.
std::optional<PadFileError> ReadPadFile(const std::string& path, PadLines& lines);

// Replaces the file at `path` (a symbolic link's target) with `lines`, or
// creates it. The text goes to a new file in the same directory, which is
// synced, renamed over the old one, and the directory synced: a crash or a
// full disk leaves either the old file or the new one, never a mix, and on
// an error nothing of the old file has changed and no new file is left.
// A replaced file keeps its permissions; a new one gets 0666 less the umask.
std::optional<PadFileError> WritePadFile(const std::string& path, const PadLines& lines);

}  // namespace tools
