#include "cli/backup_commands.h"

#include <optional>
#include <string_view>
#include <vector>

#include "characters/change.h"
#include "characters/change_marker.h"
#include "characters/database.h"
#include "characters/database_check.h"
#include "characters/database_lock.h"
#include "characters/sort_copy_restore.h"
#include "cli/backup_folders.h"
#include "cli/command_engine.h"
#include "cli/database_files.h"
#include "os/exact_name.h"
#include "os/file_exists.h"
#include "os/file_names.h"
#include "os/io_codes.h"
#include "os/posix_file_system.h"

namespace cli {
namespace {

// The name a restore stages each file under before renaming it into place:
// the suffix the open removes beside the indexes.
constexpr std::string_view kStagedSuffix = ".NEW";

// Takes the lock for a command; false, with the reason printed, when another
// program holds the database or it cannot be locked.
bool Lock(os::FileSystem& files, characters::DatabaseLock& lock, const std::string& data_file,
          const char* command, const Output& output) {
  switch (lock.Acquire(files, data_file)) {
    case characters::LockOutcome::kTaken:
      break;
    case characters::LockOutcome::kHeldElsewhere:
      std::fprintf(output.err, "sagekeep %s: %s (nothing copied)\n", command,
                   LockedMessage(data_file).c_str());
      return false;
    case characters::LockOutcome::kUnavailable:
      // Nothing to hold without a data file or its marker: a restore into
      // a database that is not there.
      if (!os::FileExists(files, data_file)) break;
      std::fprintf(output.err, "sagekeep %s: %s cannot be locked\n", command, data_file.c_str());
      return false;
  }
  const std::string copy = characters::SortCopyNameFor(data_file);
  if (os::FileExists(files, copy)) {
    std::fprintf(output.err,
                 "sagekeep %s: %s is left by a sort that was cut short and may hold characters "
                 "%s lacks; open the database in the program to restore it (nothing done)\n",
                 command, copy.c_str(), data_file.c_str());
    return false;
  }
  return true;
}

// A file the restore would put its copy in place of must be a regular file
// that may be written; an empty text when they all are.
std::string UnreplaceableFile(os::FileSystem& files, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const os::StatResult found = files.Stat(name);
    if (found.code == 0 &&
        (found.info.kind != os::FileInfo::Kind::kRegular || !found.info.writable)) {
      return name;
    }
  }
  return {};
}

// The backup's files copied beside the database's under the staged names,
// synced; on failure the staged copies are removed again.
bool StageCopies(os::FileSystem& files, const std::string& from,
                 const std::vector<std::string>& names, std::string& error) {
  const auto staged = [](const std::string& name) { return name + std::string(kStagedSuffix); };
  bool copied = true;
  for (const std::string& name : names) {
    // Left by a restore that was stopped: a copy, never the only one.
    if (os::ExistsExactly(files, staged(name))) files.Remove(staged(name));
    copied = CopyFile(files, from + "/" + os::NameWithExtension(name), staged(name), name, error);
    if (!copied) break;
  }
  if (copied) {
    const std::int16_t code = files.SyncDirectoryOf(names.front());
    copied = code == 0 || (error = Failure(names.front(), code), false);
  }
  if (!copied) {
    for (const std::string& name : names) {
      if (os::ExistsExactly(files, staged(name))) files.Remove(staged(name));
    }
  }
  return copied;
}

// Renames the staged copies over the database's files, the indexes first
// and the data file last; every rename made durable.
bool PutStagedCopiesInPlace(os::FileSystem& files, const std::vector<std::string>& names) {
  std::vector<std::string> order = names;
  std::rotate(order.begin(), order.begin() + 1, order.end());
  for (const std::string& name : order) {
    if (files.Rename(name + std::string(kStagedSuffix), name) != 0) return false;
  }
  return files.SyncDirectoryOf(names.front()) == 0;
}

}  // namespace

int RunBackup(const BackupOptions& options, const Output& output) {
  os::PosixFileSystem files;
  return RunBackupOn(files, options, output);
}

