// The time and date as the status line and printouts show them.
#pragma once

#include <chrono>
#include <string>

namespace os {

// "h:mm:ss a.m." / "h:mm:ss p.m.": hours after noon less 12, a one-digit hour
// led by a blank, 12 o'clock is p.m. (and 0 o'clock shows as " 0").
std::string TimeText(std::chrono::system_clock::time_point now);
// "mm/dd/yy" in local time.
std::string DateText(std::chrono::system_clock::time_point now);

}  // namespace os
