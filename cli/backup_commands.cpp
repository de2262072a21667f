#include "cli/backup_commands.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "characters/change.h"
#include "characters/change_marker.h"
#include "characters/database.h"
#include "characters/database_check.h"
#include "characters/database_lock.h"
#include "characters/sort_copy_restore.h"
#include "cli/command_engine.h"
#include "cli/database_files.h"
#include "cli/file_access.h"
#include "os/ascii_case.h"
#include "os/current_directory.h"
#include "os/exact_name.h"
#include "os/file_exists.h"
#include "os/file_names.h"
#include "os/io_codes.h"
#include "os/posix_file_system.h"

namespace cli {
namespace {

// Copies are made in pieces of this size: a data file may be hundreds of
// megabytes.
constexpr std::size_t kCopyChunkBytes = std::size_t{1} << 20;

// The name a restore stages each file under before renaming it into place:
// the suffix the open removes beside the indexes.
constexpr std::string_view kStagedSuffix = ".NEW";

// The data file and its four index files.
std::vector<std::string> DatabaseFiles(const std::string& data_file) {
  std::vector<std::string> names = {data_file};
  for (const std::string& index : characters::IndexFileNamesFor(data_file)) names.push_back(index);
  return names;
}

std::string BaseName(const std::string& data_file) {
  const std::string file = os::NameWithExtension(data_file);
  return file.substr(0, file.size() - 4);  // without ".DAT"
}

std::string Stamp(std::chrono::system_clock::time_point when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// `path` as it must be printed: usable from where the command was started,
// which need not be the data directory the command works in.
std::string Absolute(const std::string& path) {
  if (path.empty() || path[0] == '/') return path;
  const std::string here = os::CurrentDirectory();
  return here.empty() ? path : here + "/" + path;
}

std::string Failure(const std::string& name, std::int16_t code) {
  return name + ": " + os::IoCodeText(code);
}

// Copies `from` to the new file `to` (with the permissions of `like`, when
// named) piece by piece, synced. A copy that fails is removed.
bool CopyFile(os::FileSystem& files, const std::string& from, const std::string& to,
              const std::string& like, std::string& error) {
  const std::unique_ptr<os::File> source = OpenToRead(files, from, error);
  if (!source) {
    error = from + ": cannot be read: " + error;
    return false;
  }
  os::OpenResult created = files.CreateNew(to, like);
  if (created.code != 0) {
    error = to + ": cannot be made: " + os::IoCodeText(created.code);
    return false;
  }
  std::vector<std::uint8_t> chunk(kCopyChunkBytes);
  std::int64_t offset = 0;
  std::int16_t code = 0;
  bool read_failed = false;
  while (code == 0) {
    const os::IoResult read = source->Read(offset, chunk);
    if (read.code != 0) {
      code = read.code;
      read_failed = true;
      break;
    }
    if (read.bytes == 0) break;
    const os::IoResult written = created.file->Write(offset, std::span(chunk).first(read.bytes));
    code = written.code != 0 || written.bytes == read.bytes ? written.code : os::kDiskWriteError;
    offset += static_cast<std::int64_t>(read.bytes);
  }
  if (code == 0) code = created.file->Sync();
  const std::int16_t closed = created.file->Close();
  if (code == 0) code = closed;
  if (code == 0) return true;
  files.Remove(to);
  error = read_failed ? from + ": cannot be read: " + os::IoCodeText(code)
                      : to + ": cannot be written: " + os::IoCodeText(code);
  return false;
}

// Makes `directory` and any directory above it that is missing.
bool MakeDirectories(os::FileSystem& files, const std::string& directory, std::string& error) {
  for (std::size_t end = directory.find('/', 1);; end = directory.find('/', end + 1)) {
    const std::string step = directory.substr(0, end);
    const os::StatResult found = files.Stat(step);
    if (found.code == 0 && found.info.kind != os::FileInfo::Kind::kDirectory) {
      error = step + ": is no directory";
      return false;
    }
    if (found.code != 0) {
      const std::int16_t made = files.MakeDirectory(step);
      if (made != 0) {
        error = step + ": cannot be made: " + os::IoCodeText(made);
        return false;
      }
    }
    if (end == std::string::npos) return true;
  }
}

// What a backup folder of the database is made of: the five files (and
// the change marker a rebuild of the copy's indexes writes beside them).
std::vector<std::string> BackupContents(const std::string& folder, const std::string& data_file) {
  std::vector<std::string> names;
  for (const std::string& name : DatabaseFiles(data_file)) {
    names.push_back(folder + "/" + os::NameWithExtension(name));
  }
  names.push_back(characters::ChangeMarkerName(names.front()));
  return names;
}

enum class Removal { kRemoved, kOtherFilesLeft, kFailed };

// Removes what a backup wrote into `folder`, then the folder when that
// leaves it empty; anything else in it stays, and so does the folder.
Removal RemoveBackupFolder(os::FileSystem& files, const std::string& folder,
                           const std::string& data_file) {
  bool removed = true;
  for (const std::string& name : BackupContents(folder, data_file)) {
    if (os::ExistsExactly(files, name)) removed = files.Remove(name) == 0 && removed;
  }
  const std::int16_t code = files.RemoveDirectory(folder);
  if (code == 0) files.SyncDirectoryOf(folder);
  if (code == 0 || os::IsNotFound(code)) return removed ? Removal::kRemoved : Removal::kFailed;
  return code == os::kAccessDenied && removed ? Removal::kOtherFilesLeft : Removal::kFailed;
}

// The database's files copied into the new folder `folder`.
bool CopyDatabase(os::FileSystem& files, const std::string& data_file, const std::string& folder,
                  std::string& error) {
  if (const std::int16_t made = files.MakeDirectory(folder); made != 0) {
    error = folder + ": cannot be made: " + os::IoCodeText(made);
    return false;
  }
  for (const std::string& name : DatabaseFiles(data_file)) {
    if (!CopyFile(files, name, folder + "/" + os::NameWithExtension(name), "", error)) {
      return false;
    }
  }
  if (const std::int16_t code = files.SyncDirectoryOf(folder + "/x"); code != 0) {
    error = Failure(folder, code);
    return false;
  }
  return true;
}

std::string DefaultBackupDirectory(const std::string& data_file) {
  const std::size_t slash = data_file.rfind('/');
  return slash == std::string::npos ? "backups" : data_file.substr(0, slash) + "/backups";
}

// A backup folder's name: the database's name, the time stamp, and from
// the second backup taken within one second on "-2", "-3" …
struct BackupName {
  std::string stamp;
  int sequence = 1;

  std::string FolderFor(const std::string& base) const {
    return base + "-" + stamp + (sequence > 1 ? "-" + std::to_string(sequence) : "");
  }
  bool operator<(const BackupName& other) const {
    return stamp != other.stamp ? stamp < other.stamp : sequence < other.sequence;
  }
};

// The name of a backup folder of the database `base`: `base`, "-", 8
// digits, "-", 6 digits, perhaps "-" and a number from 2; nothing else.
std::optional<BackupName> ParseBackupName(const std::string& folder, const std::string& base) {
  constexpr std::string_view kStamp = "-########-######";
  if (folder.size() < base.size() + kStamp.size() || folder.compare(0, base.size(), base) != 0) {
    return std::nullopt;
  }
  for (std::size_t i = 0; i < kStamp.size(); ++i) {
    const char c = folder[base.size() + i];
    if (kStamp[i] == '#' ? !os::IsAsciiDigit(c) : c != kStamp[i]) return std::nullopt;
  }
  BackupName name{folder.substr(base.size() + 1, kStamp.size() - 1)};
  const std::string rest = folder.substr(base.size() + kStamp.size());
  if (rest.empty()) return name;
  if (rest.size() < 2 || rest.size() > 6 || rest[0] != '-' || rest[1] == '0' ||
      !std::all_of(rest.begin() + 1, rest.end(), [](char c) { return os::IsAsciiDigit(c); })) {
    return std::nullopt;
  }
  name.sequence = std::stoi(rest.substr(1));
  return name.sequence > 1 ? std::optional(name) : std::nullopt;
}

// The first folder name of this second that neither a backup nor a
// backup being written has taken.
std::optional<std::string> FreeBackupFolder(os::FileSystem& files, const std::string& directory,
                                            const std::string& base, std::string& error) {
  constexpr int kMostInOneSecond = 99999;
  BackupName name{Stamp(std::chrono::system_clock::now())};
  for (; name.sequence <= kMostInOneSecond; ++name.sequence) {
    const std::string folder = name.FolderFor(base);
    if (!os::FileExists(files, directory + "/" + folder)) return folder;
  }
  error = directory + ": no free name for a backup of this second";
  return std::nullopt;
}

// Makes DIR/NAME-stamp from the database's files; `checked` backups must
// pass the database check. The folder's path, or nothing with `error` set.
std::optional<std::string> MakeBackup(os::FileSystem& files, const std::string& data_file,
                                      const std::string& directory, bool checked,
                                      const Output& output, std::string& error) {
  if (!MakeDirectories(files, directory, error)) return std::nullopt;
  const std::optional<std::string> name =
      FreeBackupFolder(files, directory, BaseName(data_file), error);
  if (!name) return std::nullopt;
  const std::string final_folder = directory + "/" + *name;
  const std::string partial = directory + "/." + *name + ".partial";
  // Left by a backup that was stopped: only what it wrote is removed.
  if (os::FileExists(files, partial) &&
      RemoveBackupFolder(files, partial, data_file) != Removal::kRemoved) {
    error = partial + ": holds files no backup wrote, or cannot be removed";
    return std::nullopt;
  }
  const auto fail = [&]() -> std::optional<std::string> {
    RemoveBackupFolder(files, partial, data_file);
    return std::nullopt;
  };
  if (!CopyDatabase(files, data_file, partial, error)) return fail();
  const std::string copy = partial + "/" + os::NameWithExtension(data_file);
  if (checked && characters::ChangeMarkerFound(files, data_file) &&
      RunRebuild(copy, output) != kStatusSuccess) {
    error = "the copy's indexes could not be built again";
    return fail();
  }
  if (checked) {
    const characters::CheckReport report = characters::CheckDatabase(files, copy);
    if (!report.Sound()) {
      for (const std::string& problem : report.problems) {
        std::fprintf(output.err, "%s\n", problem.c_str());
      }
      error = "the copy does not check sound: nothing kept";
      return fail();
    }
  }
  if (files.Rename(partial, final_folder) != 0 || files.SyncDirectoryOf(final_folder) != 0) {
    error = final_folder + ": the backup could not be renamed into place";
    return fail();
  }
  return final_folder;
}

// Removes the oldest backups of the database in `directory` beyond `keep`.
void KeepNewest(os::FileSystem& files, const std::string& directory, const std::string& data_file,
                int keep, const Output& output) {
  const std::string base = BaseName(data_file);
  std::vector<std::pair<BackupName, std::string>> backups;
  for (const os::FileInfo& entry : files.List(directory).entries) {
    if (entry.kind != os::FileInfo::Kind::kDirectory) continue;
    if (const std::optional<BackupName> name = ParseBackupName(entry.name, base)) {
      backups.emplace_back(*name, directory + "/" + entry.name);
    }
  }
  std::sort(backups.begin(), backups.end());
  const std::size_t keep_count = static_cast<std::size_t>(std::max(keep, 0));
  for (std::size_t i = 0; i + keep_count < backups.size(); ++i) {
    const std::string& folder = backups[i].second;
    switch (RemoveBackupFolder(files, folder, data_file)) {
      case Removal::kRemoved:
        std::fprintf(output.err, "removed the old backup %s\n", folder.c_str());
        break;
      case Removal::kOtherFilesLeft:
        std::fprintf(output.err,
                     "removed the old backup's files from %s; the folder is left, as it holds "
                     "other files too\n",
                     folder.c_str());
        break;
      case Removal::kFailed:
        std::fprintf(output.err, "the old backup %s could not be removed whole\n", folder.c_str());
        break;
    }
  }
}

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
