// A character as a JSON object, and back: every field of the record behind
// RecStatus, named in lower snake case after the record's fields, in record
// order. Texts are UTF-8 strings (the PC character set converted), numbers
// are numbers, and the list fields (saves, skills, languages, money in the
// order PP GP EP SP CP, gear, gear_weight, weapons, weapon_damage,
// magic_items, psionics) are arrays.
//
// Reading back validates every value the way the character sheet's fields
// take them: texts no longer than the field, in the PC character set, with
// the characters the field accepts (e.g. "C", "N", "P" for pc_status, digits
// and "-./" for strength and the saves), a capital first letter where the
// sheet makes one; numbers whole where the field is, within the field's
// range (level 0-255, abilities 0-30, money 0-100,000,000, …). A character
// must have a name.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "characters/character_record.h"

namespace cli {

using Json = nlohmann::ordered_json;

Json CharacterToJson(const characters::CharacterRecord& record);

// The character of `object`, which must be a JSON object of known fields; a
// field left out keeps its value of a new character (NewCharacter). On a bad
// value: false, with one text per problem in `problems` ("field \"level\":
// 300 is above the highest, 255").
bool CharacterFromJson(const Json& object, characters::CharacterRecord& record,
                       std::vector<std::string>& problems);

// A real as the shortest decimal that reads back to the same 6-byte real;
// a whole number as an integer.
Json RealToJson(const characters::Real48& real);

}  // namespace cli
