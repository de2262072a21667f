// The file layer under the database engine. The engine reaches files only
// through these interfaces, so that tests can run it on memory files and
// inject faults.
//
// Error codes are the engine's I/O result codes (see error_codes.h): 0 means
// success, 2 file not found, 3 path not found, 4 too many open files, 5 access
// denied, 100 disk read error, 101 disk write error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace os {

// Outcome of a read or write: `code` 0 with `bytes` transferred. A read at or
// past the end of the file transfers fewer bytes than asked, with code 0.
struct IoResult {
  std::int16_t code = 0;
  std::size_t bytes = 0;
};

// An open file. Offsets are in bytes from the start of the file.
class File {
 public:
  virtual ~File() = default;
  // Reads up to buffer.size() bytes at `offset`.
  virtual IoResult Read(std::int64_t offset, std::span<std::uint8_t> buffer) = 0;
  // Writes all of `data` at `offset`, extending the file when needed; a write
  // past the end fills the gap with zero bytes.
  virtual IoResult Write(std::int64_t offset, std::span<const std::uint8_t> data) = 0;
  // Current length in bytes, or -1 when it cannot be read.
  virtual std::int64_t Size() = 0;
  // Makes the data written so far and the file's length durable.
  virtual std::int16_t Sync() = 0;
  // Closes the file; later calls fail with code 6.
  virtual std::int16_t Close() = 0;
};

struct OpenResult {
  std::int16_t code = 0;       // 0 on success
  std::unique_ptr<File> file;  // set on success
};

// Names are paths with "/" as separator. When a path component does not exist
// under its exact name, a directory entry that matches it case-insensitively
// is used instead.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Opens an existing file for reading and writing.
  virtual OpenResult Open(const std::string& name) = 0;
  // Creates a file, or empties an existing one, open for reading and writing.
  virtual OpenResult Create(const std::string& name) = 0;
  virtual std::int16_t Rename(const std::string& from, const std::string& to) = 0;
  virtual std::int16_t Remove(const std::string& name) = 0;
  // Makes the directory entry of `name` (creation, rename) durable.
  virtual std::int16_t SyncDirectoryOf(const std::string& name) = 0;
};

}  // namespace os
