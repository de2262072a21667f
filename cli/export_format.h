// The character as one CSV record: the JSON object's fields as columns, a
// list field as numbered columns ("skills_1" … "skills_6"), numbers as
// decimal text.
#pragma once

#include <string>
#include <vector>

#include "cli/character_json.h"

namespace cli {

// The column names, in record order.
const std::vector<std::string>& CsvHeader();

// The cells of a character's JSON object, in the order of CsvHeader.
std::vector<std::string> CsvCells(const Json& object);

// The JSON object of a CSV record read under `header`: text columns become
// strings, number columns numbers (an empty cell leaves the field out). A
// column that names no field, or a cell that is not a number where one is
// needed, is noted in `problems`.
Json CsvCellsToJson(const std::vector<std::string>& header, const std::vector<std::string>& cells,
                    std::vector<std::string>& problems);

}  // namespace cli
