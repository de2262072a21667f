// Dates in form fields. A date is held as a day number in 16 bits: day 1 is
// 1 January 1900, day 65535 is 5 June 2079, and day 0 means that no date is
// held. Two-digit years 00–49 are read as 2000–2049 and 50–99 as 1950–1999;
// a date outside 1950–2049 shown in a two-digit format therefore reads back
// as another century, and is only written when the user changes the text.
// Formats without a day stand for the first day of the month.
//
// Format codes: 1 MM/DD/YY, 2 MM/DD/YYYY, 3 MM/YY, 4 MM/YYYY, 5 DD/MM/YY,
// 6 DD/MM/YYYY.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace forms {

inline constexpr int kDefaultDateFormat = 1;

bool IsDateFormat(int code);
// The format's name ("MM/DD/YY" …); the default format's for unknown codes.
std::string_view DateFormatName(int code);
// The field picture of the format: its name with each letter an input "#".
std::string DatePicture(int code);
// The date's digits in the format's order without separators; empty for
// day 0.
std::string DateDigits(int code, std::uint16_t day);
// The date written in the format, separators included; empty for day 0.
std::string FormatDate(int code, std::uint16_t day);
// The day number of a text of the format's digits (no separators); nullopt
// when it is not a date of the format between day 1 and day 65535.
std::optional<std::uint16_t> ParseDateDigits(int code, std::string_view digits);

}  // namespace forms
