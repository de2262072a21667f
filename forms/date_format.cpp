/*
 * Converts between 16-bit day numbers and the digits or text of a date field. Formatting and
 * parsing both split the format's name into parts and walk them in order, so the name table
 * decides digit order and widths. In between, a date is a CivilDate and a count of days from 1
 * March of year 0; subtracting kDayZero turns that count into a day number.
 */
#include "forms/date_format.h"

#include <array>
#include <vector>

#include "text/picture.h"

namespace forms {
namespace {

constexpr std::array<std::string_view, 6> kNames = {"MM/DD/YY", "MM/DD/YYYY", "MM/YY",
                                                    "MM/YYYY",  "DD/MM/YY",   "DD/MM/YYYY"};

struct CivilDate {
  int year = 0, month = 0, day = 0;
};

std::string_view NameOf(int code) {
  // Codes start at 1, so code 2 takes index 1. Replacing an unknown code first keeps the index
  // inside the table.
  return kNames[static_cast<std::size_t>((IsDateFormat(code) ? code : kDefaultDateFormat) - 1)];
}

// The format's month, day and year parts in order ("MM", "DD", "YYYY" …).
std::vector<std::string_view> NumberParts(int code) {
  std::vector<std::string_view> parts;
  std::string_view name = NameOf(code);
  while (!name.empty()) {
    // A part is a run of one repeated character. At the last run the search finds nothing, and
    // substr then takes the whole rest.
    const std::string_view part = name.substr(0, name.find_first_not_of(name.front()));
    name.remove_prefix(part.size());
    if (part != "/") parts.push_back(part);
  }
  return parts;
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

// Days since 1 March of year 0 of the proleptic Gregorian calendar.
long DaysFromCivil(CivilDate d) {
  // Years are counted from March, so that a leap day falls at the end of its year; January and
  // February belong to the year before.
  const int y = d.month <= 2 ? d.year - 1 : d.year;
  const long era = y / 400;
  const long yoe = y - era * 400;
  const long mp = (d.month + 9) % 12;
  // Example: 31 December 1899 has mp 9 and doy 275 + 30 = 305, and the whole sum is 4 * 146097 +
  // 109512 = 693900.
  const long doy = (153 * mp + 2) / 5 + d.day - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe;
}

CivilDate CivilFromDays(long z) {
  const long era = z / 146097;
  const long doe = z - era * 146097;
  // Takes the leap days out of doe before dividing by 365; otherwise the last days of a cycle
  // would spill into the next year.
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

const long kDayZero = DaysFromCivil({1899, 12, 31});

std::string TwoDigits(int n) {
  return std::string{static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

std::string Digits(int n, std::size_t width) {
  std::string text = std::to_string(n);
  return std::string(width > text.size() ? width - text.size() : 0, '0') + text;
}

// Reads `count` digits of `text` from `*pos` onward.
std::optional<int> TakeNumber(std::string_view text, std::size_t& pos, std::size_t count) {
  // The position moves only after all the digits are accepted, so a failure leaves it where it
  // was.
  if (pos + count > text.size()) return std::nullopt;
  int n = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  pos += count;
  return n;
}

}  // namespace

bool IsDateFormat(int code) { return code >= 1 && code <= static_cast<int>(kNames.size()); }

std::string_view DateFormatName(int code) { return NameOf(code); }

std::string DatePicture(int code) {
  std::string picture(NameOf(code));
  for (char& c : picture) {
    if (c != '/') c = '#';
  }
  return picture;
}

std::string DateDigits(int code, std::uint16_t day) {
  if (day == 0) return {};
  const CivilDate d = CivilFromDays(kDayZero + day);
  std::string digits;
  for (const std::string_view part : NumberParts(code)) {
    if (part == "MM") digits += TwoDigits(d.month);
    if (part == "DD") digits += TwoDigits(d.day);
    if (part == "YY") digits += TwoDigits(d.year % 100);
    if (part == "YYYY") digits += Digits(d.year, 4);
  }
  return digits;
}

std::string FormatDate(int code, std::uint16_t day) {
  if (day == 0) return {};
  return text::MergeIntoPicture(DatePicture(code), DateDigits(code, day), false, ' ');
}

std::optional<std::uint16_t> ParseDateDigits(int code, std::string_view digits) {
  // The day starts at 1 for formats that have no day part.
  CivilDate d{0, 0, 1};
  std::size_t pos = 0;
  for (const std::string_view part : NumberParts(code)) {
    const std::optional<int> n = TakeNumber(digits, pos, part.size());
    if (!n) return std::nullopt;
    if (part == "MM") d.month = *n;
    if (part == "DD") d.day = *n;
    if (part == "YY") d.year = *n < 50 ? 2000 + *n : 1900 + *n;
    if (part == "YYYY") d.year = *n;
  }
  // Leftover characters refuse the text. The month is tested before DaysInMonth is called, because
  // it indexes that function's table.
  if (pos != digits.size() || d.month < 1 || d.month > 12 || d.day < 1 ||
      d.day > DaysInMonth(d.year, d.month)) {
    return std::nullopt;
  }
  const long day = DaysFromCivil(d) - kDayZero;
  // 31 December 1899 comes out as 0, which would read as no date, so it is refused too.
  if (day < 1 || day > 65535) return std::nullopt;
  return static_cast<std::uint16_t>(day);
}

}  // namespace forms
