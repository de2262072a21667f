#include "cli/backup_commands.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <filesystem>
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
#include "os/file_exists.h"
#include "os/file_names.h"
#include "os/posix_file_system.h"
#include "os/replace_file.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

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

// Copies `from` to the new file `to`, synced.
bool CopyFile(os::FileSystem& files, const std::string& from, const std::string& to,
              std::string& error) {
  std::vector<std::uint8_t> bytes;
  if (!ReadWholeFile(files, from, bytes, error)) {
    error = from + ": " + error;
    return false;
  }
  os::OpenResult created = files.Create(to);
  if (created.code != 0) {
    error = to + ": cannot be made (I/O error " + std::to_string(created.code) + ")";
    return false;
  }
  const bool written = created.file->Write(0, bytes).code == 0 && created.file->Sync() == 0;
  if (created.file->Close() != 0 || !written) {
    error = to + ": cannot be written";
    return false;
  }
  return true;
}

// The database's five files copied into the new folder `folder`.
bool CopyDatabase(os::FileSystem& files, const std::string& data_file, const std::string& folder,
                  std::string& error) {
  std::error_code code;
  if (!fs::create_directory(folder, code)) {
    error = folder + ": cannot be made: " + code.message();
    return false;
  }
  for (const std::string& name : DatabaseFiles(data_file)) {
    if (!CopyFile(files, name, folder + "/" + os::NameWithExtension(name), error)) return false;
  }
  return files.SyncDirectoryOf(folder + "/x") == 0 ||
         (error = folder + ": cannot be synced", false);
}

std::string DefaultBackupDirectory(const std::string& data_file) {
  const fs::path parent = fs::path(data_file).parent_path();
  return (parent.empty() ? fs::path("backups") : parent / "backups").string();
}

// Makes DIR/NAME-stamp from the database's files; `checked` backups must
// pass the database check. The folder's path, or nothing with `error` set.
std::optional<std::string> MakeBackup(os::FileSystem& files, const std::string& data_file,
                                      const std::string& directory, bool checked,
                                      const Output& output, std::string& error) {
  std::error_code code;
  fs::create_directories(directory, code);
  const std::string name = BaseName(data_file) + "-" + Stamp(std::chrono::system_clock::now());
  const std::string final_folder = directory + "/" + name;
  const std::string partial = directory + "/." + name + ".partial";
  if (fs::exists(final_folder, code)) {
    error = final_folder + ": already exists (one backup a second)";
    return std::nullopt;
  }
  fs::remove_all(partial, code);
  const auto fail = [&]() -> std::optional<std::string> {
    fs::remove_all(partial, code);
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

// True for a backup folder's name: `base`, "-", 8 digits, "-", 6 digits.
bool IsBackupOf(const std::string& folder, const std::string& base) {
  constexpr std::string_view kStamp = "-########-######";
  if (folder.size() != base.size() + kStamp.size() || folder.compare(0, base.size(), base) != 0) {
    return false;
  }
  for (std::size_t i = 0; i < kStamp.size(); ++i) {
    const char c = folder[base.size() + i];
    if (kStamp[i] == '#' ? !std::isdigit(static_cast<unsigned char>(c)) : c != kStamp[i]) {
      return false;
    }
  }
  return true;
}

// Removes the oldest backups of the database in `directory` beyond `keep`.
void KeepNewest(const std::string& directory, const std::string& base, int keep,
                const Output& output) {
  std::vector<fs::path> backups;
  std::error_code code;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory, code)) {
    if (entry.is_directory(code) && IsBackupOf(entry.path().filename().string(), base)) {
      backups.push_back(entry.path());
    }
  }
  std::sort(backups.begin(), backups.end());  // the stamp orders them by time
  const std::size_t keep_count = static_cast<std::size_t>(std::max(keep, 0));
  for (std::size_t i = 0; i + keep_count < backups.size(); ++i) {
    fs::remove_all(backups[i], code);
    std::fprintf(output.err, "removed the old backup %s\n", backups[i].string().c_str());
  }
}

