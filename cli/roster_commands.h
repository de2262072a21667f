// The commands that show a database's characters without the full screen:
// list (a roster), show (one sheet as text) and print (sheets as a PDF).
// Each reads the data file only, never changing a byte of the database.
#pragma once

#include <string>
#include <vector>

#include "cli/character_filter.h"
#include "cli/commands.h"
#include "cli/pdf_sheets.h"

namespace cli {

enum class ListFormat { kText, kCsv, kJson };
enum class ListOrder { kName, kRace, kClass, kStatus, kLevel };

struct ListOptions {
  std::string database;
  CharacterFilter filter;
  ListFormat format = ListFormat::kText;
  ListOrder order = ListOrder::kName;
  // Text only: a heading above the columns and the count below them (for a
  // person at a terminal, not for a script reading the lines).
  bool heading = false;
};

// One line per chosen character: name, type, race, class, level and hit
// points (maximum/total), in aligned columns (UTF-8), or CSV/JSON records
// of the same fields. Ordered by name, or by the chosen field and then by
// name. The order is the output's only; the database is not touched.
int RunList(const ListOptions& options, const Output& output);

struct ShowOptions {
  std::string database;
  std::string name;  // the whole name, in any case of a–z
  bool json = false;
};

// The character's two printout pages as UTF-8 text (the layout of the
// printed sheet, page ends as form feeds), or its export object as JSON.
// kStatusProblem when no character has that name.
int RunShow(const ShowOptions& options, const Output& output);

struct PrintOptions {
  std::string database;
  std::vector<std::string> names;  // whole names; empty: every character the filter takes
  CharacterFilter filter;
  std::string output_file;
  Paper paper = Paper::kA4;
};

// A PDF with each chosen character's sheet on two pages, in name order,
// laid out as the printout. The file is replaced whole or not at all.
// kStatusProblem when a name is not found or nothing is chosen.
int RunPrint(const PrintOptions& options, const Output& output);

}  // namespace cli
