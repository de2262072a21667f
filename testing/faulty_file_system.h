// The one crash-and-fault layer of the tests: a file layer wrapper that makes
// chosen operations fail, refuses chosen names, or stops the program at a
// chosen step.
//
// Faults: reads, writes and syncs (of files and directories) and renames are
// counted from 1 in the order they happen; an armed fault makes the operation
// with the chosen number fail without touching the file (a read gives code
// 100, a write or sync code 101, a rename code 5). Opening a chosen name (for
// reading as for writing, as the system refuses a file without read
// permission), creating one, or renaming onto one can be refused with code 5.
//
// Stops: the program is stopped (Stopped is thrown) just before a chosen
// call, as a kill or a power cut would stop it there; the test then looks at
// what the disk holds. After the stop the layer either passes calls through
// (what runs on, destructors and handlers, is the test's own) or fails every
// one without effect, as a disk without power does.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "os/forwarding_file_system.h"

namespace os {

enum class IoKind { kRead, kWrite, kSync, kRename, kAny };

// The calls a stop counts: those that change the disk (creating, creating a
// replacement, renaming, removing, making or removing a directory, syncing a
// directory, and a file's writes and syncs), or every one of those and the
// opens and reads too.
enum class StopCount { kChanges, kEveryCall };
enum class AfterStop { kPassThrough, kFailEverything };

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
  // Names are matched ignoring case, as the file names are.
  void RefuseOpen(const std::string& name);
  void RefuseCreate(const std::string& name);
  void RefuseRenameTo(const std::string& name);

  struct Stopped {};
  // Throws Stopped just before call number `n` (from 1, counted from now) of
  // those that `counted` names; `after` says what the later calls do. 0
  // disarms the stop, and so does a new StopBefore.
  void StopBefore(int n, StopCount counted = StopCount::kChanges,
                  AfterStop after = AfterStop::kPassThrough);
  // True once the stop has come.
  bool HasStopped() const;

  OpenResult Open(const std::string& name) override;
  OpenResult OpenForReading(const std::string& name) override;
  OpenResult Create(const std::string& name) override;
  OpenResult CreateNew(const std::string& name, const std::string& like) override;
  std::int16_t Rename(const std::string& from, const std::string& to) override;
  std::int16_t Remove(const std::string& name) override;
  std::int16_t MakeDirectory(const std::string& name) override;
  std::int16_t RemoveDirectory(const std::string& name) override;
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
    std::set<std::string> refused_opens;
    std::set<std::string> refused_creates;
    std::set<std::string> refused_renames;
    int stop_at = 0;  // 0: no stop armed
    StopCount stop_counted = StopCount::kChanges;
    AfterStop after_stop = AfterStop::kPassThrough;
    int stop_steps = 0;
    bool stopped = false;
    // Counts one operation and says whether it must fail.
    bool ShouldFail(IoKind operation);
    // Counts one call for the stop (`changes`: one that changes the disk),
    // throwing Stopped at the chosen one; true when the call comes after the
    // stop and must fail without effect.
    bool PastStop(bool changes);
  };

 private:
  OpenResult Wrap(OpenResult opened);

  std::shared_ptr<State> state_;
};

}  // namespace os
