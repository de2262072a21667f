#include "characters/open_policy.h"

#include <vector>

#include "characters/change.h"
#include "characters/change_marker.h"
#include "characters/created_files_guard.h"
#include "characters/database_check.h"
#include "characters/read_only.h"
#include "characters/rebuild_indexes.h"
#include "db/byte_order.h"
#include "db/error_codes.h"
#include "db/external_sort.h"
#include "db/fatal_error.h"
#include "db/header_repair.h"
#include "os/exact_name.h"
#include "os/file_exists.h"
#include "os/io_codes.h"

namespace characters {
namespace {

constexpr std::string_view kNewSuffix = ".NEW";

// Read-only is decided by the mode bits, so that it holds for every user;
// a file the system refuses for writing is read-only too (below).
db::Access AccessFor(os::FileSystem& files, const std::string& name, bool read_only_open) {
  if (read_only_open) return db::Access::kReadOnly;
  const os::StatResult found = files.Stat(name);
  return found.code == 0 && !found.info.writable ? db::Access::kReadOnly : db::Access::kReadWrite;
}

// The steps of one open and what they found.
class Opening {
 public:
  Opening(db::Engine& engine, Database& database, OpenDecisions& decisions,
          const OpenOptions& options)
      : engine_(engine),
        files_(engine.Files),
        database_(database),
        decisions_(decisions),
        options_(options),
        guard_(engine) {}

  bool Run();

 private:
  bool TakeLock();
  void RemoveLeftovers();
  bool OpenDataFile();
  bool MakeDataFile(bool afresh);
  void MakeMarker();
  bool RepairHeader();
  void OpenIndexes();
  bool OpenIndex(int k);
  bool DecideOnIndexes();
  void Mend();

  void Tell(OpenFinding finding, std::string file = {}, std::string detail = {}) {
    decisions_.Tell({finding, std::move(file), std::move(detail)});
  }
  bool Agree(OpenFinding finding, std::string file = {}, std::string detail = {}) {
    return decisions_.Agree({finding, std::move(file), std::move(detail)});
  }
  const std::string& name() const { return database_.DatabaseName; }

