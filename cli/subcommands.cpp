#include "cli/subcommands.h"

#include <CLI/CLI.hpp>

#include "cli/character_filter.h"
#include "cli/commands.h"
#include "cli/roster_subcommands.h"

namespace cli {
namespace {

constexpr const char* kDatabaseHelp = "the database: its data file, NAME or NAME.DAT";

const std::map<std::string, Format> kFormats = {{"json", Format::kJson}, {"csv", Format::kCsv}};

struct Parsed {
  std::string database;
  ExportOptions export_options;
  ImportOptions import_options;
  std::string help_topic;
  std::string format;
};

}  // namespace

bool IsSubcommandLine(const std::vector<std::string>& parameters) {
  if (parameters.empty()) return false;
  for (const char* name : {"check", "rebuild", "export", "import", "help", "list", "show", "print",
                           "backup", "restore"}) {
    if (parameters[0] == name) return true;
  }
  return false;
}

std::string SubcommandSummary() {
  return R"(Subcommands (no terminal needed; plain text, exit status 0 ok, 1 problem,
2 usage error or unreadable file):
  sagekeep check NAME[.DAT]         check the data file and its four index files
  sagekeep rebuild NAME[.DAT]       make new index files from the data file
  sagekeep export NAME[.DAT] [--format json|csv] [-o FILE]
                                    every character, in name order
  sagekeep import NAME[.DAT] FILE [--format json|csv] [--skip-existing]
                                    add the characters of an export
)" + RosterSummary() +
         R"(  sagekeep help SUBCOMMAND          explain one subcommand
)";
}

int RunSubcommandLine(const std::vector<std::string>& parameters) {
  CLI::App app{"The Sagekeep's subcommands: work on a database without the full screen.",
               "sagekeep"};
  app.require_subcommand(1, 1);
  Parsed parsed;

  CLI::App* check = app.add_subcommand(
      "check",
      "Checks the data file and its four index files, read-only: one line per problem, "
      "then a summary. Exit status 0 sound, 1 a problem found, 2 a file cannot be read.");
  check->add_option("database", parsed.database, kDatabaseHelp)->required();

  CLI::App* rebuild = app.add_subcommand(
      "rebuild",
      "Makes the four index files anew from the data file (beside the old ones, then "
      "renamed into place), then checks the database. Exit status 0 when it checks sound.");
  rebuild->add_option("database", parsed.database, kDatabaseHelp)->required();

  CLI::App* export_command = app.add_subcommand(
      "export",
      "Writes every character, in name order, as JSON (an array of objects, UTF-8) or "
      "CSV (one header row, one row per character).");
  export_command->add_option("database", parsed.database, kDatabaseHelp)->required();
  export_command->add_option("--format", parsed.format, "json (the default) or csv")
      ->check(CLI::IsMember({"json", "csv"}));
  export_command->add_option("-o,--output", parsed.export_options.output_file,
                             "the file to write (replaced whole); default standard output");
  AddFilterOptions(*export_command, parsed.export_options.filter);

  CLI::App* import_command = app.add_subcommand(
      "import",
      "Adds the characters of a file in the export's format; the whole file is checked "
      "first, and one bad value adds nothing. The database is created when missing.");
  import_command->add_option("database", parsed.database, kDatabaseHelp)->required();
  import_command->add_option("file", parsed.import_options.input_file, "the file to import")
      ->required();
  import_command->add_option("--format", parsed.format, "json or csv (default: from the file name)")
      ->check(CLI::IsMember({"json", "csv"}));
  import_command->add_flag("--skip-existing", parsed.import_options.skip_existing,
                           "skip (and name) characters whose name is taken, instead of refusing");

  RosterSubcommands roster(app);

  CLI::App* help = app.add_subcommand("help", "Explains a subcommand.");
  help->add_option("subcommand", parsed.help_topic, "check, rebuild, export or import");

  std::vector<std::string> reversed(parameters.rbegin(), parameters.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    const auto chosen = app.get_subcommands();
    std::fputs((chosen.empty() ? app.help() : chosen[0]->help()).c_str(), stdout);
    return kStatusSuccess;
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "sagekeep: %s (see sagekeep --help)\n", error.what());
    return kStatusUsage;
  }

  if (help->parsed()) {
    if (parsed.help_topic.empty()) {
      std::fputs(SubcommandSummary().c_str(), stdout);
      return kStatusSuccess;
    }
    std::vector<CLI::App*> explained = {check, rebuild, export_command, import_command};
    for (CLI::App* added : roster.commands()) explained.push_back(added);
    for (CLI::App* subcommand : explained) {
      if (subcommand->get_name() == parsed.help_topic) {
        std::fputs(subcommand->help().c_str(), stdout);
        return kStatusSuccess;
      }
    }
    std::fprintf(stderr, "sagekeep: no subcommand %s (see sagekeep --help)\n",
                 parsed.help_topic.c_str());
    return kStatusUsage;
  }
  if (const std::optional<int> status = roster.Run()) return *status;
  const Output output;
  if (check->parsed()) return RunCheck(parsed.database, output);
  if (rebuild->parsed()) return RunRebuild(parsed.database, output);
  if (export_command->parsed()) {
    parsed.export_options.database = parsed.database;
    if (!parsed.format.empty()) parsed.export_options.format = kFormats.at(parsed.format);
    return RunExport(parsed.export_options, output);
  }
  parsed.import_options.database = parsed.database;
  if (!parsed.format.empty()) parsed.import_options.format = kFormats.at(parsed.format);
  return RunImport(parsed.import_options, output);
}

}  // namespace cli
