// A file layer wrapper that makes chosen operations fail, for tests of the
// engine's failure paths. Reads, writes and syncs (of files and directories)
// are counted from 1 in the order they happen; an armed fault makes the
// operation with the chosen number fail without touching the file (a read
// gives code 100, a write or sync code 101). Creating a chosen name can be
// refused with code 5, and so can a rename onto a chosen name.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "os/forwarding_file_system.h"

namespace os {

enum class IoKind { kRead, kWrite, kSync, kRename, kAny };

class FaultyFileSystem : public ForwardingFileSystem {
 public:
  explicit FaultyFileSystem(FileSystem& inner);

  // Makes operation number `n` of `kind` (counted from now) fail. When
  // `sticky` is set, every later operation of that kind fails too.
  void FailNth(IoKind kind, int n, bool sticky = false);
  void ClearFaults();
  // Operations of `kind` since the last FailNth or ClearFaults.
  int Count(IoKind kind) const;
  // True once an armed fault has been delivered.
  bool FaultHit() const;
  void RefuseCreate(const std::string& name);
  void RefuseRenameTo(const std::string& name);

  OpenResult Open(const std::string& name) override;
  OpenResult OpenForReading(const std::string& name) override;
  OpenResult Create(const std::string& name) override;
  OpenResult CreateNew(const std::string& name, const std::string& like) override;
  std::int16_t Rename(const std::string& from, const std::string& to) override;
  std::int16_t SyncDirectoryOf(const std::string& name) override;
  ReplacementResult CreateReplacement(const std::string& name) override;

  // Shared with the files this layer opened, which may outlive it.
  struct State {
    IoKind kind = IoKind::kAny;
    int fail_at = 0;  // 0: no fault armed
    bool sticky = false;
    bool hit = false;
    int reads = 0;
    int writes = 0;
    int syncs = 0;
    int renames = 0;
    std::set<std::string> refused_creates;
    std::set<std::string> refused_renames;
    // Counts one operation and says whether it must fail.
    bool ShouldFail(IoKind operation);
  };

 private:
  OpenResult Wrap(OpenResult opened);

  std::shared_ptr<State> state_;
};

}  // namespace os
