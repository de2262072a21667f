#include "cli/subcommands.h"

#include <signal.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "characters/character_keys.h"
#include "cli/character_filter.h"
#include "cli/commands.h"
#include "cli/data_directory.h"
#include "cli/file_access.h"
#include "cli/pc_text.h"
#include "cli/roster_subcommands.h"
#include "os/current_directory.h"
#include "os/posix_file_system.h"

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
  bool quiet = false;
};

constexpr const char* kSubcommands[] = {"check", "rebuild", "export", "import", "help",
                                        "list",  "show",    "print",  "backup", "restore"};

bool IsSubcommand(const std::string& word) {
  for (const char* name : kSubcommands) {
    if (word == name) return true;
  }
  return false;
}

// A name given on the command line, as it must be read from the data
// directory: relative to where the command was started.
std::string FromStartDirectory(const std::string& name) {
  if (name.empty() || name == kStandardStream || name[0] == '/') return name;
  return (std::filesystem::path(os::CurrentDirectory()) / name).string();
}

// Enters the data directory of SKP.CFG (the file names of `parsed` made
// to keep naming what they named); false after a message on failure.
bool EnterDataDirectory(Parsed& parsed) {
  os::PosixFileSystem files;
  std::string directory;
  std::string error;
  if (!ConfiguredDataDirectory(files, directory, error)) {
    std::fprintf(stderr, "sagekeep: %s: cannot be read: %s\n", kConfigurationFile, error.c_str());
    return false;
  }
  if (directory.empty()) return true;
  parsed.import_options.input_file = FromStartDirectory(parsed.import_options.input_file);
  parsed.export_options.output_file = FromStartDirectory(parsed.export_options.output_file);
  if (const int failure = os::EnterDirectory(os::ResolvePathCase(directory)); failure != 0) {
    std::fprintf(stderr, "sagekeep: %s: the data directory %s cannot be entered: %s\n",
                 kConfigurationFile, Shown(directory).c_str(), std::strerror(failure));
    return false;
  }
  return true;
}

// The format of an output file's extension, when it names one.
std::string FormatOfExtension(const std::string& path) {
  const std::string tail =
      characters::KeyForm(path.substr(path.size() > 5 ? path.size() - 5 : 0), 5);
  if (tail.size() == 5 && tail.substr(1) == ".CSV") return "csv";
  if (tail == ".JSON") return "json";
  return {};
}

}  // namespace

bool IsSubcommandLine(const std::vector<std::string>& parameters, bool terminal) {
  if (parameters.empty()) return false;
  if (IsSubcommand(parameters[0])) return true;
  const char first = parameters[0].empty() ? '-' : parameters[0][0];
  return !terminal && first != '-' && first != '/';
}

std::string SubcommandSummary() {
  return R"(Subcommands (no terminal needed; plain text, exit status 0 ok, 1 problem,
2 usage error or unreadable file):
  sagekeep check NAME[.DAT] [--quiet]
                                    check the data file and its four index files
  sagekeep rebuild NAME[.DAT]       make new index files from the data file
  sagekeep export NAME[.DAT] [--format json|csv] [-o FILE]
                                    every character, in name order (-o - or no
                                    -o: standard output)
  sagekeep import NAME[.DAT] FILE [--format json|csv] [--skip-existing] [--strict]
                                    add the characters of an export (FILE - is
                                    standard input)
)" + RosterSummary() +
         R"(  sagekeep help SUBCOMMAND          explain one subcommand
)";
}

namespace {

// Standard output written out: its last write error turns success into 1.
int FinishOutput(int status) {
  if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && status == kStatusSuccess) {
    std::fprintf(stderr, "sagekeep: standard output cannot be written: %s\n", std::strerror(errno));
    return kStatusProblem;
  }
  return status;
}

}  // namespace