// Takes the lock for a command; false, with the reason printed, when another
// program holds the database or it cannot be locked.
bool Lock(os::FileSystem& files, characters::DatabaseLock& lock, const std::string& data_file,
          const char* command, const Output& output) {
  const std::string copy = characters::SortCopyNameFor(data_file);
  if (os::FileExists(files, copy)) {
    std::fprintf(output.err,
                 "sagekeep %s: %s is left by a sort that was cut short and may hold characters "
                 "%s lacks; open the database in the program to restore it (nothing done)\n",
                 command, copy.c_str(), data_file.c_str());
    return false;
  }
  switch (lock.Acquire(files, data_file)) {
    case characters::LockOutcome::kTaken:
      return true;
    case characters::LockOutcome::kHeldElsewhere:
      std::fprintf(output.err, "sagekeep %s: %s (nothing copied)\n", command,
                   LockedMessage(data_file).c_str());
      return false;
    case characters::LockOutcome::kUnavailable:
      break;
  }
  std::fprintf(output.err, "sagekeep %s: %s cannot be locked\n", command, data_file.c_str());
  return false;
}

}  // namespace

int RunBackup(const BackupOptions& options, const Output& output) {
  const std::string data_file = DataFileName(options.database);
  if (!DataFileExists(data_file)) {
    std::fprintf(output.err, "%s: cannot be read: File not found\n", data_file.c_str());
    return kStatusUsage;
  }
  os::PosixFileSystem files;
  characters::DatabaseLock lock;
  if (!Lock(files, lock, data_file, "backup", output)) return kStatusProblem;
  const std::string directory = options.to.empty() ? DefaultBackupDirectory(data_file) : options.to;
  std::string error;
  const std::optional<std::string> folder =
      MakeBackup(files, data_file, directory, /*checked=*/true, output, error);
  if (!folder) {
    std::fprintf(output.err, "sagekeep backup: %s\n", error.c_str());
    return kStatusProblem;
  }
  std::fprintf(output.out, "%s\n", folder->c_str());
  if (options.keep) KeepNewest(directory, BaseName(data_file), *options.keep, output);
  return kStatusSuccess;
}

int RunRestore(const RestoreOptions& options, const Output& output) {
  const std::string data_file = DataFileName(options.database);
  const std::string backup = options.from + "/" + os::NameWithExtension(data_file);
  os::PosixFileSystem files;
  const characters::CheckReport report = characters::CheckDatabase(files, backup);
  if (!report.Sound()) {
    for (const std::string& problem : report.problems) {
      std::fprintf(output.err, "%s\n", problem.c_str());
    }
    std::fprintf(output.err, "sagekeep restore: %s is no sound backup of %s: nothing changed\n",
                 options.from.c_str(), data_file.c_str());
    return kStatusProblem;
  }
  characters::DatabaseLock lock;
  std::string error;
  if (DataFileExists(data_file)) {
    if (!Lock(files, lock, data_file, "restore", output)) return kStatusProblem;
    const std::optional<std::string> kept = MakeBackup(
        files, data_file, DefaultBackupDirectory(data_file), /*checked=*/false, output, error);
    if (!kept) {
      std::fprintf(output.err, "sagekeep restore: %s: nothing changed\n", error.c_str());
      return kStatusProblem;
    }
    std::fprintf(output.err, "the files replaced are kept in %s\n", kept->c_str());
  }
  // The marker is raised first and the data file put back last: stopped in
  // between, the next open builds the indexes again from whichever data
  // file is there.
  CommandEngine command;
  characters::Database target;
  target.DatabaseName = data_file;
  target.ChangeMarked = characters::ChangeMarkerFound(files, data_file);
  characters::Change change(command.engine(), target);
  std::vector<std::string> names = DatabaseFiles(data_file);
  std::rotate(names.begin(), names.begin() + 1, names.end());
  bool done = true;
  for (const std::string& name : names) {
    std::vector<std::uint8_t> bytes;
    done = ReadWholeFile(files, options.from + "/" + os::NameWithExtension(name), bytes, error) &&
           os::ReplaceFile(files, name, bytes) == 0;
    if (!done) break;
  }
  if (done) {
    // Every file is synced and in place: the database is settled.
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
  std::fprintf(output.err, "%s restored from %s\n", data_file.c_str(), options.from.c_str());
  return kStatusSuccess;
}

}  // namespace cli
