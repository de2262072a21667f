/*
 * Lists the characters of a database as a text table, CSV or JSON. RunList prepares the filter,
 * copies what the roster shows of each matching record into a line, sorts the lines and hands them
 * to one writer. Names and other texts stay in the PC character set until they are written,
 * because the table's padding relies on one byte being one column. Sorting uses keys stored with
 * each line, so the records themselves are not needed after the reading.
 */
#include <algorithm>
#include <tuple>

#include "characters/character_keys.h"
#include "cli/character_reading.h"
#include "cli/csv.h"
#include "cli/pc_text.h"
#include "cli/roster_commands.h"
#include "nlohmann/json.hpp"

namespace cli {
namespace {

// What the roster shows of a character (texts in the PC character set).
struct RosterLine {
  // Both keys serve only the sorting; the writers print the texts below instead.
  std::string name_key;   // the name index's key: the order of the names
  std::string field_key;  // the key of the field the roster is ordered by
  std::string name, status, race, character_class;
  int level = 0;
  int max_hit_points = 0;
  int total_hit_points = 0;
};

// The key of the chosen field as its index orders it (none for name and
// level orders).
std::string FieldKey(const characters::CharacterRecord& record, ListOrder order) {
  // The switch has no default, and the orders without a field key are named, so a compiler that
  // warns about unhandled enumerators can point here when an order is added.
  switch (order) {
    case ListOrder::kRace:
      return characters::RaceKey(record);
    case ListOrder::kClass:
      return characters::ClassKey(record);
    case ListOrder::kStatus:
      return characters::StatusKey(record);
    case ListOrder::kName:
    case ListOrder::kLevel:
      break;
  }
  return "";
}

RosterLine LineOf(const characters::CharacterRecord& record, ListOrder order) {
  // The values follow the declaration order of RosterLine; moving a member there means moving its
  // value here.
  return {characters::NameKey(record),
          FieldKey(record, order),
          record.Name.Value(),
          record.PCStatus.Value(),
          record.Race.Value(),
          record.Class.Value(),
          record.Level,
          record.MaxHitPoints,
          record.TotalHitPoints};
}

// By the chosen field (or level), then by name.
void Order(std::vector<RosterLine>& lines, ListOrder order) {
  const bool by_level = order == ListOrder::kLevel;
  std::sort(lines.begin(), lines.end(), [by_level](const RosterLine& a, const RosterLine& b) {
    // Parts that don't apply are equal in every line and so drop out: by name, the level is 0 and
    // the field key empty, leaving the name key to decide. By level, a level 3 character comes
    // before a level 5 one, and two of level 3 go by name key.
    return std::forward_as_tuple(by_level ? a.level : 0, a.field_key, a.name_key) <
           std::forward_as_tuple(by_level ? b.level : 0, b.field_key, b.name_key);
  });
}

std::string Padded(const std::string& pc_text, std::size_t width) {
  std::string padded = pc_text;
  // A longer text is kept whole, which pushes the following columns to the right; the check also
  // keeps the subtraction from wrapping around.
  if (padded.size() < width) padded.append(width - padded.size(), ' ');
  return padded;
}

std::string HitPoints(const RosterLine& line) {
  return std::to_string(line.max_hit_points) + "/" + std::to_string(line.total_hit_points);
}

// Columns as wide as the record's fields, so that every roster of every
// database lines up the same way; a character counts one column.
std::string TextLine(const std::string& name, const std::string& status, const std::string& race,
                     const std::string& character_class, const std::string& level,
                     const std::string& hit_points) {
  // The level is aligned to the right in five columns: "12" gets three spaces before it. With
  // every text within its width, the hit points start after 86 columns.
  std::string line = Padded(name, 30) + "  " + Padded(status, 4) + "  " + Padded(race, 20) + "  " +
                     Padded(character_class, 17) + "  " +
                     std::string(level.size() < 5 ? 5 - level.size() : 0, ' ') + level + "  " +
                     hit_points;
  // If the line held nothing but spaces, find_last_not_of would give npos, and npos + 1 is 0, so
  // the whole line would be erased.
  line.erase(line.find_last_not_of(' ') + 1);
  // Converted only after the padding, since a character such as é is one byte in the PC set but
  // two in UTF-8 and would be padded one space short.
  return PcToUtf8(line) + "\n";
}

void WriteText(std::FILE* out, const std::vector<RosterLine>& lines, bool heading) {
  if (heading) {
    std::fputs(TextLine("Name", "Type", "Race", "Class", "Level", "HP max/total").c_str(), out);
  }
  for (const RosterLine& line : lines) {
    std::fputs(TextLine(line.name, line.status, line.race, line.character_class,
                        std::to_string(line.level), HitPoints(line))
                   .c_str(),
               out);
  }
  // The count goes with the heading, so without it the output is character lines alone. An empty
  // roster reads "0 characters".
  if (heading) {
    std::fprintf(out, "%zu character%s\n", lines.size(), lines.size() == 1 ? "" : "s");
  }
}

// The heading record is written even when no character matches; its names must stay in step with
// the values below.
void WriteCsv(std::FILE* out, const std::vector<RosterLine>& lines) {
  std::fputs(CsvRecord({"name", "pc_status", "race", "class", "level", "max_hit_points",
                        "total_hit_points"})
                 .c_str(),
             out);
  for (const RosterLine& line : lines) {
    std::fputs(
        CsvRecord({PcToUtf8(line.name), PcToUtf8(line.status), PcToUtf8(line.race),
                   PcToUtf8(line.character_class), std::to_string(line.level),
                   std::to_string(line.max_hit_points), std::to_string(line.total_hit_points)})
            .c_str(),
        out);
  }
}

void WriteJson(std::FILE* out, const std::vector<RosterLine>& lines) {
  // The ordered variant keeps the members as inserted; the plain json type would sort them by
  // name.
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const RosterLine& line : lines) {
    array.push_back({{"name", PcToUtf8(line.name)},
                     {"pc_status", PcToUtf8(line.status)},
                     {"race", PcToUtf8(line.race)},
                     {"class", PcToUtf8(line.character_class)},
                     {"level", line.level},
                     {"max_hit_points", line.max_hit_points},
                     {"total_hit_points", line.total_hit_points}});
  }
  // The texts must already be UTF-8 here, as dump throws on invalid bytes. No characters give an
  // empty array.
  std::fputs((array.dump(1) + "\n").c_str(), out);
}

}  // namespace

int RunList(const ListOptions& options, const Output& output) {
  // A copy, because the options are const and Prepare works on the filter itself.
  CharacterFilter filter = options.filter;
  std::string error;
  if (!filter.Prepare(error)) {
    std::fprintf(output.err, "sagekeep list: %s\n", error.c_str());
    return kStatusUsage;
  }
  std::vector<RosterLine> lines;
  const int status =
      ForEachCharacter(options.database, output, [&](const characters::CharacterRecord& record) {
        if (filter.Matches(record)) lines.push_back(LineOf(record, options.order));
      });
  // Only a usage status ends the command here. With any other, the characters that were read are
  // still listed, and the status is returned at the end.
  if (status == kStatusUsage) return status;
  Order(lines, options.order);
  switch (options.format) {
    case ListFormat::kText:
      WriteText(output.out, lines, options.heading);
      break;
    case ListFormat::kCsv:
      WriteCsv(output.out, lines);
      break;
    case ListFormat::kJson:
      WriteJson(output.out, lines);
      break;
  }
  std::fflush(output.out);
  return status;
}

}  // namespace cli
