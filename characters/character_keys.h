// The four index keys of a character, formed wherever a key is added,
// deleted or searched for: the source field with the letters a–z turned into
// capitals (every other byte kept, no blanks trimmed or added), cut to the
// key length of its index.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "characters/character_record.h"

namespace characters {

inline constexpr std::size_t kNameKeyLength = 30;
inline constexpr std::size_t kRaceKeyLength = 20;
inline constexpr std::size_t kClassKeyLength = 17;
inline constexpr std::size_t kStatusKeyLength = 3;

// `text` with a–z upper-cased, cut to `length` bytes.
std::string KeyForm(std::string_view text, std::size_t length);

std::string NameKey(const CharacterRecord& record);
std::string RaceKey(const CharacterRecord& record);
std::string ClassKey(const CharacterRecord& record);
std::string StatusKey(const CharacterRecord& record);

}  // namespace characters
