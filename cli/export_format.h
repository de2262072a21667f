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

// One text per column of `header` that names no field of a character.
std::vector<std::string> UnknownColumns(const std::vector<std::string>& header);

// The JSON object of a CSV record read under `header`: text columns become
// strings, number columns numbers (an empty cell leaves the field out). A
// cell that is not a number where one is needed is noted in `problems`;
// columns that name no field (see UnknownColumns) are left out.
Json CsvCellsToJson(const std::vector<std::string>& header, const std::vector<std::string>& cells,
                    std::vector<std::string>& problems);

}  // namespace cli
