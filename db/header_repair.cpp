/*
 * Rebuilds the chain of free records in a data file by reading every record, with or without first
 * saving a copy of the old header. Both entry points open the file, read record 0 for the root
 * reference, and hand over to the same relinking step, which writes the links, then the header,
 * and closes the file. Errors do not come back to the caller: each step leaves its code in the
 * engine and a nonzero one takes the fatal path.
 */
#include "db/header_repair.h"

#include <algorithm>
#include <vector>

#include "db/byte_order.h"
#include "db/data_file.h"
#include "db/error_codes.h"
#include "db/fatal_error.h"

namespace db {
namespace {

void Sync(Engine& engine, DataFile& file) {
  engine.DbErrorCode = file.Handle->Sync();
  CheckError(engine, file, 0);
}

void OpenForRepair(Engine& engine, DataFile& file, const std::string& name, std::uint16_t recSize) {
  engine.DbErrorCode = OpenRecordFile(engine, file, name);
  CheckError(engine, file, 0);
  file.RecSize = recSize;
  const std::int64_t length = file.Handle->Size();
  if (length < recSize) FailWith(engine, kDiskReadError, file, 0);
  // A partial record at the end is not counted: 1,050 bytes with records of 100 give 10 slots, so
  // records 1 to 9 are examined.
  file.SlotCount = static_cast<std::int32_t>(std::min<std::int64_t>(length / recSize, INT32_MAX));
}

// The copy is built under a temporary name and renamed only once it is synced and closed, so an
// interruption cannot leave a half-written file under `backup_name`.
void WriteBackup(Engine& engine, const std::vector<std::uint8_t>& header,
                 const std::string& backup_name) {
  const std::string temporary = backup_name + ".NEW";
  DataFile backup;
  engine.DbErrorCode = CreateRecordFile(engine, backup, temporary);
  CheckError(engine, backup, 0);
  // The copy is a file of one record, as long as the header record itself.
  backup.RecSize = static_cast<std::uint16_t>(header.size());
  PutRec(engine, backup, 0, header);
  Sync(engine, backup);
  engine.DbErrorCode = backup.Handle->Close();
  backup.Handle.reset();
  CheckError(engine, backup, 0);
  engine.DbErrorCode = engine.Files.Rename(temporary, backup_name);
  if (engine.DbErrorCode == 0) engine.DbErrorCode = engine.Files.SyncDirectoryOf(backup_name);
  // Calls FatalError directly so that the report names the final file; `backup` still carries the
  // temporary name.
  if (engine.DbErrorCode != 0) FatalError(engine, 0, backup_name);
}

// Chains every free (or unused) record of the open `file` in ascending
// order, links durable before the header, and closes the file.
void RelinkFreeRecords(Engine& engine, DataFile& file, std::vector<std::uint8_t>& record,
                       const UnusedSlot& unused) {
  std::vector<std::int32_t> free_records;
  // Starts at 1 because record 0 is the header.
  for (std::int32_t rec_no = 1; rec_no < file.SlotCount; ++rec_no) {
    GetRec(engine, file, rec_no, record);
    if (LoadInt32(record, 0) != 0 || (unused && unused(record))) free_records.push_back(rec_no);
  }
  for (std::size_t i = 0; i < free_records.size(); ++i) {
    // Each record is read again so that only its first four bytes change and the rest is written
    // back as it was. Free records 3, 5 and 9 become 3 to 5, 5 to 9 and 9 to -1, with head 3 and
    // count 3.
    GetRec(engine, file, free_records[i], record);
    StoreInt32(record, 0, i + 1 < free_records.size() ? free_records[i + 1] : -1);
    PutRec(engine, file, free_records[i], record);
  }
  Sync(engine, file);
  // Without free records the head is -1, the same value that ends a chain.
  file.FreeHead = free_records.empty() ? -1 : free_records.front();
  file.FreeCount = static_cast<std::int32_t>(free_records.size());
  file.Trusted = true;
  FlushFile(engine, file);
  CloseFile(engine, file);
}

}  // namespace

void RebuildFreeChain(Engine& engine, const std::string& name, std::uint16_t recSize,
                      const UnusedSlot& unused) {
  RoutineScope routine(engine, "RebuildFreeChain");
  DataFile file;
  OpenForRepair(engine, file, name, recSize);
  std::vector<std::uint8_t> record(recSize);
  GetRec(engine, file, 0, record);
  // Taken now because the relinking reuses `record` as its read buffer. It reads bytes 8 to 11, so
  // `recSize` must be at least 12.
  file.RootRef = LoadInt32(record, 8);
  RelinkFreeRecords(engine, file, record, unused);
}

void RepairDataFileHeader(Engine& engine, const std::string& name, std::uint16_t recSize,
                          const std::string& backup_name) {
  RoutineScope routine(engine, "RepairHeader");
  DataFile file;
  OpenForRepair(engine, file, name, recSize);
  std::vector<std::uint8_t> record(recSize);
  GetRec(engine, file, 0, record);
  // The backup must be complete before the relinking makes its first change to the data file. It
  // leaves `record` untouched, so the root reference can still be read from it.
  WriteBackup(engine, record, backup_name);
  file.RootRef = LoadInt32(record, 8);
  RelinkFreeRecords(engine, file, record, nullptr);
}

}  // namespace db
