/*
 * Stores fixed-size records in a file and reuses freed slots through a chain whose head and count
 * sit in record 0. An open resets the DataFile, then checks the header and walks the whole free
 * chain before the file counts as trusted. From then on the head, count and slot total in memory
 * drive allocation, and the header on disk catches up when it is written. Whole records pass
 * through GetRec and PutRec, which check handle, buffer and number. Header and chain work share
 * the engine's one scratch buffer, so its contents must be used before the next such call.
 */
#include "db/data_file.h"

#include <algorithm>
#include <array>
#include <vector>

#include "db/byte_order.h"
#include "db/error_codes.h"
#include "db/fatal_error.h"
#include "db/record_scan.h"

namespace db {
namespace {

constexpr std::int32_t kNoFreeRecord = -1;
void ResetFile(DataFile& file, const std::string& name) {
  // Assigning a fresh DataFile drops a handle left from earlier use and clears Trusted and
  // ReadOnly, so nothing of the previous file reaches the new one's checks.
  file = DataFile{};
  file.Name = name.substr(0, kMaxFileNameLength);
  file.Path = name;
}

// Both limits are themselves allowed: 14 and 3694 pass, 13 and 3695 are fatal. The lower one is
// just the header's fields (4 + 4 + 4 + 2 bytes), the upper one the scratch buffer's length, so
// any accepted size can have its header built there.
void CheckRecSize(Engine& engine, const DataFile& file, int recSize) {
  if (recSize > MaxDataRecSize) FailWith(engine, kRecordTooLarge, file, 0);
  if (recSize < kMinRecSize) FailWith(engine, kRecordTooSmall, file, 0);
}

void RequireOpen(Engine& engine, const DataFile& file, std::int32_t recNo) {
  if (!file.IsOpen()) FailWith(engine, kFileNotOpen, file, recNo);
}

void RequireRecordBuffer(Engine& engine, const DataFile& file, std::size_t size,
                         std::int32_t recNo) {
  // A larger buffer is fine, as only its first RecSize bytes are used; this is what lets the full
  // scratch buffer be passed for every record size.
  if (size < file.RecSize) FailWith(engine, kRangeCheckError, file, recNo);
}

void WriteHeader(Engine& engine, DataFile& file) {
  auto& scratch = engine.ScratchBuffer;
  // The buffer still holds the last record or link worked on; without the clearing those bytes
  // would end up in the header behind offset 14.
  std::fill(scratch.begin(), scratch.end(), 0);
  StoreInt32(scratch, 0, file.FreeHead);
  StoreInt32(scratch, 4, file.FreeCount);
  StoreInt32(scratch, 8, file.RootRef);
  StoreUint16(scratch, 12, file.RecSize);
  PutRec(engine, file, 0, scratch);
}

// The outcome of moving `wanted` bytes: the I/O code, or `short_code` when
// fewer bytes moved without one.
std::int16_t TransferCode(const os::IoResult& io, std::size_t wanted, std::int16_t short_code) {
  if (io.code == 0 && io.bytes < wanted) return short_code;
  return io.code;
}

bool IsRecordInFile(const DataFile& file, std::int32_t recNo) {
  // Record 0 is the header, so a link of 0 counts as outside. With 5 slots, 1 to 4 pass.
  return recNo >= 1 && recNo < file.SlotCount;
}

// A header read from disk must describe a chain inside the file.
bool IsHeaderPlausible(const DataFile& file, bool is_index) {
  const bool chain_empty = file.FreeHead == kNoFreeRecord;
  if (!chain_empty && !IsRecordInFile(file, file.FreeHead)) return false;
  // The header's slot can't be free: with 5 slots a count of 4 passes and 5 does not.
  if (file.FreeCount < 0 || file.FreeCount >= file.SlotCount) return false;
  // Head and count must agree on emptiness: head -1 with count 3 is refused, and so is head 7 with
  // count 0.
  if (chain_empty != (file.FreeCount == 0)) return false;
  if (is_index && file.RootRef != 0 && !IsRecordInFile(file, file.RootRef)) {
    return false;
  }
  return true;
}

// Reads the chain link in the first four bytes of record `recNo`.
std::int32_t ReadLink(Engine& engine, DataFile& file, std::int32_t recNo) {
  std::array<std::uint8_t, 4> link{};
  // The number is widened before multiplying: record 1,000,000 at 3694 bytes starts beyond the
  // 32-bit range.
  const os::IoResult read =
      file.Handle->Read(static_cast<std::int64_t>(recNo) * file.RecSize, link);
  engine.DbErrorCode = TransferCode(read, link.size(), kDiskReadError);
  CheckError(engine, file, recNo);
  return LoadInt32(link, 0);
}

// Walks the whole free chain once: FreeCount distinct records inside the
// file, ended by -1. A chain that loops or leaves the file is damage, found
// after the record returned (0: at the head); -1 when the chain is right.
std::int32_t FindChainDamage(Engine& engine, DataFile& file) {
  std::vector<bool> seen(static_cast<std::size_t>(file.SlotCount), false);
  std::int32_t at = file.FreeHead;
  std::int32_t previous = 0;
  for (std::int32_t n = 0; n < file.FreeCount; ++n) {
    // The range test must come first, since `at` indexes `seen`. Example: count 3, head 5, links 5
    // to 8 and 8 to 5. The third step meets 5 again and returns 8, the record holding the bad
    // link.
    if (!IsRecordInFile(file, at) || seen[at]) return previous;
    seen[at] = true;
    previous = at;
    at = ReadLink(engine, file, at);
  }
  // After FreeCount steps the link must be the end mark; a longer chain is blamed on the last
  // record counted. An empty chain skips the loop and passes here.
  return at == kNoFreeRecord ? -1 : previous;
}

void RequireFreeable(Engine& engine, const DataFile& file, std::int32_t recNo) {
  RequireOpen(engine, file, recNo);
  // Freeing the current head again would make the record link to itself.
  if (!IsRecordInFile(file, recNo) || recNo == file.FreeHead) {
    FailWith(engine, kInvalidRecordNumber, file, recNo);
  }
}

// Pushes `recNo` on the free chain: the link goes into the scratch buffer,
// which is written whole as the record.
void ChainRecord(Engine& engine, DataFile& file, std::int32_t recNo) {
  // The record gets the old head as its link before FreeHead moves, so a failed write leaves the
  // chain in memory as it was. The header is not written here; on disk it names the old head until
  // its next write.
  StoreInt32(engine.ScratchBuffer, 0, file.FreeHead);
  PutRec(engine, file, recNo, engine.ScratchBuffer);
  file.FreeHead = recNo;
  ++file.FreeCount;
}

void SyncFile(Engine& engine, DataFile& file) {
  engine.DbErrorCode = file.Handle->Sync();
  // Trust goes before CheckError, which does not come back on failure: a fatal handler that closes
  // files must already find the file untrusted.
  if (engine.DbErrorCode != 0) file.Trusted = false;
  CheckError(engine, file, 0);
}

void CommitNewFile(Engine& engine, DataFile& file) {
  SyncFile(engine, file);
  engine.DbErrorCode = engine.Files.SyncDirectoryOf(file.Path);
  CheckError(engine, file, 0);
}

}  // namespace

std::int16_t CreateRecordFile(Engine& engine, DataFile& file, const std::string& name) {
  ResetFile(file, name);
  os::OpenResult created = engine.Files.Create(name);
  file.Handle = std::move(created.file);
  return created.code;
}

std::int16_t OpenRecordFile(Engine& engine, DataFile& file, const std::string& name,
                            Access access) {
  ResetFile(file, name);
  // Must follow ResetFile, which clears the flag.
  file.ReadOnly = access == Access::kReadOnly;
  os::OpenResult opened =
      file.ReadOnly ? engine.Files.OpenForReading(name) : engine.Files.Open(name);
  file.Handle = std::move(opened.file);
  return opened.code;
}

void InitializeNewFile(Engine& engine, DataFile& file, std::uint16_t recSize,
                       NewFileDurability durability) {
  file.FreeHead = kNoFreeRecord;
  file.FreeCount = 0;
  file.RootRef = 0;
  file.RecSize = recSize;
  // With no slots yet, the header write to record 0 counts as an append and brings SlotCount to 1.
  file.SlotCount = 0;
  WriteHeader(engine, file);
  if (durability == NewFileDurability::kAtOnce) CommitNewFile(engine, file);
  // Set last, so a file whose header write or sync failed never becomes trusted.
  file.Trusted = true;
}

HeaderCheck CheckHeader(Engine& engine, DataFile& file, std::uint16_t recSize, bool is_index) {
  // GetRec needs a record size before the stored one is known, so the caller's serves until the
  // header is loaded.
  file.RecSize = recSize;
  const std::int64_t length = file.Handle->Size();
  if (length < 0) FailWith(engine, kDiskReadError, file, 0);
  if (length < recSize) return {FileCheck::kForeign, 0};
  GetRec(engine, file, 0, engine.ScratchBuffer);
  const auto& scratch = engine.ScratchBuffer;
  file.FreeHead = LoadInt32(scratch, 0);
  file.FreeCount = LoadInt32(scratch, 4);
  file.RootRef = LoadInt32(scratch, 8);
  file.RecSize = LoadUint16(scratch, 12);
  if (file.RecSize != recSize) return {FileCheck::kForeign, 0};
  // The division drops a partial record at the end: 1050 bytes at size 100 are 10 slots.
  const std::int64_t slots = length / recSize;
  if (slots > INT32_MAX) return {FileCheck::kDamaged, 0};
  file.SlotCount = static_cast<std::int32_t>(slots);
  // SlotCount has to be set by now, because the header test and the chain walk both measure record
  // numbers against it.
  if (!IsHeaderPlausible(file, is_index)) return {FileCheck::kDamaged, 0};
  const std::int32_t damaged_at = FindChainDamage(engine, file);
  if (damaged_at >= 0) return {FileCheck::kDamaged, damaged_at};
  file.Trusted = true;
  return {FileCheck::kSound, 0};
}

void ReadHeader(Engine& engine, DataFile& file, std::uint16_t recSize, std::int16_t mismatch_code,
                bool is_index) {
  // A file shorter than its header fails in the header's read, as every
  // short read does.
  file.RecSize = recSize;
  GetRec(engine, file, 0, engine.ScratchBuffer);
  const HeaderCheck check = CheckHeader(engine, file, recSize, is_index);
  switch (check.result) {
    case FileCheck::kSound:
    case FileCheck::kCannotOpen:
      return;
    case FileCheck::kForeign:
      // If RecSize still equals the caller's, CheckHeader stopped at the length; otherwise the
      // differing size from the header has replaced it.
      FailWith(engine, file.RecSize == recSize ? kDiskReadError : mismatch_code, file, 0);
    case FileCheck::kDamaged:
      ReportDamage(engine, file, check.damaged_at);
  }
}

void DropFile(DataFile& file) {
  // The result of Close is ignored, and the reset makes a later CloseFile do nothing.
  if (file.Handle) file.Handle->Close();
  file = DataFile{};
}

void MakeFile(Engine& engine, DataFile& file, const std::string& name, std::uint16_t recSize) {
  RoutineScope routine(engine, "MakeFile");
  engine.DbErrorCode = 0;
  if (CreateRecordFile(engine, file, name) != 0) {
    file.Handle.reset();
    engine.OK = false;
    return;
  }
  CheckRecSize(engine, file, recSize);
  InitializeNewFile(engine, file, recSize);
  engine.OK = true;
}

void OpenFile(Engine& engine, DataFile& file, const std::string& name, std::uint16_t recSize) {
  RoutineScope routine(engine, "OpenFile");
  engine.DbErrorCode = OpenRecordFile(engine, file, name);
  if (engine.DbErrorCode != 0) {
    file.Handle.reset();
    engine.OK = false;
    return;
  }
  engine.OK = true;
  CheckRecSize(engine, file, recSize);
  ReadHeader(engine, file, recSize, kDataRecordSizeDiffers, false);
}

FileCheck OpenCheckedFile(Engine& engine, DataFile& file, const std::string& name,
                          std::uint16_t recSize, Access access) {
  RoutineScope routine(engine, "OpenFile");
  engine.DbErrorCode = OpenRecordFile(engine, file, name, access);
  if (engine.DbErrorCode != 0) {
    file.Handle.reset();
    engine.OK = false;
    return FileCheck::kCannotOpen;
  }
  CheckRecSize(engine, file, recSize);
  const FileCheck result = CheckHeader(engine, file, recSize, false).result;
  engine.OK = result == FileCheck::kSound;
  // A sound file stays open; any other finding closes it here, so the caller has nothing to close.
  if (!engine.OK) DropFile(file);
  return result;
}

void CloseFile(Engine& engine, DataFile& file) {
  if (!file.IsOpen()) return;
  RoutineScope routine(engine, "CloseFile");
  if (file.Trusted && !file.ReadOnly) WriteHeader(engine, file);
  // The handle leaves the DataFile before closing, so if Close fails and the fatal handler closes
  // this file again, it is already seen as closed.
  std::unique_ptr<os::File> handle = std::move(file.Handle);
  engine.DbErrorCode = handle->Close();
  CheckError(engine, file, 0);
}

void FlushFile(Engine& engine, DataFile& file) {
  RoutineScope routine(engine, "FlushFile");
  RequireOpen(engine, file, 0);
  // Header first, so that the sync covers it too.
  WriteHeader(engine, file);
  SyncFile(engine, file);
}

void WriteBackFile(Engine& engine, DataFile& file) {
  RoutineScope routine(engine, "WriteBackFile");
  RequireOpen(engine, file, 0);
  WriteHeader(engine, file);
}

std::int32_t AllocateRecord(Engine& engine, DataFile& file) {
  if (file.FreeHead == kNoFreeRecord) {
    if (file.FreeCount != 0) ReportDamage(engine, file, 0);
    if (file.SlotCount == INT32_MAX) ReportDamage(engine, file, 0);
    // With 10 slots this returns 10 and leaves 11. The file itself grows only when the caller
    // writes the record.
    return file.SlotCount++;
  }
  const std::int32_t recNo = file.FreeHead;
  if (file.FreeCount <= 0 || !IsRecordInFile(file, recNo)) {
    ReportDamage(engine, file, 0);
  }
  GetRec(engine, file, recNo, engine.ScratchBuffer);
  const std::int32_t next = LoadInt32(engine.ScratchBuffer, 0);
  // The link is checked before FreeHead and FreeCount change. For head 7 linking to 3, 7 is
  // returned and 3 becomes the head.
  if (next == recNo || (next != kNoFreeRecord && !IsRecordInFile(file, next))) {
    ReportDamage(engine, file, recNo);
  }
  file.FreeHead = next;
  --file.FreeCount;
  // The header is written before the caller fills the record, so that the
  // file on disk never has its free chain name a record in use: a program
  // killed between the two leaves at worst one slot that is neither free nor
  // live, instead of a chain that no longer opens.
  WriteHeader(engine, file);
  return recNo;
}

void FreeRecord(Engine& engine, DataFile& file, std::int32_t recNo) {
  RoutineScope routine(engine, "DeleteRec");
  RequireFreeable(engine, file, recNo);
  ChainRecord(engine, file, recNo);
}

void AddRec(Engine& engine, DataFile& file, std::int32_t& recNo,
            std::span<const std::uint8_t> record) {
  RoutineScope routine(engine, "AddRec");
  RequireOpen(engine, file, 0);
  // Checked before allocating, so a buffer that is too short uses up no slot.
  RequireRecordBuffer(engine, file, record.size(), file.SlotCount);
  recNo = AllocateRecord(engine, file);
  PutRec(engine, file, recNo, record);
}

void DeleteRec(Engine& engine, DataFile& file, std::int32_t recNo) {
  RoutineScope routine(engine, "DeleteRec");
  RequireFreeable(engine, file, recNo);
  GetRec(engine, file, recNo, engine.ScratchBuffer);
  // A live record starts with 0 and a link is never 0, so this also catches records deeper in the
  // chain, where RequireFreeable looks only at the head.
  if (LoadInt32(engine.ScratchBuffer, 0) != 0) {
    FailWith(engine, kInvalidRecordNumber, file, recNo);
  }
  ChainRecord(engine, file, recNo);
}

void GetRec(Engine& engine, DataFile& file, std::int32_t recNo, std::span<std::uint8_t> record) {
  RoutineScope routine(engine, "GetRec");
  RequireOpen(engine, file, recNo);
  RequireRecordBuffer(engine, file, record.size(), recNo);
  if (recNo < 0) FailWith(engine, kInvalidRecordNumber, file, recNo);
  // There is no upper limit on recNo: a read past the end comes back short and becomes an error.
  // CheckHeader relies on this, reading record 0 while SlotCount is still 0.
  const os::IoResult read = file.Handle->Read(static_cast<std::int64_t>(recNo) * file.RecSize,
                                              record.first(file.RecSize));
  engine.DbErrorCode = TransferCode(read, file.RecSize, kDiskReadError);
  CheckError(engine, file, recNo);
}

void PutRec(Engine& engine, DataFile& file, std::int32_t recNo,
            std::span<const std::uint8_t> record) {
  RoutineScope routine(engine, "PutRec");
  RequireOpen(engine, file, recNo);
  RequireRecordBuffer(engine, file, record.size(), recNo);
  // A number equal to SlotCount is an append; anything higher would leave a gap of unwritten
  // slots.
  if (recNo < 0 || recNo > file.SlotCount) {
    FailWith(engine, kInvalidRecordNumber, file, recNo);
  }
  const os::IoResult written = file.Handle->Write(static_cast<std::int64_t>(recNo) * file.RecSize,
                                                  record.first(file.RecSize));
  engine.DbErrorCode = TransferCode(written, file.RecSize, kDiskWriteError);
  // What reached the disk is no longer known: closing must not write a
  // header that could name it.
  if (engine.DbErrorCode != 0) file.Trusted = false;
  CheckError(engine, file, recNo);
  // Reached only after a complete write, so a failed append adds no slot.
  if (recNo == file.SlotCount) ++file.SlotCount;
}

void ScanRecordRange(Engine& engine, DataFile& file, std::int32_t first, std::int32_t last,
                     ScanOrder order, const RecordVisitor& visit) {
  RoutineScope routine(engine, "GetRec");
  RequireOpen(engine, file, first);
  if (first < 0) FailWith(engine, kInvalidRecordNumber, file, first);
  const ScanOutcome outcome =
      ScanFileRecords(*file.Handle, file.RecSize, first, last, order, visit);
  engine.DbErrorCode = outcome.code;
  CheckError(engine, file, outcome.failed_at);
}

void ScanRecords(Engine& engine, DataFile& file, std::int32_t first,
                 const std::function<void(std::int32_t, std::span<const std::uint8_t>)>& visit) {
  // The last number is fixed before the first visit, so records that `visit` appends are not
  // visited.
  ScanRecordRange(engine, file, first, file.SlotCount - 1, ScanOrder::kRising,
                  [&visit](std::int32_t rec_no, std::span<const std::uint8_t> bytes) {
                    visit(rec_no, bytes);
                    return true;
                  });
}

void AppendRecs(Engine& engine, DataFile& file, std::span<const std::uint8_t> records) {
  RoutineScope routine(engine, "PutRec");
  RequireOpen(engine, file, file.SlotCount);
  // The zero test guards the remainder and the division below. An empty span passes and adds no
  // slots.
  if (file.RecSize == 0 || records.size() % file.RecSize != 0) {
    FailWith(engine, kRangeCheckError, file, file.SlotCount);
  }
  const os::IoResult written =
      file.Handle->Write(static_cast<std::int64_t>(file.SlotCount) * file.RecSize, records);
  engine.DbErrorCode = TransferCode(written, records.size(), kDiskWriteError);
  CheckError(engine, file, file.SlotCount);
  // 300 bytes at size 100 add 3 slots.
  file.SlotCount += static_cast<std::int32_t>(records.size() / file.RecSize);
}

}  // namespace db
