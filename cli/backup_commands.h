// Backups of a database, and putting one back, from the command line.
//
// A backup is a folder DIR/NAME-YYYYMMDD-HHMMSS (local time; a second backup
// within one second gets "-2", a third "-3" …) holding copies of the data
// file and its four index files under their own names: itself a database the
// program opens. It is taken under the database's lock (a
// database in use by another program is refused, never copied half-changed),
// written under a temporary name (".NAME-YYYYMMDD-HHMMSS.partial"), every
// file synced, checked as `sagekeep check` checks, and only then renamed into
// place. A database whose change marker says it was not settled (a program
// stopped in the middle) has its copy's indexes built again from the copied
// data file before the check.
#pragma once

#include <optional>
#include <string>

#include "cli/commands.h"
#include "os/file_system.h"

namespace cli {

struct BackupOptions {
  std::string database;
  std::string to;           // empty: "backups" beside the data file
  std::optional<int> keep;  // keep only the newest N backups of this database
};

// Prints the new folder's path (absolute, so that it serves where the
// command was started whatever directory it works in). `--keep` removes of
// each older folder only what a backup is made of, and the folder only when
// that leaves it empty.
int RunBackup(const BackupOptions& options, const Output& output);
// The same on `files` (the copy's indexes, when rebuilt, are rebuilt on the
// operating system's files).
int RunBackupOn(os::FileSystem& files, const BackupOptions& options, const Output& output);

struct RestoreOptions {
  std::string database;
  std::string from;  // a backup folder
};

// Puts the backup's five files in place of the database's, under the lock:
// the backup is checked first (nothing changes when it is not sound; a
// folder or file that cannot be read is status 2), the files it replaces are
// kept as one more backup (in "backups" beside the data file, unchecked:
// they may be what is being mended), then the backup's files are copied
// beside the database's as NAME.EXT.NEW, synced, and only then, with the
// change marker raised, renamed over them one by one, the data file last. A
// stop while copying leaves the database as it was and the .NEW copies,
// which the next restore removes (the open removes those of the indexes); a
// stop while renaming makes the next open build the indexes again from the
// data file.
int RunRestore(const RestoreOptions& options, const Output& output);
// The same on `files` (the change marker is written on the operating
// system's files).
int RunRestoreOn(os::FileSystem& files, const RestoreOptions& options, const Output& output);

}  // namespace cli
