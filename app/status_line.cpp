#include "app/status_line.h"

#include <algorithm>
#include <string_view>

#include "os/ascii_case.h"
#include "os/file_names.h"
#include "text/cp437.h"

namespace app {

namespace {

constexpr int kTimeColumn = 59;
constexpr std::string_view kReadOnlyMark = "(read-only)";

// One spelling whichever way the database was chosen: in capitals, as the
// name field gives a typed name, though a database picked from the list
// keeps its file's own case for opening.
std::string ShownDatabaseName(const std::string& database_name) {
  return os::AsciiUpperText(text::ShownFileName(os::NameWithExtension(database_name)));
}

}  // namespace

void DrawStatusLine(ui::Screen& screen, const std::string& database_name, bool read_only) {
  screen.DrawHorizLine(1, 80, 23, ui::kWhite, ui::kBlack, 1);
  screen.DrawHorizLine(1, 80, 25, ui::kWhite, ui::kBlack, 1);
  screen.ClearRow(kStatusRow, ui::kWhite, ui::kBlack);
  screen.PutText(5, kStatusRow, ui::kYellow, ui::kBlack, "Database: ");
  const std::string shown = ShownDatabaseName(database_name);
  screen.PutText(16, kStatusRow, ui::kLightCyan, ui::kBlack, shown);
  const int after_name = 16 + static_cast<int>(shown.size()) + 1;
  if (read_only && after_name + static_cast<int>(kReadOnlyMark.size()) < kTimeColumn) {
    screen.PutText(after_name, kStatusRow, ui::kLightRed, ui::kBlack, kReadOnlyMark);
  }
  screen.PutText(kTimeColumn, kStatusRow, ui::kYellow, ui::kBlack, "Time: ");
}

void DrawClock(ui::Screen& screen, const std::string& time_text) {
  screen.PutText(kClockColumn, kStatusRow, ui::kLightCyan, ui::kBlack, time_text);
}

}  // namespace app
