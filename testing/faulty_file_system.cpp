/*
 * Puts a layer of switchable failures in front of another file system. A call that can be
 * disturbed first asks PastStop whether the program stops here, then, where it has a kind or a
 * name to check, ShouldFail or the refused names, and reaches the inner layer when none objects.
 * Wrap gives opened files the same treatment through FaultyFile. The files and the file system
 * share one State, so reads on different files move the same counter.
 */
#include "testing/faulty_file_system.h"

#include <strings.h>

#include "os/io_codes.h"

namespace os {
namespace {

class FaultyFile : public File {
 public:
  FaultyFile(std::unique_ptr<File> inner, std::shared_ptr<FaultyFileSystem::State> state)
      : inner_(std::move(inner)), state_(std::move(state)) {}

  IoResult Read(std::int64_t offset, std::span<std::uint8_t> buffer) override {
    // PastStop comes first and cuts the test short, so a call failed by the stop adds nothing to
    // the read count.
    if (state_->PastStop(false) || state_->ShouldFail(IoKind::kRead)) return {kDiskReadError, 0};
    return inner_->Read(offset, buffer);
  }
  IoResult Write(std::int64_t offset, std::span<const std::uint8_t> data) override {
    if (state_->PastStop(true) || state_->ShouldFail(IoKind::kWrite)) return {kDiskWriteError, 0};
    return inner_->Write(offset, data);
  }
  std::int64_t Size() override { return inner_->Size(); }
  std::int16_t Truncate(std::int64_t length) override {
    // A truncation counts as a write and shares the numbering of Write.
    if (state_->PastStop(true) || state_->ShouldFail(IoKind::kWrite)) return kDiskWriteError;
    return inner_->Truncate(length);
  }
  std::int16_t Sync() override {
    if (state_->PastStop(true) || state_->ShouldFail(IoKind::kSync)) return kDiskWriteError;
    return inner_->Sync();
  }
  std::int16_t Close() override { return inner_->Close(); }

