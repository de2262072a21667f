// The error log MORVANE.ERR, written by the fatal path into the current
// directory (an old log is replaced). Its lines, each ended by "\n":
//
//   Morvane Database Fatal Error generated at  H:M:S M/D/YYYY
//   (empty)
//   Error <code><tail>                 tail: ": " and the text, or nothing
//   (empty)
//   File: <name>                       only with a file name
//   Record: <record number>            only with a file name
//   (empty)
//   Error occured in procedure/function <innermost routine>
//   As a result from a call to <outermost routine>   only with 3+ active
//
// Numbers are decimal without padding.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "db/engine.h"

namespace db {

inline constexpr std::string_view kErrorLogName = "MORVANE.ERR";

struct ErrorReport {
  os::LocalTime time;
  std::int16_t code = 0;
  std::string_view tail;       // ": text" or empty
  std::string_view file_name;  // empty: no file lines
  std::int32_t rec_no = 0;
  const std::vector<std::string>* routines = nullptr;  // outermost first
};

std::vector<std::string> ErrorLogLines(const ErrorReport& report);

// Writes the log; false when it could not be created or written, and then
// no log is left behind.
bool WriteErrorLog(os::FileSystem& files, const ErrorReport& report);

}  // namespace db
