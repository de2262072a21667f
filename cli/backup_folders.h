// The folders of backups (backup_commands.h): their names, making one from
// a database's files, copying a file piece by piece, and letting the oldest
// go.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "os/file_system.h"

namespace cli {

// The data file and its four index files.
std::vector<std::string> DatabaseFiles(const std::string& data_file);

// `path` as it must be printed: usable from where the command was started,
// which need not be the data directory the command works in.
std::string Absolute(const std::string& path);

// "<name>: <what the I/O code means>".
std::string Failure(const std::string& name, std::int16_t code);

// Copies `from` to the new file `to` (with the permissions of `like`, when
// named) piece by piece, synced. A copy that fails is removed.
bool CopyFile(os::FileSystem& files, const std::string& from, const std::string& to,
              const std::string& like, std::string& error);

// `backups` beside the data file.
std::string DefaultBackupDirectory(const std::string& data_file);

// Makes DIR/NAME-stamp from the database's files; `checked` backups must
// pass the database check. The folder's path, or nothing with `error` set.
std::optional<std::string> MakeBackup(os::FileSystem& files, const std::string& data_file,
                                      const std::string& directory, bool checked,
                                      const Output& output, std::string& error);

// Removes the oldest backups of the database in `directory` beyond `keep`:
// only what a backup is made of, and a folder only when that empties it.
void KeepNewest(os::FileSystem& files, const std::string& directory, const std::string& data_file,
                int keep, const Output& output);

}  // namespace cli