  db::Engine& engine_;
  os::FileSystem& files_;
  Database& database_;
  OpenDecisions& decisions_;
  const OpenOptions& options_;
  CreatedFilesGuard guard_;
  bool held_elsewhere_ = false;
  bool interrupted_ = false;
  bool rebuild_ = false;
  bool created_ = false;
  std::string damaged_index_;
  std::string missing_index_;
  std::string read_only_index_;
  CheckReport check_;
};

bool Opening::TakeLock() {
  if (database_.Lock.Acquire(files_, name()) != LockOutcome::kHeldElsewhere) return true;
  if (!Agree(OpenFinding::kHeldElsewhere, name())) return false;
  held_elsewhere_ = true;
  database_.HeldElsewhere = true;
  return true;
}

// What a rebuild (the indexes') or a restore (all five files') stopped in
// the middle left under <file>.NEW: never the only copy of anything.
void Opening::RemoveLeftovers() {
  std::vector<std::string> names(database_.IndexFileNames.begin(), database_.IndexFileNames.end());
  names.push_back(name());
  for (const std::string& file : names) {
    const std::string leftover = file + std::string(kNewSuffix);
    if (os::ExistsExactly(files_, leftover)) files_.Remove(leftover);
  }
  files_.Remove(std::string(db::kSortWorkFileName));
}

bool Opening::MakeDataFile(bool afresh) {
  if (!afresh) guard_.Track(database_.CharacterFile, name());
  db::MakeFile(engine_, database_.CharacterFile, name(), kCharacterRecordSize);
  if (!engine_.OK) {
    Tell(OpenFinding::kCannotCreate, name());
    return false;
  }
  created_ = true;
  MakeMarker();
  database_.Lock.Acquire(files_, name());
  if (afresh) {
    Tell(OpenFinding::kMadeAfresh, name());
    rebuild_ = true;  // indexes left beside it name records it never held
  }
  return true;
}

// The change marker holds the database's lock (database_lock.h): made with
// the data file, so that a new database is held from its first file on. A
// marker that cannot be made is a failure like that of any other file of a
// new database.
void Opening::MakeMarker() {
  const std::string marker = ChangeMarkerName(name());
  if (os::FileExists(files_, marker)) return;
  guard_.Track(marker);
  if (const std::int16_t code = MakeSettledMarker(files_, name()); code != 0) {
    engine_.DbErrorCode = code;
    db::FatalError(engine_, 0, marker);
  }
}

bool Opening::RepairHeader() {
  // The repair writes the data file and the rebuild after it the indexes.
  const std::string read_only = ReadOnlyFileOnDisk(files_, name());
  if (held_elsewhere_ || !read_only.empty()) {
    Tell(OpenFinding::kCannotRepairHeader, held_elsewhere_ ? name() : read_only, name());
    return false;
  }
  const std::string backup = HeaderBackupName(name());
  if (!interrupted_ && !Agree(OpenFinding::kHeaderDamaged, name(), backup)) return false;
  Change change(engine_, database_);
  db::RepairDataFileHeader(engine_, name(), kCharacterRecordSize, backup);
  db::OpenFile(engine_, database_.CharacterFile, name(), kCharacterRecordSize);
  change.Done();
  rebuild_ = true;
  return true;
}

bool Opening::OpenDataFile() {
  const os::StatResult found = files_.Stat(name());
  const bool exists = !os::IsNotFound(found.code);
  if (exists && !held_elsewhere_ && IsUnmadeDataFile(files_, name())) {
    return MakeDataFile(true);
  }
  if (!exists && !options_.may_create) {
    Tell(OpenFinding::kCannotCreate, name());
    return false;
  }
  if (!exists) return MakeDataFile(false);
  db::DataFile& file = database_.CharacterFile;
  const db::Access access = AccessFor(files_, name(), held_elsewhere_);
  db::FileCheck check = db::OpenCheckedFile(engine_, file, name(), kCharacterRecordSize, access);
  if (check == db::FileCheck::kCannotOpen && engine_.DbErrorCode == db::kAccessDenied &&
      access == db::Access::kReadWrite) {
    check = db::OpenCheckedFile(engine_, file, name(), kCharacterRecordSize, db::Access::kReadOnly);
  }
  switch (check) {
    case db::FileCheck::kSound:
      return true;
    case db::FileCheck::kCannotOpen:
      Tell(OpenFinding::kCannotCreate, name());
      return false;
    case db::FileCheck::kForeign:
      Tell(OpenFinding::kNotADatabase, name());
      return false;
    case db::FileCheck::kDamaged:
      return RepairHeader();
  }
  return false;
}

// Opens index k, creating it when there is none (noted, as the indexes must
// then be built from the records); false when it is damaged (and then not
// open).
bool Opening::OpenIndex(int k) {
  db::IndexFile& index = database_.Index(k);
  const std::string& index_name = database_.IndexFileNames[k];
  const IndexDefinition& definition = kIndexDefinitions[k];
  const auto open = [&](db::Access access) {
    return db::OpenCheckedIndex(engine_, index, index_name, definition.key_length,
                                definition.allow_duplicates, access);
  };
  db::Access access = AccessFor(files_, index_name, held_elsewhere_);
  db::FileCheck check = open(access);
  if (check == db::FileCheck::kCannotOpen && engine_.DbErrorCode == db::kAccessDenied &&
      access == db::Access::kReadWrite) {
    access = db::Access::kReadOnly;
    check = open(access);
  }
  if (check != db::FileCheck::kCannotOpen && access == db::Access::kReadOnly && !held_elsewhere_ &&
      read_only_index_.empty()) {
    read_only_index_ = index_name;
  }
  if (check == db::FileCheck::kSound) return true;
  if (check == db::FileCheck::kDamaged || held_elsewhere_) return false;
  if (os::IsNotFound(engine_.DbErrorCode)) {
    guard_.Track(index, index_name);
    if (missing_index_.empty()) missing_index_ = index_name;
  }
  db::MakeIndex(engine_, index, index_name, definition.key_length, definition.allow_duplicates);
  return true;
}

void Opening::OpenIndexes() {
  for (int k = 0; k < kIndexCount; ++k) {
    if (!OpenIndex(k) && damaged_index_.empty()) damaged_index_ = database_.IndexFileNames[k];
  }
}

// Decides whether the indexes are built again; false when the database
// cannot be opened.
bool Opening::DecideOnIndexes() {
  // Building the indexes again replaces every index file.
  const bool rebuildable = read_only_index_.empty() && !held_elsewhere_;
  if (!damaged_index_.empty() && !rebuildable) {
    Tell(OpenFinding::kCannotRepairIndex, held_elsewhere_ ? name() : read_only_index_,
         damaged_index_);
    return false;
  }
  if (held_elsewhere_) return true;  // what the holder writes is not this program's to judge
  if (!damaged_index_.empty() && !rebuild_ && !interrupted_ &&
      !Agree(OpenFinding::kIndexDamaged, damaged_index_)) {
    return false;
  }
  if (interrupted_ && !rebuildable) {
    // The marker stays at "1", so the rebuild follows once the files can be
    // written again.
    Tell(OpenFinding::kInterruptedReadOnly, read_only_index_);
    return true;
  }
  // A data file with records beside a new empty index: built from it.
  if (!missing_index_.empty() && db::LiveRecs(database_.CharacterFile) > 0) rebuild_ = true;
  if (interrupted_ || rebuild_ || !damaged_index_.empty()) {
    rebuild_ = true;
    return true;
  }
  if (created_ || !options_.check_indexes) return true;
  // The indexes are trusted only when they hold exactly the records' keys.
  check_ = CheckDatabase(files_, name());
  if (!check_.disagreeing_index.empty()) {
    if (!rebuildable) {
      Tell(OpenFinding::kCannotRepairIndex, read_only_index_, check_.disagreeing_index);
      return false;
    }
    if (!Agree(OpenFinding::kIndexesDisagree, check_.disagreeing_index)) return false;
    rebuild_ = true;
  }
  if (check_.unchained_free > 0 || check_.blank_records > 0 || check_.cut_short_bytes > 0) {
    rebuild_ = true;
  }
  return true;
}

// Builds the indexes again, first mending the data file (the data file
// allowing): a partial record at its end cut off, the records the free chain
// lost and the empty slots of an append cut short put on it. A database
// found interrupted is told so first, with the empty slots freed.
void Opening::Mend() {
  Change change(engine_, database_);
  const std::int32_t freed = MendDataFile(engine_, database_);
  if (interrupted_) {
    Tell(OpenFinding::kInterruptedChange, {},
         freed == 0 ? std::string()
                    : std::to_string(freed) +
                          (freed == 1 ? " empty record was freed." : " empty records were freed."));
  }
  decisions_.RebuildBegins();
  BuildIndexesAnew(engine_, database_);
  decisions_.RebuildEnds();
  change.Done();
  // Mended and durable: a stop from here on finds the database settled.
  SettleChange(engine_, database_);
}

bool Opening::Run() {
  if (!TakeLock()) return false;
  if (!held_elsewhere_) RemoveLeftovers();
  // The holder's marker says only that it is working.
  interrupted_ = !held_elsewhere_ && ChangeMarkerFound(files_, name());
  database_.ChangeMarked = interrupted_;
  if (!OpenDataFile()) return false;
  OpenIndexes();
  if (!DecideOnIndexes()) return false;
  if (rebuild_) Mend();
  database_.DatabaseOpen = true;
  return true;
}

void ForgetNames(Database& database) {
  database.DatabaseName.clear();
  database.IndexFileNames = {};
}

}  // namespace

bool IsUnmadeDataFile(os::FileSystem& files, const std::string& name) {
  const os::StatResult found = files.Stat(name);
  if (found.code != 0 || found.info.kind != os::FileInfo::Kind::kRegular || !found.info.writable ||
      found.info.size >= kCharacterRecordSize) {
    return false;
  }
  if (found.info.size == 0) return true;
  constexpr std::size_t kRecSizeAt = 12, kHeaderFieldsEnd = 14;
  if (found.info.size < kHeaderFieldsEnd) return false;
  os::OpenResult opened = files.OpenForReading(name);
  if (!opened.file) return false;
  std::vector<std::uint8_t> bytes(found.info.size);
  const os::IoResult read = opened.file->Read(0, bytes);
  opened.file->Close();
  if (read.code != 0 || read.bytes != bytes.size()) return false;
  const auto rest = std::span(bytes).subspan(kHeaderFieldsEnd);
  return db::LoadUint16(bytes, kRecSizeAt) == kCharacterRecordSize && IsEmptySlot(rest);
}

bool OpenDatabase(db::Engine& engine, Database& database, const std::string& name,
                  OpenDecisions& decisions, const OpenOptions& options) {
  CloseDatabase(engine, database);
  database.DatabaseName = name;
  database.IndexFileNames = IndexFileNamesFor(name);
  database.OpenChanges = 0;
  if (Opening(engine, database, decisions, options).Run()) return true;
  CloseDatabase(engine, database);
  ForgetNames(database);
  return false;
}

}  // namespace characters
