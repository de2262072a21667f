// How the character sheet writes values into its slots.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace printout {

// Blanks on the left up to `width`; a longer text keeps its first `width`
// characters.
std::string RightAligned(std::string_view text, int width);

// A whole number in decimal, right-aligned in `width` (a number with more
// digits than that is written whole, never cut).
std::string Decimal(std::int64_t value, int width = 0);

// A real rounded to a whole number (halves away from zero), written as
// Decimal writes it. Values beyond the 64-bit range are written whole too.
std::string WholeNumber(double value, int width);

// Every letter lower-cased, then every a–z that starts the text or follows a
// blank upper-cased: "bOB the  bold" gives "Bob The  Bold".
std::string ProperCase(std::string_view text);

}  // namespace printout
