#include "app/status_line.h"

#include <algorithm>

#include "characters/file_names.h"
#include "ui/ascii_case.h"
#include "ui/cp437.h"

namespace app {

namespace {

// One spelling whichever way the database was chosen: in capitals, as the
// name field gives a typed name, though a database picked from the list
// keeps its file's own case for opening.
std::string ShownDatabaseName(const std::string& database_name) {
  std::string shown = ui::ShownFileName(characters::NameWithExtension(database_name));
  std::transform(shown.begin(), shown.end(), shown.begin(), ui::AsciiUpper);
  return shown;
}

}  // namespace

void DrawStatusLine(ui::Screen& screen, const std::string& database_name) {
  screen.DrawHorizLine(1, 80, 23, ui::kWhite, ui::kBlack, 1);
  screen.DrawHorizLine(1, 80, 25, ui::kWhite, ui::kBlack, 1);
  screen.ClearRow(kStatusRow, ui::kWhite, ui::kBlack);
  screen.PutText(5, kStatusRow, ui::kYellow, ui::kBlack, "Database: ");
  screen.PutText(16, kStatusRow, ui::kLightCyan, ui::kBlack, ShownDatabaseName(database_name));
  screen.PutText(59, kStatusRow, ui::kYellow, ui::kBlack, "Time: ");
}

void DrawClock(ui::Screen& screen, const std::string& time_text) {
  screen.PutText(kClockColumn, kStatusRow, ui::kLightCyan, ui::kBlack, time_text);
}

}  // namespace app
