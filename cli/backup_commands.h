// Backups of a database, and putting one back, from the command line.
//
// A backup is a folder DIR/NAME-YYYYMMDD-HHMMSS (local time) holding copies
// of the data file and its four index files under their own names: itself a
// database the program opens. It is taken under the database's lock (a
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

namespace cli {

struct BackupOptions {
  std::string database;
  std::string to;           // empty: "backups" beside the data file
  std::optional<int> keep;  // keep only the newest N backups of this database
};

int RunBackup(const BackupOptions& options, const Output& output);

struct RestoreOptions {
  std::string database;
  std::string from;  // a backup folder
};

// Puts the backup's five files in place of the database's, under the lock:
// the backup is checked first (nothing changes when it is not sound), the
// files it replaces are kept as one more backup (in "backups" beside the data
// file, unchecked: they may be what is being mended), and the change marker
// is raised while the files are replaced one by one, so that a stop in the
// middle makes the next open build the indexes again from the data file.
int RunRestore(const RestoreOptions& options, const Output& output);

}  // namespace cli
