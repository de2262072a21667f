#include "characters/sort_copy_restore.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string_view>

#include "characters/change.h"
#include "characters/change_marker.h"
#include "characters/character_record.h"
#include "characters/database.h"
#include "characters/rebuild_indexes.h"
#include "db/byte_order.h"
#include "db/data_file.h"
#include "db/fatal_error.h"
#include "db/index_checker.h"
#include "db/record_scan.h"
#include "os/exact_name.h"
#include "os/file_exists.h"
#include "os/file_names.h"
#include "os/io_codes.h"

namespace characters {
namespace {

std::uint64_t Print(std::span<const std::uint8_t> bytes) {
  return std::hash<std::string_view>{}(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Notes a live record: its bytes' print and, unless it is an empty slot, a
// character.
void NoteLive(DataFileContents& contents, std::span<const std::uint8_t> bytes) {
  if (IsEmptySlot(bytes)) return;
  ++contents.characters;
  contents.prints.push_back(Print(bytes));
}

DataFileContents Contents(os::FileSystem& files, const std::string& name) {
  DataFileContents contents;
  os::OpenResult opened = files.OpenForReading(name);
  if (!opened.file) {
    contents.exists = !os::IsNotFound(opened.code);
    return contents;
  }
  contents.exists = true;
  const db::DataFileCheck check =
      db::CheckDataFile(*opened.file, kCharacterRecordSize,
                        [&contents](std::int32_t, std::span<const std::uint8_t> bytes) {
                          NoteLive(contents, bytes);
                        });
  if (check.slot_count == 0) {
    // A header that cannot be read: the records behind it are read all the
    // same, as a repair of the header would read them.
    const auto slots = static_cast<std::int32_t>(opened.file->Size() / kCharacterRecordSize);
    db::ScanFileRecords(*opened.file, kCharacterRecordSize, 1, slots - 1, db::ScanOrder::kRising,
                        [&contents](std::int32_t, std::span<const std::uint8_t> bytes) {
                          if (db::LoadInt32(bytes, 0) == 0) NoteLive(contents, bytes);
                          return true;
                        });
  }
  opened.file->Close();
  contents.sound = check.slot_count > 0 &&
                   check.problems.size() == static_cast<std::size_t>(check.unchained_free);
  std::sort(contents.prints.begin(), contents.prints.end());
  return contents;
}

// How many of `data`'s prints `copy` lacks (each print counted as often as
// it stands).
std::int32_t Lacking(const std::vector<std::uint64_t>& copy,
                     const std::vector<std::uint64_t>& data) {
  std::vector<std::uint64_t> lacking;
  std::set_difference(data.begin(), data.end(), copy.begin(), copy.end(),
                      std::back_inserter(lacking));
  return static_cast<std::int32_t>(lacking.size());
}

// A rename or directory sync that failed once the files began to move is
// fatal: the marker stays at "1", and the next open tells what it finds.
void RequireSynced(db::Engine& engine, std::int16_t code, const std::string& name) {
  if (code == 0) return;
  engine.DbErrorCode = code;
  db::FatalError(engine, 0, name);
}

}  // namespace

std::string SortCopyNameFor(std::string_view data_file_name) {
  return os::PathWithoutExtension(data_file_name) + ".@@@";
}

SortCopyFindings InspectSortCopy(os::FileSystem& files, const std::string& data_file_name) {
  SortCopyFindings found{Contents(files, SortCopyNameFor(data_file_name)),
                         Contents(files, data_file_name)};
  found.only_in_data = Lacking(found.copy.prints, found.data.prints);
  return found;
}

std::string ReplacedDataFileName(const std::string& data_file_name, int n) {
  return data_file_name + ".REPLACED" + (n == 1 ? "" : "-" + std::to_string(n));
}

void RemoveReplacedDataFiles(os::FileSystem& files, const std::string& data_file_name) {
  for (int n = 1; os::FileExists(files, ReplacedDataFileName(data_file_name, n)); ++n) {
    files.Remove(ReplacedDataFileName(data_file_name, n));
  }
}

RestoreOutcome RestoreSortCopy(db::Engine& engine, const std::string& data_file_name) {
  os::FileSystem& files = engine.Files;
  Database restored;
  const std::string on_disk = os::NameOnDisk(files, data_file_name);
  restored.DatabaseName = on_disk.empty() ? data_file_name : on_disk;
  restored.IndexFileNames = IndexFileNamesFor(restored.DatabaseName);
  const std::string& name = restored.DatabaseName;
  const std::string copy = SortCopyNameFor(name);
  if (restored.Lock.Acquire(files, name) == LockOutcome::kHeldElsewhere) {
    return {RestoreResult::kHeldElsewhere, {}};
  }
  restored.ChangeMarked = ChangeMarkerFound(files, name);
  Change change(engine, restored);
  std::string replaced;
  if (!on_disk.empty()) {
    int n = 1;
    while (os::FileExists(files, ReplacedDataFileName(name, n))) ++n;
    replaced = ReplacedDataFileName(name, n);
    if (files.Rename(name, replaced) != 0) return {RestoreResult::kNotRenamed, {}};
    RequireSynced(engine, files.SyncDirectoryOf(replaced), replaced);
  }
  // Renamed onto a file of exactly the data file's name, so that it never
  // lands on another whose name differs only in case.
  os::OpenResult placeholder = files.CreateNew(name, copy);
  if (placeholder.file) placeholder.file->Close();
  if (files.Rename(copy, name) != 0) {
    // Put back where it was; a rename that fails here too is fatal (the
    // marker stays, and the replaced file keeps its name).
    if (!replaced.empty()) RequireSynced(engine, files.Rename(replaced, name), name);
    RequireSynced(engine, files.SyncDirectoryOf(name), name);
    return {RestoreResult::kNotRenamed, {}};
  }
  RequireSynced(engine, files.SyncDirectoryOf(name), name);
  db::OpenFile(engine, restored.CharacterFile, name, kCharacterRecordSize);
  MendDataFile(engine, restored);
  BuildIndexesAnew(engine, restored);
  change.Done();
  CloseDatabase(engine, restored);
  return {RestoreResult::kRestored, replaced};
}

}  // namespace characters