int RunSubcommandLine(const std::vector<std::string>& parameters) {
  if (parameters.empty() || !IsSubcommand(parameters[0])) {
    std::fprintf(stderr, "sagekeep: \"%s\" is not a subcommand\n%s",
                 Shown(parameters.empty() ? "" : parameters[0]).c_str(),
                 SubcommandSummary().c_str());
    return kStatusUsage;
  }
  CLI::App app{"The Sagekeep's subcommands: work on a database without the full screen.",
               "sagekeep"};
  app.require_subcommand(1, 1);
  Parsed parsed;

  CLI::App* check = app.add_subcommand(
      "check",
      "Checks the data file and its four index files, read-only: one line per problem, "
      "then a summary. Exit status 0 sound, 1 a problem found, 2 a file cannot be read.");
  check->add_option("database", parsed.database, kDatabaseHelp)->required();
  check->add_flag("-q,--quiet", parsed.quiet, "print nothing when the database is sound");

  CLI::App* rebuild = app.add_subcommand(
      "rebuild",
      "Makes the four index files anew from the data file (beside the old ones, then "
      "renamed into place), then checks the database. Exit status 0 when it checks sound.");
  rebuild->add_option("database", parsed.database, kDatabaseHelp)->required();

  CLI::App* export_command = app.add_subcommand(
      "export",
      "Writes every character, in name order, as JSON (an array of objects, UTF-8) or "
      "CSV (one header row, one row per character). A database name without a directory is "
      "looked for in the data directory of SKP.CFG.");
  export_command->add_option("database", parsed.database, kDatabaseHelp)->required();
  export_command->add_option("--format", parsed.format, "json (the default) or csv")
      ->check(CLI::IsMember({"json", "csv"}));
  export_command->add_option(
      "-o,--output", parsed.export_options.output_file,
      "the file to write (replaced whole, its mode and links kept; the format follows a .csv or "
      ".json extension); - or none: standard output");
  AddFilterOptions(*export_command, parsed.export_options.filter);

  CLI::App* import_command = app.add_subcommand(
      "import",
      "Adds the characters of a file in the export's format; the whole file is checked "
      "first, and one bad value adds nothing. The database is created when missing.");
  import_command->add_option("database", parsed.database, kDatabaseHelp)->required();
  import_command
      ->add_option("file", parsed.import_options.input_file,
                   "the file to import; - is standard input")
      ->required();
  import_command->add_option("--format", parsed.format, "json or csv (default: from the file name)")
      ->check(CLI::IsMember({"json", "csv"}));
  import_command->add_flag("--skip-existing", parsed.import_options.skip_existing,
                           "skip (and name) characters whose name is taken, instead of refusing");
  import_command->add_flag("--strict", parsed.import_options.strict,
                           "refuse values the character sheet would not take, instead of warning");

  RosterSubcommands roster(app);

  CLI::App* help = app.add_subcommand("help", "Explains a subcommand.");
  help->add_option("subcommand", parsed.help_topic,
                   "check, rebuild, export, import, list, show, print, backup or restore");

  std::vector<std::string> reversed(parameters.rbegin(), parameters.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    const auto chosen = app.get_subcommands();
    std::fputs((chosen.empty() ? app.help() : chosen[0]->help()).c_str(), stdout);
    return FinishOutput(kStatusSuccess);
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "sagekeep: %s (see sagekeep --help)\n", error.what());
    return kStatusUsage;
  }

  if (help->parsed()) {
    if (parsed.help_topic.empty()) {
      std::fputs(SubcommandSummary().c_str(), stdout);
      return FinishOutput(kStatusSuccess);
    }
    std::vector<CLI::App*> explained = {check, rebuild, export_command, import_command};
    for (CLI::App* added : roster.commands()) explained.push_back(added);
    for (CLI::App* subcommand : explained) {
      if (subcommand->get_name() == parsed.help_topic) {
        std::fputs(subcommand->help().c_str(), stdout);
        return FinishOutput(kStatusSuccess);
      }
    }
    std::fprintf(stderr, "sagekeep: no subcommand %s (see sagekeep --help)\n",
                 parsed.help_topic.c_str());
    return kStatusUsage;
  }
  roster.KeepFileNames(FromStartDirectory);
  if (!EnterDataDirectory(parsed)) return kStatusUsage;
  // A closed pipe is a write error like any other, reported by the command.
  signal(SIGPIPE, SIG_IGN);
  if (const std::optional<int> status = roster.Run()) return FinishOutput(*status);
  const Output output;
  int status = kStatusSuccess;
  if (check->parsed()) {
    status = RunCheck({parsed.database, parsed.quiet}, output);
  } else if (rebuild->parsed()) {
    status = RunRebuild(parsed.database, output);
  } else if (export_command->parsed()) {
    parsed.export_options.database = parsed.database;
    if (parsed.format.empty()) parsed.format = FormatOfExtension(parsed.export_options.output_file);
    if (!parsed.format.empty()) parsed.export_options.format = kFormats.at(parsed.format);
    status = RunExport(parsed.export_options, output);
  } else {
    parsed.import_options.database = parsed.database;
    if (!parsed.format.empty()) parsed.import_options.format = kFormats.at(parsed.format);
    status = RunImport(parsed.import_options, output);
  }
  return FinishOutput(status);
}

}  // namespace cli
