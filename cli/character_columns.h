// The columns of a character in the export: one per field, one per element
// of a list field ("skills_1" … "skills_6" in CSV; a JSON array under
// "skills"), in record order, from the field table
// (characters/character_field_table.h).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/character_field_table.h"

namespace cli {

struct CharacterColumn {
  const characters::CharacterField* field = nullptr;
  std::size_t element = 0;  // from 0 within a list field
  std::string csv_name;     // "name", "skills_3"
};

// Every column, in record order.
const std::vector<CharacterColumn>& CharacterColumns();

// The column of a CSV header's name, or nothing.
std::optional<std::size_t> FindCsvColumn(std::string_view name);

// The row of a JSON key in kCharacterFields, and the first column of a row.
std::optional<std::size_t> FindJsonField(std::string_view key);
std::size_t FirstColumnOf(std::size_t field_row);

}  // namespace cli
