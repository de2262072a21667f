// The file layer on the operating system's files. Every name is looked up
// with ResolvePathCase first.
#pragma once

#include <string>

#include "os/file_system.h"

namespace os {

class PosixFileSystem : public FileSystem {
 public:
  OpenResult Open(const std::string& name) override;
  OpenResult OpenForReading(const std::string& name) override;
  OpenResult OpenStream(const std::string& name) override;
  OpenResult Create(const std::string& name) override;
  OpenResult CreateNew(const std::string& name, const std::string& like) override;
  std::int16_t Rename(const std::string& from, const std::string& to) override;
  std::int16_t Remove(const std::string& name) override;
  std::int16_t MakeDirectory(const std::string& name) override;
  std::int16_t RemoveDirectory(const std::string& name) override;
  std::int16_t SyncDirectoryOf(const std::string& name) override;
  StatResult Stat(const std::string& name) override;
  ListResult List(const std::string& directory) override;
  ReplacementResult CreateReplacement(const std::string& name) override;
  LockResult Lock(const std::string& name) override;
};

// Returns `path` with every component that does not exist under its exact
// name replaced by the first entry of its directory (in byte order) that
// matches it case-insensitively. Components with no match are kept as given.
std::string ResolvePathCase(const std::string& path);

// Maps an errno value to the engine's I/O result code.
std::int16_t CodeFromErrno(int error_number, std::int16_t fallback);

}  // namespace os
