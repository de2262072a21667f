/*
 * Turns a fatal error report into text lines and stores them as the log file. The line building
 * touches no file, and the writer joins its result, writes it in one piece and reports success
 * only when the whole log was stored.
 */
#include "db/error_log.h"

#include <span>

namespace db {
namespace {

std::string Number(long long value) { return std::to_string(value); }

}  // namespace

std::vector<std::string> ErrorLogLines(const ErrorReport& report) {
  const os::LocalTime& t = report.time;
  std::vector<std::string> lines;
  // Numbers are not padded, so five past nine and three seconds appears as 9:5:3.
  lines.push_back("Morvane Database Fatal Error generated at  " + Number(t.hour) + ":" +
                  Number(t.minute) + ":" + Number(t.second) + " " + Number(t.month) + "/" +
                  Number(t.day) + "/" + Number(t.year));
  lines.emplace_back();
  lines.push_back("Error " + Number(report.code) + std::string(report.tail));
  lines.emplace_back();
  if (!report.file_name.empty()) {
    lines.push_back("File: " + std::string(report.file_name));
    lines.push_back("Record: " + Number(report.rec_no));
  }
  lines.emplace_back();
  // Stands in for a missing routine list. It is a named local because `routines` below is a
  // reference that must stay valid to the end of the function.
  const std::vector<std::string> none;
  const auto& routines = report.routines ? *report.routines : none;
  lines.push_back("Error occured in procedure/function " +
                  (routines.empty() ? std::string() : routines.back()));
  // With routines A, B, C active, the line above names C and this one A; B is not mentioned. With
  // only two active, the outer one is left out.
  if (routines.size() > 2) {
    lines.push_back("As a result from a call to " + routines.front());
  }
  return lines;
}

bool WriteErrorLog(os::FileSystem& files, const ErrorReport& report) {
  os::OpenResult opened = files.Create(std::string(kErrorLogName));
  if (!opened.file) return false;
  std::string text;
  for (const std::string& line : ErrorLogLines(report)) text += line + "\n";
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                            text.size());
  const os::IoResult written = opened.file->Write(0, bytes);
  // The file is closed even after a failed write, so that it is no longer open when it is removed
  // below. The close result counts too, as does a write that reports code 0 but stored fewer
  // bytes.
  const std::int16_t closed = opened.file->Close();
  if (written.code == 0 && written.bytes == bytes.size() && closed == 0) return true;
  // A log cut short (a full disk) would only mislead: the window says there
  // is none.
  files.Remove(std::string(kErrorLogName));
  return false;
}

}  // namespace db
