/*
 * Flattens the field table into a list of columns on first use, and answers lookups from that one
 * copy. Two numberings meet here: a row counts fields and a column counts elements, so a list
 * field takes one row and several adjacent columns.
 */
#include "cli/character_columns.h"

#include <unordered_map>

namespace cli {
namespace {

using characters::kCharacterFields;

struct Lookup {
  std::vector<CharacterColumn> columns;
  std::vector<std::size_t> first_column;
  std::unordered_map<std::string_view, std::size_t> csv;
  std::unordered_map<std::string_view, std::size_t> json;
};

const Lookup& TheLookup() {
  static const Lookup lookup = [] {
    Lookup made;
    for (std::size_t row = 0; row < kCharacterFields.size(); ++row) {
      const characters::CharacterField& field = kCharacterFields[row];
      // With a first field of count 1 and a second of count 6, this list starts 0, 1, 7.
      made.first_column.push_back(made.columns.size());
      made.json.emplace(field.export_name, row);
      for (std::size_t element = 0; element < field.count; ++element) {
        std::string name(field.export_name);
        if (field.count > 1) name += "_" + std::to_string(element + 1);
        made.columns.push_back({&field, element, std::move(name)});
      }
    }
    // Waits until the columns have stopped growing: the map's keys are views into csv_name, and a
    // reallocation would leave them dangling.
    for (std::size_t i = 0; i < made.columns.size(); ++i) {
      made.csv.emplace(made.columns[i].csv_name, i);
    }
    return made;
  }();
  return lookup;
}

}  // namespace

const std::vector<CharacterColumn>& CharacterColumns() { return TheLookup().columns; }

std::optional<std::size_t> FindCsvColumn(std::string_view name) {
  const auto found = TheLookup().csv.find(name);
  if (found == TheLookup().csv.end()) return std::nullopt;
  return found->second;
}

std::optional<std::size_t> FindJsonField(std::string_view key) {
  const auto found = TheLookup().json.find(key);
  if (found == TheLookup().json.end()) return std::nullopt;
  return found->second;
}

// Unchecked: field_row must be below kCharacterFields.size().
std::size_t FirstColumnOf(std::size_t field_row) { return TheLookup().first_column[field_row]; }

}  // namespace cli
