#include "cli/csv.h"

namespace cli {

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted.push_back('"');
    quoted.push_back(c);
  }
  return quoted + "\"";
}

std::string CsvRecord(const std::vector<std::string>& fields) {
  std::string record;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) record.push_back(',');
    record += CsvField(fields[i]);
  }
  return record + "\r\n";
}

bool ParseCsv(std::string_view text, std::vector<CsvRow>& rows, std::string& error) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    text.remove_prefix(kByteOrderMark.size());
  int line = 1;
  std::size_t at = 0;
  while (at < text.size()) {
    CsvRow row{line, {}};
    bool record_ends = false;
    while (!record_ends) {
      std::string field;
      if (at < text.size() && text[at] == '"') {
        const int opened_on = line;
        ++at;
        for (;;) {
          if (at >= text.size()) {
            error = "line " + std::to_string(opened_on) + ": a quoted field never ends";
            return false;
          }
          const char c = text[at++];
          if (c == '"') {
            if (at < text.size() && text[at] == '"') {
              field.push_back('"');
              ++at;
              continue;
            }
            break;
          }
          if (c == '\n') ++line;
          field.push_back(c);
        }
        if (at < text.size() && text[at] != ',' && text[at] != '\n' &&
            !(text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')) {
          error = "line " + std::to_string(line) + ": text after a closing quote";
          return false;
        }
      } else {
        while (at < text.size() && text[at] != ',' && text[at] != '\n' &&
               !(text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')) {
          if (text[at] == '"') {
            error = "line " + std::to_string(line) + ": a quote inside an unquoted field";
            return false;
          }
          field.push_back(text[at++]);
        }
      }
      row.fields.push_back(std::move(field));
      if (at < text.size() && text[at] == ',') {
        ++at;
        continue;
      }
      record_ends = true;
      if (at < text.size() && text[at] == '\r') ++at;
      if (at < text.size() && text[at] == '\n') ++at, ++line;
    }
    const bool empty_line = row.fields.size() == 1 && row.fields[0].empty();
    if (!empty_line) rows.push_back(std::move(row));
  }
  return true;
}

}  // namespace cli
