// The benchmarks' campaigns: a database of `count` characters made as the
// program adds them (the character store), each shaped from its number.
#pragma once

#include <functional>
#include <string>

#include "characters/character_record.h"

namespace bench {

// Hero names in a scattered order ("Hero 0" ... for i * 7919 mod count),
// races Elf and Dwarf, classes Fighter and Mage, levels 0-19, one gear line.
void ShapeHero(int i, int count, characters::CharacterRecord& record);

// Makes the database `data_file` (which must not exist yet) with `count`
// characters, record i shaped by `shape`.
void MakeCampaign(const std::string& data_file, int count,
                  const std::function<void(int, characters::CharacterRecord&)>& shape);

}  // namespace bench
