// A file layer held in memory, for tests. It remembers what has been made
// durable (File::Sync for contents, SyncDirectoryOf for names) so that a power
// loss can be simulated: everything not made durable is dropped.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "os/file_system.h"

namespace os {

class MemoryFileSystem : public FileSystem {
 public:
  OpenResult Open(const std::string& name) override;
  OpenResult OpenForReading(const std::string& name) override;
  OpenResult Create(const std::string& name) override;
  OpenResult CreateNew(const std::string& name, const std::string& like) override;
  // A directory is renamed with everything under it.
  std::int16_t Rename(const std::string& from, const std::string& to) override;
  std::int16_t Remove(const std::string& name) override;
  // A directory made here exists, empty or not, until it is removed.
  std::int16_t MakeDirectory(const std::string& name) override;
  std::int16_t RemoveDirectory(const std::string& name) override;
  std::int16_t SyncDirectoryOf(const std::string& name) override;
  StatResult Stat(const std::string& name) override;
  // A name's directory is what comes before its last "/" ("." for none);
  // a directory exists while some name lies under it, or once made.
  ListResult List(const std::string& directory) override;
  ReplacementResult CreateReplacement(const std::string& name) override;
  // Locks exclude each other as flock(2) locks on separate opens do.
  LockResult Lock(const std::string& name) override;

  // Drops every change not made durable: names created, renamed or removed
  // since the last directory sync, and bytes written since each file's last
  // sync. Handles opened before stay usable but see the restored contents.
  void SimulatePowerLoss();

  bool Exists(const std::string& name) const;
  // The current contents of a file, or nothing when it does not exist.
  std::optional<std::vector<std::uint8_t>> Contents(const std::string& name) const;
  // Puts a file with these contents in place, durable at once.
  void SetContents(const std::string& name, std::vector<std::uint8_t> bytes);
  // A read-only file can be opened only for reading; creating it again or
  // opening it for writing gives code 5.
  void SetReadOnly(const std::string& name, bool read_only);

  struct Node {
    std::vector<std::uint8_t> data;
    std::vector<std::uint8_t> durable;
    bool read_only = false;
    bool locked = false;
  };

 private:
  using Directory = std::map<std::string, std::shared_ptr<Node>>;
  using Directories = std::set<std::string>;
  Directory::const_iterator Find(const std::string& name) const;
  Directories::const_iterator FindDirectory(const std::string& name) const;
  std::int16_t RenameDirectory(const std::string& from, const std::string& to);

  Directory entries_;
  Directory durable_entries_;
  Directories directories_;  // those made by MakeDirectory
  Directories durable_directories_;
  int replacements_ = 0;  // numbers the replacement files
};

}  // namespace os
