/*
 * Converts between a character's JSON object and one CSV record, with a new character's object as
 * the model. CsvHeader and CsvCells walk an object's fields in its own order and spread a list
 * over numbered columns; ColumnOf undoes that naming. CsvCellsToJson asks the model whether a cell
 * is text or a number, and notes a bad number while it goes on with the rest. Columns may come in
 * any order, as each is found by its name.
 */
#include "cli/export_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace cli {
namespace {

// A new character's object: the shape every record has.
const Json& Shape() {
  static const Json shape = CharacterToJson(characters::NewCharacter());
  return shape;
}

std::string NumberText(const Json& number) {
  if (number.is_number_integer()) return number.dump();
  const double value = number.get<double>();
  // The shortest form that reads back as the same double takes at most 24 characters, so the
  // buffer suffices and written.ec needs no test.
  char text[40];
  const auto written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

std::string CellOf(const Json& value) {
  return value.is_string() ? value.get<std::string>() : NumberText(value);
}

// Column "skills_3" → field "skills", element 3; any other name → itself.
struct Column {
  std::string field;
  std::optional<std::size_t> element;  // from 1
};

// With a list of six, "skills_3" gives element 3, while "skills_0", "skills_03", "skills_3x" and
// "skills_7" name nothing. Whole names are tried first, so a plain field may have an underscore of
// its own.
std::optional<Column> ColumnOf(const std::string& name) {
  if (Shape().contains(name) && !Shape()[name].is_array()) return Column{name, std::nullopt};
  const std::size_t underscore = name.rfind('_');
  if (underscore == std::string::npos) return std::nullopt;
  const std::string field = name.substr(0, underscore);
  std::size_t element = 0;
  const char* digits = name.data() + underscore + 1;
  const auto parsed = std::from_chars(digits, name.data() + name.size(), element);
  if (parsed.ec != std::errc{} || parsed.ptr != name.data() + name.size() || digits[0] == '0') {
    return std::nullopt;
  }
  if (!Shape().contains(field) || !Shape()[field].is_array()) return std::nullopt;
  if (element < 1 || element > Shape()[field].size()) return std::nullopt;
  return Column{field, element};
}

// A number cell: a whole number when it is one, else a real.
std::optional<Json> NumberOf(const std::string& cell) {
  // The whole cell must be used up. "12" becomes an integer; "2.5" and "1e3" stop the integer
  // parse early and become reals, as does a whole number too large for 64 bits. "inf" and "nan"
  // parse as reals too, hence the isfinite test.
  const char* begin = cell.data();
  const char* end = begin + cell.size();
  std::int64_t whole = 0;
  if (auto parsed = std::from_chars(begin, end, whole);
      parsed.ec == std::errc{} && parsed.ptr == end) {
    return Json(whole);
  }
  double real = 0;
  if (auto parsed = std::from_chars(begin, end, real);
      parsed.ec == std::errc{} && parsed.ptr == end && std::isfinite(real)) {
    return Json(real);
  }
  return std::nullopt;
}

}  // namespace

const std::vector<std::string>& CsvHeader() {
  static const std::vector<std::string> header = [] {
    std::vector<std::string> names;
    for (const auto& [name, value] : Shape().items()) {
      if (!value.is_array()) {
        names.push_back(name);
        continue;
      }
      for (std::size_t i = 1; i <= value.size(); ++i)
        names.push_back(name + "_" + std::to_string(i));
    }
    return names;
  }();
  return header;
}

// The cells line up with CsvHeader only if object has the model's fields in the model's order,
// with lists of the same length.
std::vector<std::string> CsvCells(const Json& object) {
  std::vector<std::string> cells;
  for (const auto& [name, value] : object.items()) {
    if (!value.is_array()) {
      cells.push_back(CellOf(value));
      continue;
    }
    for (const Json& element : value) cells.push_back(CellOf(element));
  }
  return cells;
}

std::vector<std::string> UnknownColumns(const std::vector<std::string>& header) {
  std::vector<std::string> problems;
  for (const std::string& name : header) {
    if (!ColumnOf(name))
      problems.push_back("column \"" + name + "\" is not a field of a character");
  }
  return problems;
}

Json CsvCellsToJson(const std::vector<std::string>& header, const std::vector<std::string>& cells,
                    std::vector<std::string>& problems) {
  Json object = Json::object();
  for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i) {
    const std::optional<Column> column = ColumnOf(header[i]);
    if (!column) continue;
    const Json& shape = Shape()[column->field];
    const Json& kind = column->element ? shape[0] : shape;
    Json value;
    if (kind.is_string()) {
      // An empty text cell is a value, the empty string; only an empty number cell leaves its
      // field out.
      value = cells[i];
    } else if (cells[i].empty()) {
      continue;
    } else if (const std::optional<Json> number = NumberOf(cells[i])) {
      value = *number;
    } else {
      const std::string shown = cells[i].size() > 20 ? cells[i].substr(0, 20) + "..." : cells[i];
      problems.push_back("column \"" + header[i] + "\" must be a number, not \"" + shown + "\"");
      continue;
    }
    if (!column->element) {
      object[column->field] = std::move(value);
      continue;
    }
    // The first cell of a list finds null here: "skills_3" alone with the cell "7" copies the
    // model's list and sets index 2 to 7.
    Json& list = object[column->field];
    if (list.is_null()) list = shape;  // the other elements as a new character has them
    list[*column->element - 1] = std::move(value);
  }
  return object;
}

}  // namespace cli
