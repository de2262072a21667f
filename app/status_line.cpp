#include "app/status_line.h"

namespace app {
namespace {

std::string WithoutDirectory(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void DrawStatusLine(ui::Screen& screen, const std::string& database_name) {
  screen.DrawHorizLine(1, 80, 23, ui::kWhite, ui::kBlack, 1);
  screen.DrawHorizLine(1, 80, 25, ui::kWhite, ui::kBlack, 1);
  screen.ClearRow(kStatusRow, ui::kWhite, ui::kBlack);
  screen.PutText(5, kStatusRow, ui::kYellow, ui::kBlack, "Database: ");
  screen.PutText(16, kStatusRow, ui::kLightCyan, ui::kBlack, WithoutDirectory(database_name));
  screen.PutText(59, kStatusRow, ui::kYellow, ui::kBlack, "Time: ");
}

void DrawClock(ui::Screen& screen, const std::string& time_text) {
  screen.PutText(kClockColumn, kStatusRow, ui::kLightCyan, ui::kBlack, time_text);
}

}  // namespace app
