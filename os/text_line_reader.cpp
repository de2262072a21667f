/*
 * Splits a file into lines through a buffer refilled on demand. ReadLine takes bytes from
 * NextByte, whose negative results mark end or error, and steps back one byte after a lone CR.
 */
#include "os/text_line_reader.h"

#include <algorithm>
#include <span>
#include <utility>

namespace os {
namespace {

constexpr int kEndOfFile = -1;
constexpr int kReadError = -2;
constexpr char kCtrlZ = 0x1A;

}  // namespace

TextLineReader::TextLineReader(FileSystem& files, const std::string& path, std::int64_t limit)
    : limit_(limit) {
  OpenResult opened = files.OpenForReading(path);
  file_ = std::move(opened.file);
  open_code_ = opened.code;
}

int TextLineReader::NextByte() {
  if (ended_) return kEndOfFile;
  if (pos_ == size_) {
    // With a limit of 100000 and a 65536-byte buffer, a full first read leaves 34464 bytes to ask
    // for.
    const auto wanted = static_cast<std::size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(buffer_.size()), limit_ - offset_));
    const IoResult got = file_->Read(offset_, std::span(buffer_.data(), wanted));
    if (got.code != 0) return kReadError;
    if (got.bytes == 0) {
      ended_ = true;
      return kEndOfFile;
    }
    offset_ += static_cast<std::int64_t>(got.bytes);
    pos_ = 0;
    size_ = got.bytes;
  }
  const char c = static_cast<char>(buffer_[pos_++]);
  if (c == kCtrlZ) {
    ended_ = true;
    return kEndOfFile;
  }
  // The unsigned cast keeps byte 0xFF at 255, distinct from kEndOfFile.
  return static_cast<unsigned char>(c);
}

TextLineReader::Result TextLineReader::ReadLine(std::size_t keep, std::string& line) {
  line.clear();
  if (!file_) return Result::kError;
  int c = NextByte();
  if (c == kReadError) return Result::kError;
  if (c == kEndOfFile) return Result::kEnd;
  for (; c >= 0; c = NextByte()) {
    if (c == '\n') return Result::kLine;
    if (c == '\r') {
      const int next = NextByte();
      if (next == kReadError) return Result::kError;
      // Stepping back is possible even after a refill, since NextByte has just advanced pos_ past
      // this byte.
      if (next >= 0 && next != '\n') PutBack();
      return Result::kLine;
    }
    // Excess bytes are still consumed, so the next call starts on the next line.
    if (line.size() < keep) line += static_cast<char>(c);
  }
  return c == kReadError ? Result::kError : Result::kLine;
}

}  // namespace os
