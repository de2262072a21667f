/*
 * Prints the findings of CheckDatabase line by line, then the summary, and turns the report into
 * an exit status; an unreadable file is tested first, so it decides the status even when other
 * problems were found too.
 */
#include "characters/database_check.h"
#include "cli/commands.h"
#include "cli/database_files.h"
#include "os/posix_file_system.h"

namespace cli {

int RunCheck(const CheckOptions& options, const Output& output) {
  const std::string name = DataFileName(options.database);
  os::PosixFileSystem files;
  const characters::CheckReport report = characters::CheckDatabase(files, name);
  for (const std::string& problem : report.problems)
    std::fprintf(output.out, "%s\n", problem.c_str());
  if (!options.quiet || !report.Sound())
    std::fprintf(output.out, "%s\n", characters::CheckSummary(name, report).c_str());
  if (report.unreadable) return kStatusUsage;
  return report.Sound() ? kStatusSuccess : kStatusProblem;
}

}  // namespace cli
