// Record data files: fixed-size records addressed by a 32-bit record number,
// with record 0 as header and a last-in, first-out chain of freed records.
//
// File layout (little-endian). The file is a sequence of records of RecSize
// bytes; record n starts at byte n * RecSize. The record count is the file's
// length divided by RecSize (a trailing partial record is ignored and
// overwritten by the next append). Record 0, RecSize bytes:
//
//   offset  size  field
//   0       4     FreeHead, int32: first free record, -1 when none
//   4       4     FreeCount, int32: records on the free chain
//   8       4     RootRef, int32: root page of an index file; 0 in a data
//                 file (kept as read)
//   12      2     RecSize, uint16: record size in bytes (14-3694)
//   14      ...   zero up to RecSize
//
// A free record starts with an int32 link to the next free record (-1 at the
// end of the chain); the rest of it is undefined. A link is never 0, so the
// application stores a 0 in the first four bytes of every live record, and a
// scan treats a record whose first four bytes are not 0 as free.
//
// All operations below except MakeFile's and OpenFile's "cannot create/open"
// outcomes and OpenCheckedFile report failures only through the fatal path
// (fatal_error.h): they do not return when something went wrong.
//
// Closing writes only what this run owns: a file that has not passed the
// open's checks, or on which a write or sync failed, is closed without a
// write, so that the disk keeps what the last successful flush left there.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "db/engine.h"
#include "db/record_scan.h"
#include "os/file_system.h"

namespace db {

inline constexpr int kMinRecSize = 14;
inline constexpr std::size_t kMaxFileNameLength = 66;

// An open data file, owned by the caller. Closed until MakeFile or a
// successful OpenFile, open until CloseFile.
struct DataFile {
  std::unique_ptr<os::File> Handle;
  std::string Name;  // as given, cut to 66 characters: the name messages show
  std::string Path;  // as given, whole: the name the file system is asked for
  std::int32_t FreeHead = 0;
  std::int32_t FreeCount = 0;
  std::int32_t RootRef = 0;
  std::uint16_t RecSize = 0;
  std::int32_t SlotCount = 0;  // record slots including record 0

  // True once the file was made or passed the open's checks, and as long as
  // every write and sync on it succeeded. Closing a file that is not trusted
  // writes nothing.
  bool Trusted = false;
  // Opened for reading only (the file system refused it for writing):
  // nothing is ever written to it, closing included.
  bool ReadOnly = false;

