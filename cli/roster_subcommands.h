// The command lines of list, show and print (and backup, restore), added to
// the subcommands' parser and run from it (subcommands.cpp).
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace cli {

class RosterSubcommands {
 public:
  // Adds the subcommands to `app`.
  explicit RosterSubcommands(CLI::App& app);
  ~RosterSubcommands();

  // Each added subcommand, for `sagekeep help NAME`.
  std::vector<CLI::App*> commands() const;
  // After a parse, before the data directory is entered: the files the
  // subcommands write or read besides the database (print's -o, backup's
  // --to, restore's --from) through `from_here`, so that they stay where
  // they were named.
  void KeepFileNames(const std::function<std::string(const std::string&)>& from_here);
  // After a parse: the exit status of the one of them that was chosen;
  // nothing when another subcommand was.
  std::optional<int> Run();

 private:
  struct Parsed;
  std::unique_ptr<Parsed> parsed_;
};

// The lines of the subcommand summary (--help) for these subcommands.
std::string RosterSummary();

}  // namespace cli
