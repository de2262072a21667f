// A file layer decorator that counts the writes and syncs that reach the
// layer below, so that a benchmark can report them per operation.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "os/forwarding_file_system.h"

namespace bench {

struct IoCounts {
  std::int64_t writes = 0;
  std::int64_t syncs = 0;  // file syncs and directory syncs
};

class CountingFileSystem : public os::ForwardingFileSystem {
 public:
  explicit CountingFileSystem(os::FileSystem& inner);

  IoCounts counts() const { return *counts_; }

  os::OpenResult Open(const std::string& name) override;
  os::OpenResult Create(const std::string& name) override;
  std::int16_t SyncDirectoryOf(const std::string& name) override;

 private:
  os::OpenResult Wrap(os::OpenResult opened);

  // Shared with the files opened through this layer.
  std::shared_ptr<IoCounts> counts_ = std::make_shared<IoCounts>();
};

}  // namespace bench
