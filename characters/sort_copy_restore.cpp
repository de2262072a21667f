#include "characters/sort_copy_restore.h"

#include "characters/change.h"
#include "characters/change_marker.h"
#include "characters/character_record.h"
#include "characters/database.h"
#include "characters/rebuild_indexes.h"
#include "db/data_file.h"
#include "db/index_checker.h"
#include "os/exact_name.h"
#include "os/file_names.h"
#include "os/io_codes.h"

namespace characters {
namespace {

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
                          if (!IsEmptySlot(bytes)) ++contents.characters;
                        });
  opened.file->Close();
  contents.sound = check.slot_count > 0 &&
                   check.problems.size() == static_cast<std::size_t>(check.unchained_free);
  return contents;
}

}  // namespace

std::string SortCopyNameFor(std::string_view data_file_name) {
  return os::PathWithoutExtension(data_file_name) + ".@@@";
}

SortCopyFindings InspectSortCopy(os::FileSystem& files, const std::string& data_file_name) {
  return {Contents(files, SortCopyNameFor(data_file_name)), Contents(files, data_file_name)};
}

std::string ReplacedDataFileName(const std::string& data_file_name) {
  return data_file_name + ".REPLACED";
}

RestoreResult RestoreSortCopy(db::Engine& engine, const std::string& data_file_name) {
  os::FileSystem& files = engine.Files;
  Database restored;
  const std::string on_disk = os::NameOnDisk(files, data_file_name);
  restored.DatabaseName = on_disk.empty() ? data_file_name : on_disk;
  restored.IndexFileNames = IndexFileNamesFor(restored.DatabaseName);
  const std::string& name = restored.DatabaseName;
  const std::string copy = SortCopyNameFor(name);
  if (!on_disk.empty() && restored.Lock.Acquire(files, name) == LockOutcome::kHeldElsewhere) {
    return RestoreResult::kHeldElsewhere;
  }
  restored.ChangeMarked = ChangeMarkerFound(files, name);
  Change change(engine, restored);
  if (!on_disk.empty()) {
    const std::string replaced = ReplacedDataFileName(name);
    files.Remove(replaced);
    if (files.Rename(name, replaced) != 0 || files.SyncDirectoryOf(replaced) != 0) {
      return RestoreResult::kNotRenamed;
    }
  }
  // Renamed onto a file of exactly the data file's name, so that it never
  // lands on another whose name differs only in case.
  os::OpenResult placeholder = files.CreateNew(name, copy);
  if (placeholder.file) placeholder.file->Close();
  if (files.Rename(copy, name) != 0) {
    if (!on_disk.empty()) files.Rename(ReplacedDataFileName(name), name);
    files.SyncDirectoryOf(name);
    return RestoreResult::kNotRenamed;
  }
  if (files.SyncDirectoryOf(name) != 0) return RestoreResult::kNotRenamed;
  db::OpenFile(engine, restored.CharacterFile, name, kCharacterRecordSize);
  MendDataFile(engine, restored);
  BuildIndexesAnew(engine, restored);
  change.Done();
  CloseDatabase(engine, restored);
  return RestoreResult::kRestored;
}

}  // namespace characters
