/*
 * Turns note pad files into twenty bounded lines and back. Reading feeds the file in chunks to one
 * stateful parser, which ParsePadText uses too, so the same bytes give the same lines however they
 * are split. Writing formats the whole text first and hands it to os::ReplaceFile in one call.
 */
#include "tools/pad_file.h"

#include <span>
#include <vector>

#include "os/replace_file.h"

namespace tools {
namespace {

constexpr char kEndOfFile = 26;  // Ctrl-Z
constexpr std::size_t kReadChunk = 4096;

// Collects pad lines from a text fed to it in pieces.
class PadTextParser {
 public:
  // Takes the next piece; false once no more text is wanted.
  bool Feed(std::string_view piece) {
    for (const char c : piece) {
      if (done_) return false;
      // The counter runs across pieces: 81,920 bytes are taken, and the next one ends the text as
      // a Ctrl-Z would.
      if (fed_++ == kPadReadLimit) {
        Finish();
        return false;
      }
      // The CR has already ended the line, so the LF of a CR LF pair is dropped. The flag outlives
      // the piece because a chunk may end between the two.
      if (after_cr_ && c == '\n') {
        after_cr_ = false;
        continue;
      }
      after_cr_ = false;
      if (c == kEndOfFile) {
        Finish();
        return false;
      }
      if (c == '\r' || c == '\n') {
        after_cr_ = c == '\r';
        EndLine();
      } else {
        line_open_ = true;
        std::string& line = lines_[static_cast<std::size_t>(count_)];
        if (line.size() < static_cast<std::size_t>(kPadLineWidth)) line.push_back(c);
      }
    }
    return !done_;
  }
  // The file ended: a last line without a line end still counts.
  void Finish() {
    // Nothing is open after a line end, so "a" with CR LF gives one line, not two, and a second
    // Finish, as after a Ctrl-Z, adds none.
    if (line_open_) EndLine();
    done_ = true;
  }
  PadLines Take() { return std::move(lines_); }

 private:
  void EndLine() {
    line_open_ = false;
    // Stopping at twenty keeps count_ a valid index into lines_, as Feed tests done_ before it
    // stores a byte.
    if (++count_ == kPadLineCount) done_ = true;
  }

  PadLines lines_;
  int count_ = 0;
  bool line_open_ = false;
  bool after_cr_ = false;
  bool done_ = false;
  std::size_t fed_ = 0;
};

PadFileError Failure(PadFileError::Operation operation, const std::string& path,
                     std::int16_t code) {
  return PadFileError{operation, path, code};
}

}  // namespace

std::string PadFileError::Describe() const {
  const char* verb = operation == Operation::kRead    ? "read"
                     : operation == Operation::kWrite ? "write"
                                                      : "print";
  return std::string("Cannot ") + verb + " " + path + ": error " + std::to_string(code);
}

PadLines ParsePadText(std::string_view text) {
  PadTextParser parser;
  parser.Feed(text);
  parser.Finish();
  return parser.Take();
}

std::string FormatPadText(const PadLines& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

std::optional<PadFileError> ReadPadFile(os::FileSystem& files, const std::string& path,
                                        PadLines& lines) {
  constexpr auto kRead = PadFileError::Operation::kRead;
  os::OpenResult opened = files.OpenForReading(path);
  if (!opened.file) return Failure(kRead, path, opened.code);
  PadTextParser parser;
  std::vector<std::uint8_t> buffer(kReadChunk);
  // Ends on an empty read or when the parser wants no more; a short read just moves the offset by
  // the bytes it gave.
  for (std::int64_t offset = 0;;) {
    const os::IoResult read = opened.file->Read(offset, buffer);
    if (read.code != 0) return Failure(kRead, path, read.code);
    const std::string_view piece(reinterpret_cast<const char*>(buffer.data()), read.bytes);
    if (read.bytes == 0 || !parser.Feed(piece)) break;
    offset += static_cast<std::int64_t>(read.bytes);
  }
  opened.file->Close();
  parser.Finish();
  // Assigned only after the last read has succeeded, so a failure halfway cannot leave a mixture
  // of two pads.
  lines = parser.Take();
  return std::nullopt;
}

std::optional<PadFileError> WritePadFile(os::FileSystem& files, const std::string& path,
                                         const PadLines& lines) {
  const std::string text = FormatPadText(lines);
  const std::int16_t code = os::ReplaceFile(
      files, path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  if (code != 0) return Failure(PadFileError::Operation::kWrite, path, code);
  return std::nullopt;
}

}  // namespace tools