 private:
  std::unique_ptr<File> inner_;
  std::shared_ptr<FaultyFileSystem::State> state_;
};

// True when `names` holds `name`, ignoring case as the file names do.
bool Names(const std::set<std::string>& names, const std::string& name) {
  for (const std::string& listed : names) {
    if (strcasecmp(listed.c_str(), name.c_str()) == 0) return true;
  }
  return false;
}

}  // namespace

bool FaultyFileSystem::State::ShouldFail(IoKind operation) {
  int& counter = operation == IoKind::kRead    ? reads
                 : operation == IoKind::kWrite ? writes
                 : operation == IoKind::kSync  ? syncs
                                               : renames;
  // Counted even with no fault armed, so that Count works on an undisturbed run.
  ++counter;
  if (fail_at == 0 || (kind != IoKind::kAny && kind != operation)) return false;
  // With kAny the number runs over all kinds: after two reads and one write, a sync is number 4.
  // Otherwise the kind's own counter decides.
  const int number = kind == IoKind::kAny ? reads + writes + syncs + renames : counter;
  if (number == fail_at || (sticky && number > fail_at)) {
    hit = true;
    return true;
  }
  return false;
}

bool FaultyFileSystem::State::PastStop(bool changes) {
  if (stop_at == 0) return false;
  // Once stopped, nothing more is counted or thrown; calls pass or fail as after_stop says.
  if (stopped) return after_stop == AfterStop::kFailEverything;
  if (!changes && stop_counted == StopCount::kChanges) return false;
  // With stop_at 3, two counted calls pass and the third throws before it reaches the inner layer.
  // The stopped flag is set before the throw, so calls made while the stack unwinds already follow
  // after_stop.
  if (++stop_steps == stop_at) {
    stopped = true;
    throw Stopped{};
  }
  return false;
}

FaultyFileSystem::FaultyFileSystem(FileSystem& inner)
    : ForwardingFileSystem(inner), state_(std::make_shared<State>()) {}

void FaultyFileSystem::FailNth(IoKind kind, int n, bool sticky) {
  // Zeroes the counters first, so n counts from here; an armed stop and the refused names stay as
  // they are.
  ClearFaults();
  state_->kind = kind;
  state_->fail_at = n;
  state_->sticky = sticky;
}

void FaultyFileSystem::ClearFaults() {
  state_->fail_at = 0;
  state_->sticky = false;
  state_->hit = false;
  state_->reads = state_->writes = state_->syncs = state_->renames = 0;
}

int FaultyFileSystem::Count(IoKind kind) const {
  switch (kind) {
    case IoKind::kRead:
      return state_->reads;
    case IoKind::kWrite:
      return state_->writes;
    case IoKind::kSync:
      return state_->syncs;
    case IoKind::kRename:
      return state_->renames;
    case IoKind::kAny:
      break;
  }
  return state_->reads + state_->writes + state_->syncs + state_->renames;
}

bool FaultyFileSystem::FaultHit() const { return state_->hit; }

void FaultyFileSystem::RefuseOpen(const std::string& name) { state_->refused_opens.insert(name); }

void FaultyFileSystem::RefuseCreate(const std::string& name) {
  state_->refused_creates.insert(name);
}

void FaultyFileSystem::RefuseRenameTo(const std::string& name) {
  state_->refused_renames.insert(name);
}

void FaultyFileSystem::StopBefore(int n, StopCount counted, AfterStop after) {
  state_->stop_at = n;
  state_->stop_counted = counted;
  state_->after_stop = after;
  state_->stop_steps = 0;
  state_->stopped = false;
}

bool FaultyFileSystem::HasStopped() const { return state_->stopped; }

OpenResult FaultyFileSystem::Wrap(OpenResult opened) {
  if (opened.file) {
    opened.file = std::make_unique<FaultyFile>(std::move(opened.file), state_);
  }
  return opened;
}

OpenResult FaultyFileSystem::Open(const std::string& name) {
  // An open has no kind of its own, so FailNth cannot touch it; a stop counts it only under
  // kEveryCall.
  if (state_->PastStop(false)) return {kDiskReadError, nullptr};
  if (Names(state_->refused_opens, name)) return {kAccessDenied, nullptr};
  return Wrap(inner().Open(name));
}

OpenResult FaultyFileSystem::OpenForReading(const std::string& name) {
  if (state_->PastStop(false)) return {kDiskReadError, nullptr};
  if (Names(state_->refused_opens, name)) return {kAccessDenied, nullptr};
  return Wrap(inner().OpenForReading(name));
}

OpenResult FaultyFileSystem::Create(const std::string& name) {
  if (state_->PastStop(true)) return {kDiskWriteError, nullptr};
  if (Names(state_->refused_creates, name)) return {kAccessDenied, nullptr};
  return Wrap(inner().Create(name));
}

OpenResult FaultyFileSystem::CreateNew(const std::string& name, const std::string& like) {
  if (state_->PastStop(true)) return {kDiskWriteError, nullptr};
  if (Names(state_->refused_creates, name)) return {kAccessDenied, nullptr};
  return Wrap(inner().CreateNew(name, like));
}

std::int16_t FaultyFileSystem::Rename(const std::string& from, const std::string& to) {
  if (state_->PastStop(true)) return kDiskWriteError;
  // The fault check runs before the refused names, so a refused rename still uses up a number. A
  // refusal by name does not set hit.
  if (state_->ShouldFail(IoKind::kRename)) return kAccessDenied;
  if (Names(state_->refused_renames, to)) return kAccessDenied;
  return inner().Rename(from, to);
}

std::int16_t FaultyFileSystem::Remove(const std::string& name) {
  // A removal takes no fault number; in this layer only a stop can make it fail.
  if (state_->PastStop(true)) return kDiskWriteError;
  return inner().Remove(name);
}

std::int16_t FaultyFileSystem::MakeDirectory(const std::string& name) {
  if (state_->PastStop(true)) return kDiskWriteError;
  return inner().MakeDirectory(name);
}

std::int16_t FaultyFileSystem::RemoveDirectory(const std::string& name) {
  if (state_->PastStop(true)) return kDiskWriteError;
  return inner().RemoveDirectory(name);
}

std::int16_t FaultyFileSystem::SyncDirectoryOf(const std::string& name) {
  // Directory syncs share the counter of file syncs: one file sync followed by this call makes
  // two.
  if (state_->PastStop(true) || state_->ShouldFail(IoKind::kSync)) return kDiskWriteError;
  return inner().SyncDirectoryOf(name);
}

ReplacementResult FaultyFileSystem::CreateReplacement(const std::string& name) {
  if (state_->PastStop(true)) return {kDiskWriteError, nullptr, {}, {}};
  ReplacementResult created = inner().CreateReplacement(name);
  // Wrap works on an OpenResult, so code and file are packed into one for the call; the names in
  // created stay as the inner layer gave them.
  created.file = Wrap({created.code, std::move(created.file)}).file;
  return created;
}

}  // namespace os
