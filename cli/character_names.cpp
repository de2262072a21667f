/*
 * Puts the converted name into a scratch record and takes the key from there, so an argument is
 * cut and upper-cased by the same code as a record's name.
 */
#include "cli/character_names.h"

#include "characters/character_keys.h"
#include "cli/pc_text.h"

namespace cli {

std::optional<std::string> NameKeyOfArgument(const std::string& utf8_name, std::string& error) {
  std::string problem;
  const std::optional<std::string> pc = Utf8ToPc(utf8_name, problem);
  if (!pc) {
    error = "the name \"" + utf8_name + "\": " + problem;
    return std::nullopt;
  }
  characters::CharacterRecord named;
  named.Name.Assign(*pc);
  return characters::NameKey(named);
}

}  // namespace cli
