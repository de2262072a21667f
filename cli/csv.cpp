/*
 * Writes and reads comma-separated records, the reader going byte by byte with one byte of
 * lookahead. Next keeps its place in the stream between calls, so a caller repeats it until kEnd
 * or kError. Line breaks inside quoted fields are counted too, which keeps the line numbers of
 * later records and errors right.
 */
#include "cli/csv.h"

namespace cli {

void AppendCsvField(std::string_view text, std::string& out) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += text;
    return;
  }
  out.push_back('"');
  for (const char c : text) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
}

CsvReader::Outcome CsvReader::Next(CsvRow& row, std::string& error) {
  const auto fail = [&](int line, const char* what) {
    error = "line " + std::to_string(line) + ": " + what;
    return Outcome::kError;
  };
  if (!started_) {
    started_ = true;
    // Only a peek, so that a file without the mark keeps its first byte for the first field.
    if (bytes_.Peek() == 0xEF) {
      for (const int expected : {0xEF, 0xBB, 0xBF}) {
        if (bytes_.Get() != expected) return fail(1, "a broken byte order mark");
      }
    }
  }
  for (;;) {
    if (bytes_.Peek() < 0) {
      // A negative byte means the end or a failed read; only the code tells them apart.
      if (bytes_.code() != 0) return fail(line_, "the file cannot be read further");
      return Outcome::kEnd;
    }
    row.line = line_;
    std::size_t count = 0;
    for (bool record_ends = false; !record_ends;) {
      if (row.fields.size() <= count) row.fields.emplace_back();
      std::string& field = row.fields[count++];
      field.clear();
      int c = bytes_.Get();
      if (c == '"') {
        // Kept for the error, because an unclosed quote runs on to the end of the file and takes
        // line_ with it.
        const int opened_on = line_;
        for (;;) {
          c = bytes_.Get();
          if (c < 0) return fail(opened_on, "a quoted field never ends");
          if (c == '"') {
            // Two quotes in a row stand for one in the text; a quote before anything else closes
            // the field.
            if (bytes_.Peek() != '"') break;
            bytes_.Get();
          }
          if (c == '\n') ++line_;
          field.push_back(static_cast<char>(c));
        }
        c = bytes_.Get();
        if (c == '\r' && bytes_.Peek() == '\n') c = bytes_.Get();
        if (c >= 0 && c != ',' && c != '\n') return fail(line_, "text after a closing quote");
      } else {
        for (; c >= 0 && c != ',' && c != '\n'; c = bytes_.Get()) {
          // Skipping the CR makes the loop step read the LF, which ends the field. A CR without LF
          // stays in the text.
          if (c == '\r' && bytes_.Peek() == '\n') continue;  // the CR of CR LF
          if (c == '"') return fail(line_, "a quote inside an unquoted field");
          field.push_back(static_cast<char>(c));
        }
      }
      if (c == '\n') ++line_;
      record_ends = c != ',';
    }
    row.fields.resize(count);
    const bool empty_line = count == 1 && row.fields[0].empty();
    if (!empty_line) return Outcome::kRecord;
  }
}

std::string CsvRecord(const std::vector<std::string>& fields) {
  std::string record;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) record.push_back(',');
    AppendCsvField(fields[i], record);
  }
  return record + "\r\n";
}

}  // namespace cli
