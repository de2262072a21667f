// Comma-separated values as RFC 4180 has them: fields separated by commas,
// records ended by CR LF; a field holding a comma, a double quote, CR or LF
// is put in double quotes, a double quote in it doubled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "os/byte_reader.h"

namespace cli {

// One field, quoted when it needs to be, behind `out`.
void AppendCsvField(std::string_view text, std::string& out);

// One record: the fields quoted as needed, joined by commas, ended by CR LF.
std::string CsvRecord(const std::vector<std::string>& fields);

struct CsvRow {
  int line = 0;  // the line the record starts on, from 1
  std::vector<std::string> fields;
};

// Reads records one at a time from a byte stream, in memory bounded by the
// longest record. Takes LF as well as CR LF line ends, a UTF-8 byte order
// mark at the start, line breaks inside quoted fields and a last record
// without a line end; empty lines are skipped.
class CsvReader {
 public:
  explicit CsvReader(os::ByteReader& bytes) : bytes_(bytes) {}

  enum class Outcome { kRecord, kEnd, kError };
  // The next record into `row` (its field texts reused). kError, with
  // `error` naming the line, for a quote inside an unquoted field, text
  // after a closing quote, a quoted field that never ends, or a read error.
  Outcome Next(CsvRow& row, std::string& error);

 private:
  os::ByteReader& bytes_;
  int line_ = 1;
  bool started_ = false;
};

}  // namespace cli
