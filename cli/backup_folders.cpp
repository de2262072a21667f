#include "cli/backup_folders.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "characters/change_marker.h"
#include "characters/database.h"
#include "characters/database_check.h"
#include "cli/file_access.h"
#include "os/ascii_case.h"
#include "os/current_directory.h"
#include "os/exact_name.h"
#include "os/file_exists.h"
#include "os/file_names.h"
#include "os/io_codes.h"

namespace cli {
namespace {

// Copies are made in pieces of this size: a data file may be hundreds of
// megabytes.
constexpr std::size_t kCopyChunkBytes = std::size_t{1} << 20;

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

}  // namespace

// The data file and its four index files.
std::vector<std::string> DatabaseFiles(const std::string& data_file) {
  std::vector<std::string> names = {data_file};
  for (const std::string& index : characters::IndexFileNamesFor(data_file)) names.push_back(index);
  return names;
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

std::string DefaultBackupDirectory(const std::string& data_file) {
  const std::size_t slash = data_file.rfind('/');
  return slash == std::string::npos ? "backups" : data_file.substr(0, slash) + "/backups";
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

}  // namespace cli
