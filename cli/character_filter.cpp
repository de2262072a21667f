/*
 * Turns the filter options into a yes or no for each character. The option parser fills the
 * filter's fields, Prepare rewrites the texts into search form once, and Matches then brings each
 * record's fields to that form as it compares. An option that was not given stays empty and lets
 * the record through.
 */
#include "cli/character_filter.h"

#include <string_view>

#include "cli/pc_text.h"
#include "os/ascii_case.h"

namespace cli {
namespace {

// Letters a–z upper-cased, blanks at both ends removed.
std::string SearchForm(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // A text of blanks alone becomes empty, and since any field begins with the empty text, it
  // filters nothing out.
  if (first == std::string_view::npos) return "";
  const std::size_t last = text.find_last_not_of(' ');
  return os::AsciiUpperText(text.substr(first, last - first + 1));
}

bool PrepareText(std::optional<std::string>& text, const char* option, std::string& error) {
  if (!text) return true;
  std::string problem;
  const std::optional<std::string> pc = Utf8ToPc(*text, problem);
  if (!pc) {
    error = std::string(option) + ": " + problem;
    return false;
  }
  text = SearchForm(*pc);
  return true;
}

bool BeginsWith(const std::optional<std::string>& text, std::string_view field) {
  return !text || SearchForm(field).starts_with(*text);
}

}  // namespace

// Stops at the first text that cannot be converted, so the error names that option. Call it once
// per filter: the texts are replaced in place, and a second call would read PC characters as
// UTF-8.
bool CharacterFilter::Prepare(std::string& error) {
  return PrepareText(name, "--name", error) && PrepareText(race, "--race", error) &&
         PrepareText(character_class, "--class", error) && PrepareText(status, "--status", error);
}

bool CharacterFilter::Matches(const characters::CharacterRecord& record) const {
  const int record_level = record.Level;
  // The level tests combine too: a minimum of 5 with a maximum of 3 matches no character.
  return BeginsWith(name, record.Name.Value()) && BeginsWith(race, record.Race.Value()) &&
         BeginsWith(character_class, record.Class.Value()) &&
         BeginsWith(status, record.PCStatus.Value()) && (!level || record_level == *level) &&
         (!level_min || record_level >= *level_min) && (!level_max || record_level <= *level_max);
}

void AddFilterOptions(CLI::App& command, CharacterFilter& filter) {
  constexpr const char* kGroup = "Filters (every one given must hold)";
  // The parser keeps a reference to the field and writes to it while parsing, so the filter must
  // live until then.
  command.add_option("--name", filter.name, "names that begin with TEXT (a-z in either case)")
      ->option_text("TEXT")
      ->group(kGroup);
  command.add_option("--race", filter.race, "races that begin with TEXT")
      ->option_text("TEXT")
      ->group(kGroup);
  command.add_option("--class", filter.character_class, "classes that begin with TEXT")
      ->option_text("TEXT")
      ->group(kGroup);
  command.add_option("--status", filter.status, "PC or NPC (PC does not match NPC)")
      ->option_text("TEXT")
      ->group(kGroup);
  const CLI::Range levels(0, 255);
  command.add_option("--level", filter.level, "level exactly N")->check(levels)->group(kGroup);
  command.add_option("--level-min", filter.level_min, "level at least N")
      ->check(levels)
      ->group(kGroup);
  command.add_option("--level-max", filter.level_max, "level at most N")
      ->check(levels)
      ->group(kGroup);
}

}  // namespace cli
