#include "app/status_line.h"

#include "os/file_names.h"

namespace app {

void DrawStatusLine(ui::Screen& screen, const std::string& database_name) {
  screen.DrawHorizLine(1, 80, 23, ui::kWhite, ui::kBlack, 1);
  screen.DrawHorizLine(1, 80, 25, ui::kWhite, ui::kBlack, 1);
  screen.ClearRow(kStatusRow, ui::kWhite, ui::kBlack);
  screen.PutText(5, kStatusRow, ui::kYellow, ui::kBlack, "Database: ");
  screen.PutText(16, kStatusRow, ui::kLightCyan, ui::kBlack, os::NameWithExtension(database_name));
  screen.PutText(59, kStatusRow, ui::kYellow, ui::kBlack, "Time: ");
}

void DrawClock(ui::Screen& screen, const std::string& time_text) {
  screen.PutText(kClockColumn, kStatusRow, ui::kLightCyan, ui::kBlack, time_text);
}

}  // namespace app
