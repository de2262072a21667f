#include <unistd.h>

#include "characters/database_check.h"
#include "characters/rebuild_indexes.h"
#include "cli/command_engine.h"
#include "cli/commands.h"
#include "cli/database_files.h"
#include "cli/file_access.h"
#include "os/posix_file_system.h"

namespace cli {

int RunRebuild(const std::string& database, const Output& output) {
  const std::string name = DataFileName(database);
  std::string error;
  os::PosixFileSystem system_files;
  if (!OpenToRead(system_files, name, error)) {
    std::fprintf(output.err, "%s: cannot be read: %s\n", name.c_str(), error.c_str());
    return kStatusUsage;
  }
  {
    CommandEngine command;
    db::Engine& engine = command.engine();
    characters::Database files;
    std::string message;
    const WriteAccess access = OpenForWriting(engine, files, name, /*create=*/false,
                                              /*rebuild_indexes=*/true, message, output.err);
    if (access != WriteAccess::kOpen) {
      std::fprintf(output.err, "%s\n", message.c_str());
      return access == WriteAccess::kLocked ? kStatusProblem : kStatusUsage;
    }
    const bool show_progress = isatty(fileno(output.err)) != 0;
    if (show_progress) {
      std::fprintf(output.err, "Rebuilding the index files of %d record(s)...",
                   db::TotalRecs(files.CharacterFile) - 1);
      std::fflush(output.err);
    }
    characters::MendDataFile(engine, files);
    characters::BuildIndexesAnew(engine, files);
    if (show_progress) std::fputs(" done\n", output.err);
    characters::CloseDatabase(engine, files);
  }
  std::fprintf(output.out, "%s: the four index files are rebuilt\n", name.c_str());
  // The new index files hold the keys of the data file's live records by
  // construction: only the data file is checked again. A problem in it
  // calls for the whole check and its report.
  const characters::CheckReport data = characters::CheckDataFileOnly(system_files, name);
  if (!data.Sound()) return RunCheck({database}, output);
  std::fprintf(output.out, "%s\n", characters::CheckSummary(name, data).c_str());
  return kStatusSuccess;
}

}  // namespace cli
