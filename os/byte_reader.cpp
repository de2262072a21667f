/*
 * Refills the buffer from the file when the inline Get and Peek have used it up.
 */
#include "os/byte_reader.h"

namespace os {

ByteReader::ByteReader(File& file, std::size_t buffer_size) : file_(file), buffer_(buffer_size) {}

bool ByteReader::Fill() {
  if (ended_) return false;
  const IoResult read = file_.Read(offset_, buffer_);
  offset_ += static_cast<std::int64_t>(read.bytes);
  at_ = 0;
  filled_ = read.bytes;
  if (read.code != 0) code_ = read.code;
  // A short read does not end the file: only an empty read or an error does, and bytes that came
  // before an error are still handed out.
  ended_ = read.code != 0 || read.bytes == 0;
  return filled_ > 0;
}

}  // namespace os