int RunBackupOn(os::FileSystem& files, const BackupOptions& options, const Output& output) {
  const std::string data_file = DataFileName(options.database);
  if (const os::StatResult found = files.Stat(data_file); found.code != 0) {
    std::fprintf(output.err, "%s: cannot be read: %s\n", data_file.c_str(),
                 os::IoCodeText(found.code).c_str());
    return kStatusUsage;
  }
  characters::DatabaseLock lock;
  if (!Lock(files, lock, data_file, "backup", output)) return kStatusProblem;
  const std::string directory =
      Absolute(options.to.empty() ? DefaultBackupDirectory(data_file) : options.to);
  std::string error;
  const std::optional<std::string> folder =
      MakeBackup(files, data_file, directory, /*checked=*/true, output, error);
  if (!folder) {
    std::fprintf(output.err, "sagekeep backup: %s\n", error.c_str());
    return kStatusProblem;
  }
  std::fprintf(output.out, "%s\n", folder->c_str());
  if (options.keep) KeepNewest(files, directory, data_file, *options.keep, output);
  return kStatusSuccess;
}

int RunRestore(const RestoreOptions& options, const Output& output) {
  os::PosixFileSystem files;
  return RunRestoreOn(files, options, output);
}

int RunRestoreOn(os::FileSystem& files, const RestoreOptions& options, const Output& output) {
  const std::string data_file = DataFileName(options.database);
  const std::string from = Absolute(options.from);
  if (const os::StatResult found = files.Stat(from);
      found.code != 0 || found.info.kind != os::FileInfo::Kind::kDirectory) {
    std::fprintf(output.err, "sagekeep restore: %s: cannot be read: %s\n", from.c_str(),
                 found.code != 0 ? os::IoCodeText(found.code).c_str() : "it is no folder");
    return kStatusUsage;
  }
  const characters::CheckReport report =
      characters::CheckDatabase(files, from + "/" + os::NameWithExtension(data_file));
  if (!report.Sound()) {
    for (const std::string& problem : report.problems) {
      std::fprintf(output.err, "%s\n", problem.c_str());
    }
    std::fprintf(output.err, "sagekeep restore: %s is no sound backup of %s: nothing changed\n",
                 from.c_str(), data_file.c_str());
    return report.unreadable ? kStatusUsage : kStatusProblem;
  }
  const std::vector<std::string> names = DatabaseFiles(data_file);
  if (const std::string refused = UnreplaceableFile(files, names); !refused.empty()) {
    std::fprintf(output.err,
                 "sagekeep restore: %s is no file that may be written: nothing changed\n",
                 refused.c_str());
    return kStatusProblem;
  }
  characters::DatabaseLock lock;
  std::string error;
  if (!Lock(files, lock, data_file, "restore", output)) return kStatusProblem;
  if (os::FileExists(files, data_file)) {
    const std::optional<std::string> kept =
        MakeBackup(files, data_file, Absolute(DefaultBackupDirectory(data_file)),
                   /*checked=*/false, output, error);
    if (!kept) {
      std::fprintf(output.err, "sagekeep restore: %s: nothing changed\n", error.c_str());
      return kStatusProblem;
    }
    std::fprintf(output.err, "the files replaced are kept in %s\n", kept->c_str());
  }
  if (!StageCopies(files, from, names, error)) {
    std::fprintf(output.err, "sagekeep restore: %s: nothing changed\n", error.c_str());
    return kStatusProblem;
  }
  // The marker is raised once every copy is on disk beside its file and the
  // data file is renamed last: stopped in between, the next open builds the
  // indexes again from whichever data file is there.
  CommandEngine command;
  characters::Database target;
  target.DatabaseName = data_file;
  target.ChangeMarked = characters::ChangeMarkerFound(files, data_file);
  characters::Change change(command.engine(), target);
  bool done = PutStagedCopiesInPlace(files, names);
  if (done) {
    change.Done();
    done = characters::ClearChangeMarker(command.engine(), target) == 0;
  }
  if (!done) {
    std::fprintf(output.err,
                 "sagekeep restore: %s could not be put back whole; its indexes are built again "
                 "when it is opened next (or run sagekeep restore again)\n",
                 data_file.c_str());
    return kStatusProblem;
  }
  std::fprintf(output.err, "%s restored from %s\n", data_file.c_str(), from.c_str());
  return kStatusSuccess;
}

}  // namespace cli
