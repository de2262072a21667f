#include "cli/commands.h"
#include "cli/database_check.h"
#include "cli/database_files.h"

namespace cli {

int RunCheck(const std::string& database, const Output& output, bool quiet) {
  const std::string name = DataFileName(database);
  const CheckReport report = CheckDatabase(name);
  for (const std::string& problem : report.problems)
    std::fprintf(output.out, "%s\n", problem.c_str());
  if (!quiet || !report.Sound()) std::fprintf(output.out, "%s\n", CheckSummary(name, report).c_str());
  if (report.unreadable) return kStatusUsage;
  return report.Sound() ? kStatusSuccess : kStatusProblem;
}

}  // namespace cli