  bool IsOpen() const { return Handle != nullptr; }
};

// How a checked open asks for the file.
enum class Access {
  kReadWrite,
  kReadOnly,  // the file is marked read_only; its writes fail with code 5
};

// What opening a file found in it.
enum class FileCheck {
  kSound,       // open, its header and free chain right
  kCannotOpen,  // the file system refused to open it (DbErrorCode: its code)
  kForeign,     // shorter than a header, or a header of another record size
  kDamaged,     // a header of this record size whose free chain cannot be right
};

// Creates the file `name` (emptying an existing one), writes a fresh header,
// makes it and its directory entry durable, and leaves it open with
// OK = true. If the file cannot be created: OK = false, DbErrorCode 0,
// nothing else. A record size over 3694 (1000) or under 14 (1001) is fatal.
void MakeFile(Engine& engine, DataFile& file, const std::string& name, std::uint16_t recSize);

// Opens an existing file. If it cannot be opened: OK = false and DbErrorCode
// = the I/O code (2: not found), no message. Otherwise DbErrorCode = 0 and
// OK = true; a record size out of range (1000/1001), an unreadable header
// (100), a header record size other than `recSize` (1003) or a header that
// cannot be right (1006) is fatal.
void OpenFile(Engine& engine, DataFile& file, const std::string& name, std::uint16_t recSize);

// As OpenFile, but what the open finds in the file is returned instead of
// ending the program: only kSound leaves the file open; otherwise it is
// closed again without a write and the DataFile is closed. A read that fails
// is still fatal.
FileCheck OpenCheckedFile(Engine& engine, DataFile& file, const std::string& name,
                          std::uint16_t recSize, Access access = Access::kReadWrite);

// Writes the header and closes the file. Does nothing for a closed file; a
// file that is not trusted, or is read-only, is closed without a write.
void CloseFile(Engine& engine, DataFile& file);

// Writes the header and makes the file's data and length durable.
void FlushFile(Engine& engine, DataFile& file);

// Writes the header without waiting for the disk: after it a kill loses
// nothing of the file, a power loss still may.
void WriteBackFile(Engine& engine, DataFile& file);

// Stores `record` (at least RecSize bytes) in a reused free record or at the
// end, and returns its number in `recNo`.
void AddRec(Engine& engine, DataFile& file, std::int32_t& recNo,
            std::span<const std::uint8_t> record);

// Puts live record `recNo` on the free chain. Record 0, a record past the end
// or a record that is not live (first four bytes not 0) is refused with
// error 1007 through the fatal path.
void DeleteRec(Engine& engine, DataFile& file, std::int32_t recNo);

// Reads record `recNo` into `record` (at least RecSize bytes). A record that
// cannot be read whole (past the end) is error 100.
void GetRec(Engine& engine, DataFile& file, std::int32_t recNo, std::span<std::uint8_t> record);

// Writes `record` (at least RecSize bytes) as record `recNo`; `recNo` =
// TotalRecs appends. A short write is error 101; a negative number or one
// past TotalRecs is error 1007.
void PutRec(Engine& engine, DataFile& file, std::int32_t recNo,
            std::span<const std::uint8_t> record);

// Calls `visit` with the number and bytes of every record from `first` to
// TotalRecs - 1 in order, live or free, read with large sequential reads
// rather than one read per record (record_scan.h). The bytes are valid
// during the call only. A record that cannot be read whole is error 100,
// naming it, after every record before it was visited.
void ScanRecords(Engine& engine, DataFile& file, std::int32_t first,
                 const std::function<void(std::int32_t, std::span<const std::uint8_t>)>& visit);

// As ScanRecords, for the records `first` to `last` (both included, none
// when first > last; each one under TotalRecs) in `order`; `visit` returns
// false to stop.
void ScanRecordRange(Engine& engine, DataFile& file, std::int32_t first, std::int32_t last,
                     ScanOrder order, const RecordVisitor& visit);

// Appends `records`, a whole number of records, in one write: they become
// records TotalRecs, TotalRecs + 1, ... A short write is error 101, naming
// the first of them.
void AppendRecs(Engine& engine, DataFile& file, std::span<const std::uint8_t> records);

// Record slots including record 0 (data records are 1 .. TotalRecs - 1).
inline std::int32_t TotalRecs(const DataFile& file) { return file.SlotCount; }
// Live records: slots less the free ones and the header.
inline std::int32_t LiveRecs(const DataFile& file) { return file.SlotCount - file.FreeCount - 1; }

// For the index layer, which keeps its pages in a data file:

// Creates `file` for MakeIndex: the I/O code of the create (0 on success).
std::int16_t CreateRecordFile(Engine& engine, DataFile& file, const std::string& name);
// Opens `file` for OpenIndex: the I/O code of the open (0 on success).
std::int16_t OpenRecordFile(Engine& engine, DataFile& file, const std::string& name,
                            Access access = Access::kReadWrite);
// When a newly made file becomes durable: at once (the file and its
// directory entry), or only at its first flush, for a scratch file that is
// renamed into place afterwards (the rename's directory sync then makes its
// entry durable).
enum class NewFileDurability { kAtOnce, kAtFirstFlush };

// Writes a fresh header with record size `recSize`; with kAtOnce makes the
// new file and its directory entry durable.
void InitializeNewFile(Engine& engine, DataFile& file, std::uint16_t recSize,
                       NewFileDurability durability = NewFileDurability::kAtOnce);
// Reads and checks the header of a just opened file with record size
// `recSize` (and, for an index, its root reference) and walks its free
// chain. A sound file becomes trusted. `damaged_at` names the record where
// the chain went wrong (0 for the header itself).
struct HeaderCheck {
  FileCheck result = FileCheck::kSound;
  std::int32_t damaged_at = 0;
};
HeaderCheck CheckHeader(Engine& engine, DataFile& file, std::uint16_t recSize, bool is_index);
// CheckHeader with every finding fatal: a file shorter than its header 100,
// another record size `mismatch_code`, a damaged header 1006.
void ReadHeader(Engine& engine, DataFile& file, std::uint16_t recSize, std::int16_t mismatch_code,
                bool is_index);
// Closes a file that failed its checks without writing to it.
void DropFile(DataFile& file);
// Takes a record number: the head of the free chain (the header is written
// at once with the chain's new head), else a new slot at the end (SlotCount
// grows; nothing is written).
std::int32_t AllocateRecord(Engine& engine, DataFile& file);
// Puts record `recNo` (1 .. TotalRecs-1) on the free chain without checking
// that it is live: index pages do not start with 0.
void FreeRecord(Engine& engine, DataFile& file, std::int32_t recNo);

}  // namespace db
