/*
 * Passes the characters of a CSV stream to the sink, one per record. The header is first turned
 * into a list of column numbers, and each later cell finds its field by its position in that list,
 * so columns may come in any order or be left out. A bad record is reported and reading goes on,
 * while a bad header or a reader error ends it.
 */
#include <optional>
#include <vector>

#include "cli/character_columns.h"
#include "cli/character_readers.h"
#include "cli/csv.h"
#include "cli/pc_text.h"

namespace cli {

void ReadCsvCharacters(os::ByteReader& bytes, CharacterSink& sink) {
  CsvReader reader(bytes);
  CsvRow row;
  std::string error;
  CsvReader::Outcome outcome = reader.Next(row, error);
  if (outcome == CsvReader::Outcome::kEnd) return sink.Problem("line 1: the header row is missing");
  if (outcome == CsvReader::Outcome::kError) return sink.Problem(error);

  std::vector<std::size_t> columns;  // the column of each cell of a record
  std::vector<bool> seen(CharacterColumns().size());
  bool header_sound = true;
  for (const std::string& name : row.fields) {
    const std::optional<std::size_t> column = FindCsvColumn(name);
    if (!column) {
      sink.Problem("line 1 (the header): column \"" + Shown(name) +
                   "\" is not a field of a character");
      header_sound = false;
    } else if (seen[*column]) {
      sink.Problem("line 1 (the header): column \"" + name + "\" appears twice");
      header_sound = false;
    } else {
      seen[*column] = true;
      columns.push_back(*column);
    }
  }
  // A refused name added nothing to `columns`, so the positions would no longer line up with the
  // cells.
  if (!header_sound) return;

  CharacterValues values;
  while ((outcome = reader.Next(row, error)) == CsvReader::Outcome::kRecord) {
    const std::string where = "line " + std::to_string(row.line);
    if (row.fields.size() != columns.size()) {
      sink.Problem(where + ": " + std::to_string(row.fields.size()) +
                   " values where the header has " + std::to_string(columns.size()));
      continue;
    }
    // One object serves all records; without this, a value from the previous character would
    // remain where a number cell is empty.
    values.Reset();
    bool taken = true;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      // Goes on after a bad cell, so that one pass reports every problem of the record.
      if (const std::string problem = values.SetCell(columns[i], row.fields[i]); !problem.empty()) {
        sink.Problem(where + ": " + problem);
        taken = false;
      }
    }
    if (taken) sink.Character(where, values);
  }
  if (outcome == CsvReader::Outcome::kError) sink.Problem(error);
}

}  // namespace cli
