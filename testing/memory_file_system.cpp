/*
 * Models a disk in memory that can lose power. Names map to shared nodes, and both have a current
 * and a durable side: Sync saves a file's bytes, SyncDirectoryOf saves the names, and
 * SimulatePowerLoss goes back to what was saved. Open files and locks hold their node directly, so
 * a rename or removal of the name leaves them working. A directory exists by being made or by
 * having a file under it.
 */
#include "testing/memory_file_system.h"

#include <strings.h>

#include <algorithm>
#include <optional>

#include "os/io_codes.h"

namespace os {
namespace {

// An empty node_ means the file was closed; calls after that give kInvalidHandle, or -1 for Size.
class MemoryFile : public File {
 public:
  MemoryFile(std::shared_ptr<MemoryFileSystem::Node> node, bool writable)
      : node_(std::move(node)), writable_(writable) {}

  IoResult Read(std::int64_t offset, std::span<std::uint8_t> buffer) override {
    if (!node_ || offset < 0) return {kInvalidHandle, 0};
    const auto size = static_cast<std::int64_t>(node_->data.size());
    // Reading at or past the end is no error but gives 0 bytes. In a 10-byte file a read of 8
    // bytes at offset 6 gives 4.
    if (offset >= size) return {0, 0};
    const auto count = static_cast<std::size_t>(
        std::min<std::int64_t>(size - offset, static_cast<std::int64_t>(buffer.size())));
    std::copy_n(node_->data.begin() + offset, count, buffer.begin());
    return {0, count};
  }

  IoResult Write(std::int64_t offset, std::span<const std::uint8_t> data) override {
    if (!node_ || offset < 0) return {kInvalidHandle, 0};
    if (!writable_) return {kAccessDenied, 0};
    const auto end = static_cast<std::size_t>(offset) + data.size();
    // Writing past the end fills the gap with zeros: 2 bytes written at offset 10 of a 4-byte file
    // make it 12 long, with bytes 4 to 9 zero.
    if (node_->data.size() < end) node_->data.resize(end, 0);
    std::copy(data.begin(), data.end(), node_->data.begin() + offset);
    return {0, data.size()};
  }

  std::int64_t Size() override {
    return node_ ? static_cast<std::int64_t>(node_->data.size()) : -1;
  }

  std::int16_t Truncate(std::int64_t length) override {
    if (!node_ || length < 0) return kInvalidHandle;
    if (!writable_) return kAccessDenied;
    node_->data.resize(static_cast<std::size_t>(length), 0);
    return 0;
  }

  std::int16_t Sync() override {
    if (!node_) return kInvalidHandle;
    // Takes a snapshot of the whole contents; later writes change data alone until the next Sync.
    node_->durable = node_->data;
    return 0;
  }

  std::int16_t Close() override {
    if (!node_) return kInvalidHandle;
    node_.reset();
    return 0;
  }

 private:
  std::shared_ptr<MemoryFileSystem::Node> node_;
  bool writable_;
};

// Holds a node's lock: the lock goes with the file through renames, as a
// lock on an open file does.
class MemoryFileLock : public FileLock {
 public:
  // Sets the flag without looking at it, so Lock checks it first. The shared pointer keeps the
  // node there for the destructor even when the file is removed meanwhile.
  explicit MemoryFileLock(std::shared_ptr<MemoryFileSystem::Node> node) : node_(std::move(node)) {
    node_->locked = true;
  }
  ~MemoryFileLock() override { node_->locked = false; }
  MemoryFileLock(const MemoryFileLock&) = delete;
  MemoryFileLock& operator=(const MemoryFileLock&) = delete;

