// The four index keys of a character, formed wherever a key is added,
// deleted or searched for: the source field with the letters a–z turned into
// capitals (every other byte kept, no blanks trimmed or added), cut to the
// key length of its index.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "characters/character_record.h"
#include "db/index_page.h"

namespace characters {

// A key is as long as its whole source field: the lengths are the widths of
// the record's fields, written once in CharacterRecord.
inline constexpr std::size_t kNameKeyLength = decltype(CharacterRecord::Name)::kMaxLength;
inline constexpr std::size_t kRaceKeyLength = decltype(CharacterRecord::Race)::kMaxLength;
inline constexpr std::size_t kClassKeyLength = decltype(CharacterRecord::Class)::kMaxLength;
inline constexpr std::size_t kStatusKeyLength = decltype(CharacterRecord::PCStatus)::kMaxLength;

// Every key fits an index page's item.
static_assert(std::max({kNameKeyLength, kRaceKeyLength, kClassKeyLength, kStatusKeyLength}) <=
              static_cast<std::size_t>(db::MaxKeyLen));

// `text` with a–z upper-cased, cut to `length` bytes.
std::string KeyForm(std::string_view text, std::size_t length);

std::string NameKey(const CharacterRecord& record);
std::string RaceKey(const CharacterRecord& record);
std::string ClassKey(const CharacterRecord& record);
std::string StatusKey(const CharacterRecord& record);

}  // namespace characters
