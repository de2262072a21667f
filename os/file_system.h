// The file layer of the whole program. The database engine, the note pad,
// the file chooser and start-up reach files only through these interfaces,
// so that tests can run them on memory files and inject faults.
//
// Error codes are the I/O result codes of io_codes.h: 0 means success, 2 file
// not found, 3 path not found, 4 too many open files, 5 access denied, 100
// disk read error, 101 disk write error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <memory>
#include <span>
#include <string>
#include <vector>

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
  // Cuts the file to `length` bytes (durable with the next Sync).
  virtual std::int16_t Truncate(std::int64_t length) = 0;
  // Makes the data written so far and the file's length durable.
  virtual std::int16_t Sync() = 0;
  // Closes the file; later calls fail with code 6.
  virtual std::int16_t Close() = 0;
};

struct OpenResult {
  std::int16_t code = 0;       // 0 on success
  std::unique_ptr<File> file;  // set on success
};

// What a directory entry is; a symbolic link is described by what it leads to.
struct FileInfo {
  enum class Kind { kRegular, kDirectory, kOther };
  std::string name;  // the entry's own name (its own case), without directory
  Kind kind = Kind::kRegular;
  std::uint64_t size = 0;    // regular files only
  std::time_t modified = 0;  // 0 when it cannot be read
  bool writable = true;      // false for a file whose mode has no write permission
};

struct StatResult {
  std::int16_t code = 0;  // 0 when the entry exists
  FileInfo info;
};

struct ListResult {
  std::int16_t code = 0;          // 0 when the directory could be read
  std::vector<FileInfo> entries;  // in the directory's own order, without "." and ".."
};

// A new file in the directory of the file it is to replace (see
// replace_file.h).
struct ReplacementResult {
  std::int16_t code = 0;
  std::unique_ptr<File> file;  // open for writing, empty; set on success
  std::string temporary;       // the new file's name
  std::string target;          // the name to rename it to (a symbolic link's target)
};

// An advisory lock on a file that marks it as in use by one program. Two
// locks on one file exclude each other, also within one program; the lock
// ends with the object (and with the program, however it ends).
class FileLock {
 public:
  virtual ~FileLock() = default;
};

struct LockResult {
  // 0 when taken; kLockHeld when another holder has the file; else why the
  // file could not be opened or locked.
  std::int16_t code = 0;
  std::unique_ptr<FileLock> lock;  // set when taken
};

// Names are paths with "/" as separator. When a path component does not exist
// under its exact name, a directory entry that matches it case-insensitively
// is used instead.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Opens an existing file for reading and writing.
  virtual OpenResult Open(const std::string& name) = 0;
  // Opens an existing regular file for reading only (its writes fail with
  // code 5); a directory, FIFO or device is refused with code 5, without
  // waiting for a writer.
  virtual OpenResult OpenForReading(const std::string& name) = 0;
  // Opens `name` for reading it once from start to end: a regular file as
  // OpenForReading does, and on systems that have them a FIFO, a pipe or a
  // terminal (waiting for a writer as such files do), whose reads ignore
  // the offset and take the bytes in the order they come. A directory is
  // refused with code 5.
  virtual OpenResult OpenStream(const std::string& name) { return OpenForReading(name); }
  // Creates a file, or empties an existing one, open for reading and writing.
  virtual OpenResult Create(const std::string& name) = 0;
  // Creates a file that does not exist under exactly this name (the last
  // component is never matched without regard to case, so another file whose
  // name differs only in case is left alone); kAccessDenied when it exists.
  // It gets the permissions of the existing file `like` when one is named
  // (the file it is made to take the place of), else those of a new file.
  virtual OpenResult CreateNew(const std::string& name, const std::string& like) = 0;
  virtual std::int16_t Rename(const std::string& from, const std::string& to) = 0;
  virtual std::int16_t Remove(const std::string& name) = 0;
  // Makes the directory `name`: 0, or kAccessDenied when an entry of that
  // name exists (a directory too), kFileNotFound or kPathNotFound when the
  // directory it goes into does not. Durable with SyncDirectoryOf(name).
  virtual std::int16_t MakeDirectory(const std::string& name) = 0;
  // Removes the empty directory `name`: 0, kAccessDenied when it holds
  // anything, another code when it is no directory or does not exist.
  virtual std::int16_t RemoveDirectory(const std::string& name) = 0;
  // Makes the directory entry of `name` (creation, rename) durable.
  virtual std::int16_t SyncDirectoryOf(const std::string& name) = 0;
  // What `name` is (code 2 or 3 when it does not exist).
  virtual StatResult Stat(const std::string& name) = 0;
  // The entries of a directory.
  virtual ListResult List(const std::string& directory) = 0;
  // Creates a new, empty file of a fresh name beside `name` (beside the
  // target of a symbolic link), with the permissions of the file it replaces
  // or, when there is none, those of a new file.
  virtual ReplacementResult CreateReplacement(const std::string& name) = 0;
  // Takes the advisory lock of the existing file `name` without waiting and
  // without needing write access.
  virtual LockResult Lock(const std::string& name) = 0;
};

}  // namespace os
