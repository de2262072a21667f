// Support for tests of bounded reading: a huge file that costs no disk (its
// bytes after the given start are a hole of zero bytes), and a file layer
// that counts the bytes read through it.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "os/forwarding_file_system.h"

namespace os::testing {

// Writes `start` to `path`, then makes the file `size` bytes long.
inline bool MakeHugeFile(const std::string& path, const std::string& start,
                         std::int64_t size = std::int64_t{4} << 30) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool made = ::write(fd, start.data(), start.size()) == static_cast<ssize_t>(start.size()) &&
                    ::ftruncate(fd, static_cast<off_t>(size)) == 0;
  return ::close(fd) == 0 && made;
}

class ReadCountingFileSystem : public ForwardingFileSystem {
 public:
  using ForwardingFileSystem::ForwardingFileSystem;

  // Bytes read so far from files opened for reading.
  std::int64_t bytes_read() const { return *bytes_read_; }

  OpenResult OpenForReading(const std::string& name) override {
    OpenResult opened = ForwardingFileSystem::OpenForReading(name);
    if (opened.file)
      opened.file = std::make_unique<CountingFile>(std::move(opened.file), bytes_read_);
    return opened;
  }

 private:
  class CountingFile : public File {
   public:
    CountingFile(std::unique_ptr<File> inner, std::shared_ptr<std::int64_t> count)
        : inner_(std::move(inner)), count_(std::move(count)) {}
    IoResult Read(std::int64_t offset, std::span<std::uint8_t> buffer) override {
      const IoResult read = inner_->Read(offset, buffer);
      *count_ += static_cast<std::int64_t>(read.bytes);
      return read;
    }
    IoResult Write(std::int64_t offset, std::span<const std::uint8_t> data) override {
      return inner_->Write(offset, data);
    }
    std::int64_t Size() override { return inner_->Size(); }
    std::int16_t Truncate(std::int64_t length) override { return inner_->Truncate(length); }
    std::int16_t Sync() override { return inner_->Sync(); }
    std::int16_t Close() override { return inner_->Close(); }

   private:
    std::unique_ptr<File> inner_;
    std::shared_ptr<std::int64_t> count_;
  };

  std::shared_ptr<std::int64_t> bytes_read_ = std::make_shared<std::int64_t>(0);
};

}  // namespace os::testing
