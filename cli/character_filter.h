// Which characters a command works on: the options --name, --race, --class,
// --status (texts) and --level, --level-min, --level-max, shared by list,
// export and print. Every option given must hold (they combine with "and").
//
// A text matches as the full-screen search matches: the field, its letters
// a–z upper-cased and the blanks at both ends removed, begins with the text,
// itself upper-cased and stripped the same way. The text arrives as UTF-8
// and is compared in the PC character set, so "--name zoë" finds "Zoë"
// (ë is not upper-cased: the indexes upper-case a–z only).
#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

#include "characters/character_record.h"

namespace cli {

struct CharacterFilter {
  // The texts as given (UTF-8); Prepare turns them into the search's form.
  std::optional<std::string> name = std::nullopt;
  std::optional<std::string> race = std::nullopt;
  std::optional<std::string> character_class = std::nullopt;
  std::optional<std::string> status = std::nullopt;
  std::optional<int> level = std::nullopt;
  std::optional<int> level_min = std::nullopt;
  std::optional<int> level_max = std::nullopt;

  // Checks the texts and makes them ready for Matches. False, with `error`
  // set, for a text the PC character set cannot hold.
  bool Prepare(std::string& error);
  // True when `record` meets every option given (all of them when none is).
  // Only after Prepare.
  bool Matches(const characters::CharacterRecord& record) const;
};

// Adds the filter's options to a subcommand.
void AddFilterOptions(CLI::App& command, CharacterFilter& filter);

}  // namespace cli
