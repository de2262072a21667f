/*
 * Builds the four index keys from a record's fields, all through KeyForm, so that a stored key and
 * a searched one come out alike.
 */
#include "characters/character_keys.h"

#include <algorithm>

#include "os/ascii_case.h"

namespace characters {

std::string KeyForm(std::string_view text, std::size_t length) {
  // A shorter text is taken whole and not padded: "Elf" with length 20 gives "ELF".
  return os::AsciiUpperText(text.substr(0, std::min(length, text.size())));
}

std::string NameKey(const CharacterRecord& record) {
  return KeyForm(record.Name.Value(), kNameKeyLength);
}

std::string RaceKey(const CharacterRecord& record) {
  return KeyForm(record.Race.Value(), kRaceKeyLength);
}

std::string ClassKey(const CharacterRecord& record) {
  return KeyForm(record.Class.Value(), kClassKeyLength);
}

std::string StatusKey(const CharacterRecord& record) {
  return KeyForm(record.PCStatus.Value(), kStatusKeyLength);
}

}  // namespace characters
