// The status line on rows 23–25 of the main menu, and the clock on it.
#pragma once

#include <string>

#include "ui/screen.h"

namespace app {

inline constexpr int kClockColumn = 65;
inline constexpr int kStatusRow = 24;

// Lines on rows 23 and 25; on row 24 "Database: " and the open database's
// file name without its directory, in capitals and decoded as the file
// chooser shows names (`database_name` is DatabaseName, empty when none is
// open), followed by "(read-only)" for a database that cannot be changed
// when there is room for it before "Time: ".
void DrawStatusLine(ui::Screen& screen, const std::string& database_name, bool read_only = false);

// The time of day in its place after "Time: ".
void DrawClock(ui::Screen& screen, const std::string& time_text);

}  // namespace app
