#include "cli/roster_subcommands.h"

#include <unistd.h>

#include <map>

#include "cli/backup_commands.h"
#include "cli/roster_commands.h"

namespace cli {
namespace {

constexpr const char* kDatabaseHelp = "the database: its data file, NAME or NAME.DAT";

const std::map<std::string, ListOrder> kOrders = {{"name", ListOrder::kName},
                                                  {"race", ListOrder::kRace},
                                                  {"class", ListOrder::kClass},
                                                  {"status", ListOrder::kStatus},
                                                  {"level", ListOrder::kLevel}};

}  // namespace

struct RosterSubcommands::Parsed {
  CLI::App* list = nullptr;
  CLI::App* show = nullptr;
  CLI::App* print = nullptr;
  CLI::App* backup = nullptr;
  CLI::App* restore = nullptr;
  BackupOptions backup_options;
  RestoreOptions restore_options;
  ListOptions list_options;
  ShowOptions show_options;
  PrintOptions print_options;
  std::string format;
  std::string order;
  std::string paper;
};

RosterSubcommands::RosterSubcommands(CLI::App& app) : parsed_(std::make_unique<Parsed>()) {
  Parsed& p = *parsed_;
  p.list = app.add_subcommand(
      "list",
      "Lists the characters, one a line: name, type, race, class, level and hit points "
      "(maximum/total), in name order; on a terminal with a heading and a count. The data "
      "file is only read.");
  p.list->add_option("database", p.list_options.database, kDatabaseHelp)->required();
  AddFilterOptions(*p.list, p.list_options.filter);
  p.list->add_option("--format", p.format, "text (the default), csv or json")
      ->check(CLI::IsMember({"text", "csv", "json"}));
  p.list->add_option("--sort", p.order, "name (the default), race, class, status or level")
      ->check(CLI::IsMember({"name", "race", "class", "status", "level"}));

  p.show = app.add_subcommand(
      "show",
      "Writes one character's printed sheet (its two pages) as UTF-8 text, or with "
      "--format json the character as the export writes it.");
  p.show->add_option("database", p.show_options.database, kDatabaseHelp)->required();
  p.show->add_option("name", p.show_options.name, "the character's whole name (a-z in either case)")
      ->required();
  p.show->add_option("--format", p.format, "text (the default) or json")
      ->check(CLI::IsMember({"text", "json"}));

  p.print = app.add_subcommand(
      "print",
      "Writes the sheets of the characters named (or of all that the filters take) to a PDF, "
      "two pages each, in name order, laid out as the printed sheet.");
  p.print->add_option("database", p.print_options.database, kDatabaseHelp)->required();
  p.print->add_option("names", p.print_options.names,
                      "whole names of characters (a-z in either case)");
  AddFilterOptions(*p.print, p.print_options.filter);
  p.print->add_option("-o,--output", p.print_options.output_file, "the PDF file (replaced whole)")
      ->required();
  p.print->add_option("--paper", p.paper, "a4 (the default) or letter")
      ->check(CLI::IsMember({"a4", "letter"}));

  p.backup = app.add_subcommand(
      "backup",
      "Copies the data file and its four index files, under the database's lock, into a new "
      "folder DIR/NAME-YYYYMMDD-HHMMSS (itself a database), checked before it is kept. A "
      "database in use by another program is refused.");
  p.backup->add_option("database", p.backup_options.database, kDatabaseHelp)->required();
  p.backup->add_option("--to", p.backup_options.to,
                       "the folder of backups (default: backups "
                       "beside the data file)");
  p.backup
      ->add_option("--keep", p.backup_options.keep,
                   "then keep only the newest N backups of this database there")
      ->check(CLI::PositiveNumber);

  p.restore = app.add_subcommand(
      "restore",
      "Puts a backup folder's files in place of the database's, under the lock; the backup "
      "is checked first, and the files it replaces are kept as one more backup.");
  p.restore->add_option("database", p.restore_options.database, kDatabaseHelp)->required();
  p.restore->add_option("--from", p.restore_options.from, "the backup folder")->required();
}

RosterSubcommands::~RosterSubcommands() = default;

std::vector<CLI::App*> RosterSubcommands::commands() const {
  return {parsed_->list, parsed_->show, parsed_->print, parsed_->backup, parsed_->restore};
}

void RosterSubcommands::KeepFileNames(
    const std::function<std::string(const std::string&)>& from_here) {
  Parsed& p = *parsed_;
  p.print_options.output_file = from_here(p.print_options.output_file);
  p.backup_options.to = from_here(p.backup_options.to);
  p.restore_options.from = from_here(p.restore_options.from);
}

std::optional<int> RosterSubcommands::Run() {
  Parsed& p = *parsed_;
  const Output output;
  if (p.list->parsed()) {
    p.list_options.format = p.format == "csv"    ? ListFormat::kCsv
                            : p.format == "json" ? ListFormat::kJson
                                                 : ListFormat::kText;
    if (!p.order.empty()) p.list_options.order = kOrders.at(p.order);
    p.list_options.heading = isatty(fileno(output.out)) != 0;
    return RunList(p.list_options, output);
  }
  if (p.show->parsed()) {
    p.show_options.json = p.format == "json";
    return RunShow(p.show_options, output);
  }
  if (p.print->parsed()) {
    p.print_options.paper = p.paper == "letter" ? Paper::kLetter : Paper::kA4;
    return RunPrint(p.print_options, output);
  }
  if (p.backup->parsed()) return RunBackup(p.backup_options, output);
  if (p.restore->parsed()) return RunRestore(p.restore_options, output);
  return std::nullopt;
}

std::string RosterSummary() {
  return R"(  sagekeep list NAME[.DAT] [filters] [--format text|csv|json] [--sort FIELD]
                                    the characters, one a line
  sagekeep show NAME[.DAT] CHARACTER [--format json]
                                    one character's sheet as text
  sagekeep print NAME[.DAT] [CHARACTER ...] [filters] -o FILE.pdf [--paper a4|letter]
                                    character sheets as a PDF
  sagekeep backup NAME[.DAT] [--to DIR] [--keep N]
                                    a checked copy in DIR/NAME-YYYYMMDD-HHMMSS
  sagekeep restore NAME[.DAT] --from FOLDER
                                    put a backup back (the old files kept)
  filters: --name/--race/--class/--status TEXT (begins with, any case),
           --level N, --level-min N, --level-max N (export takes them too)
)";
}

}  // namespace cli
