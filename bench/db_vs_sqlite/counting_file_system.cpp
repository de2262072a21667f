/*
 * Wraps another file system and counts writes and syncs while passing each call on. Open and
 * Create route their result through Wrap, which puts a CountingFile around the opened file. All
 * these files and the file system add to one shared IoCounts.
 */
#include "bench/db_vs_sqlite/counting_file_system.h"

namespace bench {
namespace {

class CountingFile : public os::File {
 public:
  CountingFile(std::unique_ptr<os::File> inner, std::shared_ptr<IoCounts> counts)
      : inner_(std::move(inner)), counts_(std::move(counts)) {}

  os::IoResult Read(std::int64_t offset, std::span<std::uint8_t> buffer) override {
    return inner_->Read(offset, buffer);
  }
  os::IoResult Write(std::int64_t offset, std::span<const std::uint8_t> data) override {
    // Counted before the call, so a write that fails is included.
    ++counts_->writes;
    return inner_->Write(offset, data);
  }
  std::int64_t Size() override { return inner_->Size(); }
  std::int16_t Truncate(std::int64_t length) override { return inner_->Truncate(length); }
  std::int16_t Sync() override {
    ++counts_->syncs;
    return inner_->Sync();
  }
  std::int16_t Close() override { return inner_->Close(); }

 private:
  std::unique_ptr<os::File> inner_;
  // Shared ownership keeps the counters valid even for a file that outlives its file system.
  std::shared_ptr<IoCounts> counts_;
};

}  // namespace

CountingFileSystem::CountingFileSystem(os::FileSystem& inner) : ForwardingFileSystem(inner) {}

os::OpenResult CountingFileSystem::Wrap(os::OpenResult opened) {
  // A failed open has no file and is returned unchanged.
  if (opened.file) opened.file = std::make_unique<CountingFile>(std::move(opened.file), counts_);
  return opened;
}

os::OpenResult CountingFileSystem::Open(const std::string& name) {
  return Wrap(inner().Open(name));
}

os::OpenResult CountingFileSystem::Create(const std::string& name) {
  return Wrap(inner().Create(name));
}

std::int16_t CountingFileSystem::SyncDirectoryOf(const std::string& name) {
  // Directory syncs go into the same total as file syncs.
  ++counts_->syncs;
  return inner().SyncDirectoryOf(name);
}

}  // namespace bench
