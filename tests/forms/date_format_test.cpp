/*
 * Checks the conversions between a day number, the bare digits a user types and the text shown
 * with separators. A format code picks the order and width of the parts, and day 45350 is the
 * reference from which other expected days are reckoned. Refused digits parse to an empty
 * optional, which the range and error cases rely on.
 */
#include "forms/date_format.h"

#include <gtest/gtest.h>

namespace forms {
namespace {

constexpr std::uint16_t kLeapDay2024 = 45350;  // 29 February 2024

TEST(DateFormat, NamesAndPictures) {
  EXPECT_EQ(DateFormatName(1), "MM/DD/YY");
  EXPECT_EQ(DateFormatName(6), "DD/MM/YYYY");
  // An unknown code falls back to the name of format 1.
  EXPECT_EQ(DateFormatName(42), "MM/DD/YY");
  EXPECT_EQ(DatePicture(2), "##/##/####");
  EXPECT_EQ(DatePicture(3), "##/##");
}

TEST(DateFormat, DayNumbersStartAt1January1900) {
  EXPECT_EQ(ParseDateDigits(2, "01011900"), 1);
  // 65535 is the highest 16-bit day, so the day after it has no number.
  EXPECT_EQ(ParseDateDigits(2, "06052079"), 65535);
  EXPECT_EQ(ParseDateDigits(2, "06062079"), std::nullopt);
  EXPECT_EQ(ParseDateDigits(2, "12311899"), std::nullopt);
  EXPECT_EQ(ParseDateDigits(2, "02292024"), kLeapDay2024);
}

TEST(DateFormat, EveryFormatWritesAndReadsItsDigits) {
  struct Case {
    int code;
    const char* digits;
    const char* text;
  };
  for (const Case& c : {Case{1, "022924", "02/29/24"}, Case{2, "02292024", "02/29/2024"},
                        Case{5, "290224", "29/02/24"}, Case{6, "29022024", "29/02/2024"}}) {
    EXPECT_EQ(DateDigits(c.code, kLeapDay2024), c.digits);
    EXPECT_EQ(FormatDate(c.code, kLeapDay2024), c.text);
    EXPECT_EQ(ParseDateDigits(c.code, c.digits), kLeapDay2024);
  }
  // Month formats hold the first of the month.
  EXPECT_EQ(DateDigits(4, kLeapDay2024), "022024");
  // 45350 - 28 = 45322, which is 1 February 2024.
  EXPECT_EQ(ParseDateDigits(4, "022024"), kLeapDay2024 - 28);
  EXPECT_EQ(ParseDateDigits(3, "0224"), kLeapDay2024 - 28);
}

TEST(DateFormat, TwoDigitYearsPivotAt50) {
  EXPECT_EQ(FormatDate(2, *ParseDateDigits(1, "010149")), "01/01/2049");
  EXPECT_EQ(FormatDate(2, *ParseDateDigits(1, "010150")), "01/01/1950");
  EXPECT_EQ(FormatDate(2, *ParseDateDigits(1, "123199")), "12/31/1999");
}

TEST(DateFormat, DayZeroIsNoDate) {
  EXPECT_EQ(DateDigits(1, 0), "");
  EXPECT_EQ(FormatDate(1, 0), "");
}

TEST(DateFormat, RefusesWhatIsNotADateOfTheFormat) {
  // 29 February fails for 2023, and blanks, signs or letters are refused even among six
  // characters.
  for (const char* bad : {"", "0229", "022923", "130124", "000124", "010024", "043124", "0229240",
                          "02-924", "0229 4", "1E0124"}) {
    EXPECT_EQ(ParseDateDigits(1, bad), std::nullopt) << bad;
  }
  EXPECT_EQ(ParseDateDigits(2, "02291900"), std::nullopt);  // 1900 was no leap year
  // 24 years of 365 days plus 6 leap days make 8766.
  EXPECT_EQ(ParseDateDigits(2, "02292000"), kLeapDay2024 - 8766);
}

}  // namespace
}  // namespace forms
