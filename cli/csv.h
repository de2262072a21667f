// Comma-separated values as RFC 4180 has them: fields separated by commas,
// records ended by CR LF; a field holding a comma, a double quote, CR or LF
// is put in double quotes, a double quote in it doubled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cli {

// One field, quoted when it needs to be.
std::string CsvField(std::string_view text);

// One record: the fields quoted as needed, joined by commas, ended by CR LF.
std::string CsvRecord(const std::vector<std::string>& fields);

struct CsvRow {
  int line = 0;  // the line the record starts on, from 1
  std::vector<std::string> fields;
};

// Splits `text` into records. Takes LF as well as CR LF line ends, a UTF-8
// byte order mark at the start, line breaks inside quoted fields and a last
// record without a line end; empty lines are skipped. False, with `error`
// naming the line, for a quote inside an unquoted field, text after a closing
// quote, or a quoted field that never ends.
bool ParseCsv(std::string_view text, std::vector<CsvRow>& rows, std::string& error);

}  // namespace cli
