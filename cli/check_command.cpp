#include "cli/commands.h"
#include "cli/database_check.h"
#include "cli/database_files.h"

namespace cli {

int RunCheck(const CheckOptions& options, const Output& output) {
  const std::string name = DataFileName(options.database);
  const CheckReport report = CheckDatabase(name);
  for (const std::string& problem : report.problems)
    std::fprintf(output.out, "%s\n", problem.c_str());
  if (!options.quiet || !report.Sound())
    std::fprintf(output.out, "%s\n", CheckSummary(name, report).c_str());
  if (report.unreadable) return kStatusUsage;
  return report.Sound() ? kStatusSuccess : kStatusProblem;
}

}  // namespace cli