 private:
  std::shared_ptr<MemoryFileSystem::Node> node_;
};

std::string DirectoryOf(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? "." : name.substr(0, slash);
}

std::string LastComponent(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

// `name` with a leading "./" dropped, as the directory "." names no prefix.
std::string WithoutDotSlash(std::string name) {
  while (name.rfind("./", 0) == 0) name.erase(0, 2);
  return name;
}

}  // namespace

MemoryFileSystem::Directory::const_iterator MemoryFileSystem::Find(const std::string& name) const {
  // The exact spelling wins, since CreateNew can leave two names that differ only in case; a
  // case-blind search alone could return the other one.
  auto exact = entries_.find(name);
  if (exact != entries_.end()) return exact;
  return std::find_if(entries_.begin(), entries_.end(), [&](const auto& entry) {
    return strcasecmp(entry.first.c_str(), name.c_str()) == 0;
  });
}

MemoryFileSystem::Directories::const_iterator MemoryFileSystem::FindDirectory(
    const std::string& name) const {
  const std::string wanted = WithoutDotSlash(name);
  return std::find_if(directories_.begin(), directories_.end(), [&](const std::string& made) {
    return strcasecmp(made.c_str(), wanted.c_str()) == 0;
  });
}

OpenResult MemoryFileSystem::Open(const std::string& name) {
  auto found = Find(name);
  if (found == entries_.end()) return {kFileNotFound, nullptr};
  if (found->second->read_only) return {kAccessDenied, nullptr};
  return {0, std::make_unique<MemoryFile>(found->second, true)};
}

OpenResult MemoryFileSystem::OpenForReading(const std::string& name) {
  auto found = Find(name);
  if (found == entries_.end()) return {kFileNotFound, nullptr};
  return {0, std::make_unique<MemoryFile>(found->second, false)};
}

OpenResult MemoryFileSystem::Create(const std::string& name) {
  auto found = Find(name);
  if (found != entries_.end()) {
    if (found->second->read_only) return {kAccessDenied, nullptr};
    // The file is emptied within its node, so its spelling stays and durable keeps the bytes last
    // synced: a power loss before the next Sync can bring them back.
    found->second->data.clear();
    return {0, std::make_unique<MemoryFile>(found->second, true)};
  }
  auto node = std::make_shared<Node>();
  entries_[name] = node;
  return {0, std::make_unique<MemoryFile>(node, true)};
}

OpenResult MemoryFileSystem::CreateNew(const std::string& name, const std::string&) {
  // Looks for the exact name, so "DATA" can be created beside "data".
  if (entries_.count(name) != 0) return {kAccessDenied, nullptr};
  auto node = std::make_shared<Node>();
  entries_[name] = node;
  return {0, std::make_unique<MemoryFile>(node, true)};
}

LockResult MemoryFileSystem::Lock(const std::string& name) {
  auto found = Find(name);
  if (found == entries_.end()) return {kFileNotFound, nullptr};
  if (found->second->locked) return {kLockHeld, nullptr};
  return {0, std::make_unique<MemoryFileLock>(found->second)};
}

std::int16_t MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
  auto found = Find(from);
  if (found == entries_.end()) return RenameDirectory(from, to);
  auto node = found->second;
  // The old name goes before the target is looked up. Otherwise renaming "a.db" to "A.DB" would
  // find the old entry as its target and keep the old spelling.
  entries_.erase(found);
  auto target = Find(to);
  const std::string target_name = target == entries_.end() ? to : target->first;
  entries_[target_name] = node;
  return 0;
}

std::int16_t MemoryFileSystem::RenameDirectory(const std::string& from, const std::string& to) {
  const StatResult source = Stat(from);
  if (source.code != 0) return kFileNotFound;
  const StatResult target = Stat(to);
  // As rename(2): a directory goes only over an empty directory.
  if (target.code == 0 &&
      (target.info.kind != FileInfo::Kind::kDirectory || !List(to).entries.empty())) {
    return kAccessDenied;
  }
  if (auto replaced = FindDirectory(to); replaced != directories_.end()) {
    directories_.erase(replaced);
  }
  // The closing slash makes the match end at a whole component: "data/" does not match
  // "database/x".
  const std::string old_prefix = WithoutDotSlash(from) + "/";
  const std::string new_prefix = WithoutDotSlash(to) + "/";
  const auto moved = [&](const std::string& name) -> std::optional<std::string> {
    // The slash is added for the compare and cut off again, so a made directory matches its own
    // prefix too. From "old" to "new", "old" becomes "new/" and then "new", and "old/a.db" becomes
    // "new/a.db".
    const std::string relative = WithoutDotSlash(name) + "/";
    if (strncasecmp(relative.c_str(), old_prefix.c_str(), old_prefix.size()) != 0) {
      return std::nullopt;
    }
    const std::string renamed = new_prefix + relative.substr(old_prefix.size());
    return renamed.substr(0, renamed.size() - 1);
  };
  Directory entries;
  // Built anew, because the keys of entries_ cannot be changed in place; the nodes are carried
  // over, so open files and locks are not disturbed.
  for (auto& [name, node] : entries_) entries[moved(name).value_or(name)] = node;
  entries_ = std::move(entries);
  Directories directories;
  for (const std::string& made : directories_) directories.insert(moved(made).value_or(made));
  directories_ = std::move(directories);
  return 0;
}

std::int16_t MemoryFileSystem::MakeDirectory(const std::string& name) {
  const std::string wanted = WithoutDotSlash(name);
  if (wanted.empty() || Stat(wanted).code == 0) return kAccessDenied;
  const std::string parent = DirectoryOf(wanted);
  // The parent must exist and be a directory, so "a/b" needs "a" first; "." counts as there.
  if (parent != ".") {
    const StatResult above = Stat(parent);
    if (above.code != 0 || above.info.kind != FileInfo::Kind::kDirectory) return kPathNotFound;
  }
  directories_.insert(wanted);
  return 0;
}

std::int16_t MemoryFileSystem::RemoveDirectory(const std::string& name) {
  if (Find(name) != entries_.end()) return kPathNotFound;
  const ListResult under = List(name);
  if (under.code != 0) return kFileNotFound;
  if (!under.entries.empty()) return kAccessDenied;
  // A directory listed as empty is a made one or the root, and the root has no entry to erase.
  if (auto made = FindDirectory(name); made != directories_.end()) directories_.erase(made);
  return 0;
}

std::int16_t MemoryFileSystem::Remove(const std::string& name) {
  auto found = Find(name);
  if (found == entries_.end()) return kFileNotFound;
  // Takes away the current name. If the name was saved by SyncDirectoryOf, a power loss before the
  // next such call brings the file back.
  entries_.erase(found);
  return 0;
}

std::int16_t MemoryFileSystem::SyncDirectoryOf(const std::string&) {
  // Saves the names in all directories, whatever name is given, but no bytes: a new file whose
  // name was synced and whose bytes were not comes back empty.
  durable_entries_ = entries_;
  durable_directories_ = directories_;
  return 0;
}

void MemoryFileSystem::SimulatePowerLoss() {
  entries_ = durable_entries_;
  directories_ = durable_directories_;
  for (auto& entry : entries_) entry.second->data = entry.second->durable;
}

bool MemoryFileSystem::Exists(const std::string& name) const {
  return Find(name) != entries_.end();
}

std::optional<std::vector<std::uint8_t>> MemoryFileSystem::Contents(const std::string& name) const {
  auto found = Find(name);
  if (found == entries_.end()) return std::nullopt;
  return found->second->data;
}

void MemoryFileSystem::SetContents(const std::string& name, std::vector<std::uint8_t> bytes) {
  auto node = std::make_shared<Node>();
  node->data = std::move(bytes);
  // Goes to the durable side as well, as if the file had been written and synced earlier. The new
  // node leaves files open on the old one as they were.
  node->durable = node->data;
  entries_[name] = node;
  durable_entries_[name] = node;
}

void MemoryFileSystem::SetReadOnly(const std::string& name, bool read_only) {
  auto found = Find(name);
  if (found != entries_.end()) found->second->read_only = read_only;
}

StatResult MemoryFileSystem::Stat(const std::string& name) {
  auto found = Find(name);
  if (found != entries_.end()) {
    const Node& node = *found->second;
    return {0,
            {LastComponent(found->first), FileInfo::Kind::kRegular, node.data.size(), 0,
             !node.read_only}};
  }
  const ListResult under = List(name);
  if (under.code == 0) return {0, {LastComponent(name), FileInfo::Kind::kDirectory, 0, 0, true}};
  return {kFileNotFound, {}};
}

ListResult MemoryFileSystem::List(const std::string& directory) {
  const std::string wanted = WithoutDotSlash(directory);
  const std::string prefix = wanted.empty() || wanted == "." ? "" : wanted + "/";
  ListResult result;
  bool found = prefix.empty() || FindDirectory(wanted) != directories_.end();
  // Lists the entry of the directory that the name `relative` (of a file,
  // or of a made directory when `file` is null) is or lies in, if any.
  const auto add = [&](const std::string& relative, const Node* file) {
    // The size test leaves out the directory itself and keeps the substr below in range.
    if (relative.size() <= prefix.size() ||
        strncasecmp(relative.c_str(), prefix.c_str(), prefix.size()) != 0) {
      return;
    }
    found = true;
    const std::string rest = relative.substr(prefix.size());
    const std::size_t slash = rest.find('/');
    // With prefix "data/", "data/a.db" is listed as the file a.db, while "data/sub/x.db" and
    // "data/sub/y.db" list the directory sub once.
    if (slash == std::string::npos && file != nullptr) {
      result.entries.push_back(
          {rest, FileInfo::Kind::kRegular, file->data.size(), 0, !file->read_only});
      return;
    }
    const std::string subdirectory = rest.substr(0, slash);
    const bool listed =
        std::any_of(result.entries.begin(), result.entries.end(),
                    [&](const FileInfo& entry) { return entry.name == subdirectory; });
    if (!listed) result.entries.push_back({subdirectory, FileInfo::Kind::kDirectory, 0, 0, true});
  };
  for (const auto& [name, node] : entries_) add(WithoutDotSlash(name), node.get());
  for (const std::string& made : directories_) add(made, nullptr);
  if (!found) return {kPathNotFound, {}};
  return result;
}

ReplacementResult MemoryFileSystem::CreateReplacement(const std::string& name) {
  auto found = Find(name);
  const std::string target = found == entries_.end() ? name : found->first;
  const std::string directory = DirectoryOf(target);
  // The counter gives each call a fresh number: the first call, for "data/a.db", makes
  // "data/.a.db.1", in the same directory as the target. The rename onto the target is left to the
  // caller.
  std::string temporary = "." + LastComponent(target) + "." + std::to_string(++replacements_);
  if (target.find('/') != std::string::npos) temporary = directory + "/" + temporary;
  if (directory != "." && List(directory).code != 0) return {kFileNotFound, nullptr, {}, {}};
  OpenResult created = Create(temporary);
  return {created.code, std::move(created.file), temporary, target};
}

}  // namespace os
